/*
 * Sends the guest's login and logout through the account lent to the guest, and keeps the
 * credentials in memory and in that account's settings. The server's answer comes back through the
 * controller, which sets status and display name.
 */
#include "HotelingModel.h"

#include "ACDModelBase.h"

#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRequests.h>

HotelingModel::HotelingModel() : m_nAccountId(CAccountManager::GetInstance()->GetHotelingAccountId()) {}

bool HotelingModel::ReqChangeHotelingStatus(const hoteling_Request& request)
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(m_nAccountId);
    if (pAccount == nullptr)
        return false;

    // A login without a user name reuses the credentials in memory and leaves the settings alone.
    if (request.eAction == HOTELING_ACTION_LOGIN && !request.strUserId.empty())
        TakeCredentials(request);

    const acd_accout record = MakeLoginRecord(m_strUserId, m_strPassword);
    return pAccount->PostSIPClientThreadMsgEx(SIP_REQ_HOTELING, request.eAction, 0, sizeof(record), &record);
}

void HotelingModel::GetUserId(std::string& strUserId) const
{
    strUserId = configParser_GetAccountString(cfg::AccountHotelingUserID, m_nAccountId);
}

bool HotelingModel::IsAutoLogin() const
{
    return configParser_GetAccountInt(cfg::AccountHotelingAutoLoginSwitch, m_nAccountId) == 1;
}

void HotelingModel::TakeCredentials(const hoteling_Request& request)
{
    m_strUserId = request.strUserId;
    m_strPassword = request.strPassword;
    configParser_SetAccountString(cfg::AccountHotelingUserID, m_nAccountId, m_strUserId);
    // An empty password means the stored one. A typed password is stored only with bRemember;
    // without it, an older stored password stays. Automatic login follows bRemember in every case.
    if (m_strPassword.empty())
        m_strPassword = configParser_GetAccountString(cfg::AccountHotelingPassword, m_nAccountId);
    else if (request.bRemember)
        configParser_SetAccountString(cfg::AccountHotelingPassword, m_nAccountId, m_strPassword);
    configParser_SetAccountInt(cfg::AccountHotelingAutoLoginSwitch, m_nAccountId, request.bRemember);
}
