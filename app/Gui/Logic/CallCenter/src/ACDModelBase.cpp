#include "ACDModelBase.h"

#include <lines/AccountManager.h>
#include <misc/CharField.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRequests.h>

acd_accout MakeLoginRecord(const std::string& strUserId, const std::string& strPassword)
{
    acd_accout record{};
    CopyToField(record.user_id, strUserId);
    CopyToField(record.password, strPassword);
    return record;
}

int CACDModelBase::GetAccountSetting(const char* pszKey) const
{
    return m_nAccountId != INVALID_ACCOUNT_ID ? configParser_GetAccountInt(pszKey, m_nAccountId) : 0;
}

const CAccount* CACDModelBase::FindAccount() const
{
    return CAccountManager::GetInstance()->GetAccountByAccountId(m_nAccountId);
}

bool CACDModelCosmocom::ReqLogin(acd_accout* pLogin)
{
    const CAccount* pAccount = FindAccount();
    return pLogin != nullptr && pAccount != nullptr &&
           pAccount->PostSIPClientThreadMsgEx(SIP_REQ_ACD_STATE, GetAccountId(), 0, sizeof(*pLogin), pLogin);
}

bool CACDModelCosmocom::ReqChangeACDStatus(ACD_ACTION eAction)
{
    const CAccount* pAccount = FindAccount();
    return pAccount != nullptr && pAccount->PostSIPClientThreadMsg(SIP_REQ_ACD_STATE, GetAccountId(), eAction);
}
