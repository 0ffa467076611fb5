#pragma once

#include "ACDModelBase.h"
#include "HotelingModel.h"

#include <kva/Timer.h>

#include <memory>

class ACDModel;

/// Owns the agent and the guest, and hands them what the SIP stack reports. It is never released.
///
/// A guest who is also an agent logs in twice: the agent follows a second after the server has accepted the guest, or
/// as soon as the features are subscribed anew. Logging out goes the other way round.
class CallCenterController
{
public:
    static CallCenterController* GetInstance();

    bool Login(ACDLogin& login);
    bool Logout();

    /// Never null, but replaced when the agent's account comes or goes.
    CACDModelBase* GetAcdModel() { return m_pAcdModel.get(); }
    /// Null unless the agent is of ACD_TYPE_BROADSOFT.
    ACDModel* GetHostedModel();
    HotelingModel* GetHotelingModel() { return &m_hoteling; }

    bool IsACDOn() const { return m_pAcdModel->GetAccountId() != INVALID_ACCOUNT_ID; }
    bool IsHotelingOn() const { return m_hoteling.GetAccountId() != INVALID_ACCOUNT_ID; }
    HOTELING_STATUS GetHotelingStatus() const { return m_hoteling.GetStatus(); }

    bool IsQueueStatusOn() const;
    bool IsEnableQueueStatusLightOn() const;
    bool IsCallInfoOn() const;
    int GetCallInfoShowTime() const;
    bool IsEmergencyEscalationOn() const;
    bool IsDispCodeOn() const;
    bool IsTraceOn() const;

private:
    CallCenterController() = default;

    void MyInit();
    void SetACDModelByAccID(int nAccountId);
    bool LoginGuest(const ACDLogin& login);
    void LogoutGuest();

    void ProcessMessage(msgObject& msg);
    void OnAgentState(const msgObject& msg);
    void OnLineState(int nAccountId, bool bUsable);
    void OnAccountLost(int nAccountId);
    void OnAccountUsable(const CAccount& account);
    void OnFeaturesSubscribed(int nAccountId, int nResult);
    void OnCosmocomReport(const msgObject& msg);
    void OnGuestState(const msgObject& msg);
    void OnQueueStatus(const msgObject& msg);
    void OnTimeoutMessage();
    void OnTimeoutHotelMessage();

    static CallCenterController* m_pInst;
    std::unique_ptr<CACDModelBase> m_pAcdModel;
    HotelingModel m_hoteling;
    chThreadTimer m_timerGuestLogin;
    chThreadTimer m_timerAgentLogin;
    bool m_bAgentLoginDue = false;
    bool m_bGuestLogoutDue = false;
};
