#pragma once

#include "ACDModelBase.h"

#include <callcore/CallTypes.h>
#include <kva/Timer.h>

/// An agent of the application server: states by CSTA, and the queue status, reasons and call requests beside them.
class ACDModel : public CACDModelBase
{
public:
    ACDModel() : CACDModelBase(ACD_TYPE_BROADSOFT) {}

    bool ReqLogin(acd_accout*) override { return ReqChangeACDStatus(ACD_ACTION_LOGGED_ON); }
    bool ReqChangeACDStatus(ACD_ACTION eAction) override;
    bool ProcessAfterLogin() override;
    void SetAccountId(int nAccountId) override;
    void SetStatus(ACD_STATUS eStatus) override;
    ACD_STATUS GetInitStatus() const;
    bool SetInitStatus(ACD_STATUS eStatus);

    bool ReqQueueStatus(bool bSubscribe);
    /// Follows the agent's state: subscribed while logged on. True when that meant unsubscribing.
    bool UpdateQueueSubscription();
    void ProcessQueueStatusXml(const std::string& strBody);
    CallCenterQueueStatus* GetQueueStatus() { return &m_queueStatus; }

    bool IsUnavailReasonCodeOn() const;
    const std::map<std::string, std::string>& GetReasonMap();
    std::string GetReasonCodeNameByCode(const std::string& strCode) const;
    void SetCurReason(const std::string& strCode) { m_strCurReason = strCode; }
    void GetCurReason(std::string& strName) const { strName = GetReasonCodeNameByCode(m_strCurReason); }
    void GetSupervisorList(std::list<Supervisor>& listSupervisors) const;
    void GetDispCodeList(std::list<DispCode>& listCodes) const;

    bool EmergencyEscalation(const std::string& strNumber, int nCallId) const;
    bool OriginatedTrace(int nCallId) const;
    bool SendDispCode(const std::string& strCode, int nCallId) const;
    /// The call logic keeps the call-center information itself, so no call is ever named here.
    int GetCallInfoCallerId() const { return NO_CALL_ID; }

private:
    void OnTimeoutMessage();
    std::list<DispCode> ReadCodes(const char* pszSection) const;
    bool PostCallRequest(int nCallId, const std::string& strService, const std::string& strParameter) const;

    std::map<std::string, std::string> m_mapReasons;
    std::string m_strCurReason;
    CallCenterQueueStatus m_queueStatus;
    bool m_bQueueStatusOn = false;
    bool m_bSubscriptionDue = false;
    chThreadTimer m_timerRequest;
};
