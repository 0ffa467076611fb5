#pragma once

#include <agentdesk/CallCenterApi.h>
#include <lines/LineState.h>
#include <protocol/CallCenterRecords.h>

class CAccount;

/// How long the server has to answer an agent or a guest.
inline constexpr int CALL_CENTER_ANSWER_MS = 5000;

/// Zero-filled, with the texts cut to fit.
acd_accout MakeLoginRecord(const std::string& strUserId, const std::string& strPassword);

/// The agent's side of a call distribution service. By itself it stands for "no agent" and refuses every request.
class CACDModelBase
{
public:
    explicit CACDModelBase(ACD_TYPE eType = ACD_TYPE_NONE) : m_eType(eType) {}
    virtual ~CACDModelBase() = default;

    virtual bool ReqLogin(acd_accout*) { return false; }
    virtual bool ReqChangeACDStatus(ACD_ACTION) { return false; }
    virtual bool ProcessAfterLogin() { return false; }
    virtual void SetAccountId(int nAccountId) { m_nAccountId = nAccountId; }
    virtual void SetStatus(ACD_STATUS eStatus) { m_eStatus = eStatus; }

    ACD_TYPE Get_ACDType() const { return m_eType; }
    int GetAccountId() const { return m_nAccountId; }
    ACD_STATUS GetAcdStatus() const { return m_eStatus; }
    /// 0 without an account.
    int GetAccountSetting(const char* pszKey) const;

protected:
    const CAccount* FindAccount() const;

private:
    const ACD_TYPE m_eType;
    int m_nAccountId = INVALID_ACCOUNT_ID;
    ACD_STATUS m_eStatus = ACD_STATUS_LOGGED_OFF;
};

/// An agent who logs in by password. The SIP stack speaks the protocol.
class CACDModelCosmocom : public CACDModelBase
{
public:
    CACDModelCosmocom() : CACDModelBase(ACD_TYPE_COSMOCOM) {}

    bool ReqLogin(acd_accout* pLogin) override;
    bool ReqChangeACDStatus(ACD_ACTION eAction) override;
};
