// How the accounts follow the SIP stack, the network and the settings.

#include "AccountLog.h"

#include <lines/AccountManager.h>
#include <lines/Lines.h>

#include <board/Network.h>
#include <dimmer/Backlight.h>
#include <kva/Registry.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace
{

CAccountManager& Manager()
{
    return *CAccountManager::GetInstance();
}

void NotifyVoiceMail(bool bAnyUnread, bool bOfReportedAccount)
{
    KvaMsgHandler_NotifyApp(false, ACCOUNT_VOICE_MAIL_CHANGED, bAnyUnread, bOfReportedAccount);
}

bool OnVoiceMailReport(const msgObject& msg)
{
    const VoiceMailCounts counts = msg.ExtraRecord<VoiceMailCounts>().value_or(VoiceMailCounts{});
    return Manager().OnNewVoiceMessage(msg.SignedWParam(), msg.SignedLParam(), counts.read);
}

void OnServerNameUpdate(const msgObject& msg)
{
    CAccount* pAccount = Manager().GetAccountByAccountId(msg.SignedWParam());
    if (pAccount == nullptr || msg.GetExtraData() == nullptr)
        return;

    const std::string strServer = msg.ExtraText();
    ACCOUNT_LOG("Change Account[%d] SIP Server to %s", msg.SignedWParam(), strServer.c_str());
    pAccount->SetServerName(strServer.c_str());
}

/// Its readers take a field's position as the account id, so a missing account leaves its field empty.
void WriteAllStatesFile()
{
    std::string strStates;
    for (int nId = 0, nCount = Manager().GetAccountNum(true); nId < nCount; ++nId)
    {
        if (nId > 0)
            strStates += ',';
        if (const CAccount* pAccount = Manager().GetAccountByAccountId(nId))
            strStates += std::to_string(pAccount->GetAccountState());
    }
    kvaSetProfileString("/tmp/tmpAllAccountState", "Account", "strAllState", strStates.c_str());
}

int AccountMessageHandler(msgObject& msg)
{
    switch (msg.message)
    {
    case BROAD_MSG_LINE_STATE:
        return Manager().OnLineStateChange(msg);
    case BROAD_MSG_CONFIG_CHANGE:
        if (msg.SignedWParam() != ST_ACCOUNT)
            return false;
        Manager().OnLineConfigChange(msg.SignedLParam());
        return true;
    case PHONE_MSG_NEW_VOICE_MESSAGE:
        return OnVoiceMailReport(msg);
    case PHONE_MSG_WRITE_ACCOUNT_STATES:
        WriteAllStatesFile();
        return true;
    case PHONE_MSG_GET_LINE_STATE:
        msg.ReplyMessage(acc_GetState(msg.SignedWParam()));
        return false;
    case PHONE_MSG_SERVER_NAME_UPDATE:
        OnServerNameUpdate(msg);
        return false;
    case SYS_MSG_NETWORK_STATUS:
    case SYS_MSG_NEW_IP:
    case SYS_MSG_CABLE_IN:
    case SYS_MSG_CABLE_OUT:
        return Manager().OnNetworkStateChange();
    default:
        return false;
    }
}

} // namespace

void CAccountManager::RegisterMsg()
{
    constexpr std::pair<unsigned, unsigned> ranges[] = {
        {BROAD_MSG_LINE_STATE, BROAD_MSG_CONFIG_CHANGE},
        {PHONE_MSG_NEW_VOICE_MESSAGE, PHONE_MSG_NEW_VOICE_MESSAGE},
        {PHONE_MSG_WRITE_ACCOUNT_STATES, PHONE_MSG_GET_LINE_STATE},
        {SYS_MSG_NETWORK_STATUS, SYS_MSG_CABLE_OUT},
        {PHONE_MSG_SERVER_NAME_UPDATE, PHONE_MSG_SERVER_NAME_UPDATE},
    };
    for (const auto& [uFirst, uLast] : ranges)
        KvaMsgHandler_RegisterMsgHandle(uFirst, uLast, AccountMessageHandler);
}

bool CAccountManager::OnLineStateChange(const msgObject& msg)
{
    ACCOUNT_LOG("OnLineStateChange(ServerId:%d, State:%d)", msg.SignedWParam(), msg.SignedLParam());
    const std::string strExtra = msg.ExtraText();
    return LineStateChange(msg.SignedWParam(), static_cast<LINE_STATE>(msg.SignedLParam()),
                           msg.GetExtraData() != nullptr ? strExtra.c_str() : nullptr);
}

bool CAccountManager::LineStateChange(int nId, LINE_STATE eState, const char* pszExtra)
{
    CAccount* pAccount = GetAccountByAccountId(nId);
    if (pAccount == nullptr)
        return false;

    // The stack may not have noticed yet that the network is gone.
    if (!netIsNetworkReady() || !netIsCableConnected())
        eState = LS_REGISTER_FAIL;

    pAccount->LineStateChange(eState, pszExtra);
    ElectDefaultAccount();
    ProcessAccountDeviceTip();

    const LINE_STATE eNow = pAccount->GetAccountState();
    if (eNow == LS_DISABLED || eNow == LS_REGISTER_FAIL || eNow == LS_UNREGISTERED)
        NotifyVoiceMail(false, false);

    ACCOUNT_LOG("Usable Account Number:(%d)", GetUsableAccountCount());
    return true;
}

bool CAccountManager::OnNewVoiceMessage(int nId, unsigned nUnread, unsigned nRead)
{
    CAccount* pAccount = GetAccountByAccountId(nId);
    if (pAccount == nullptr)
        return false;

    pAccount->SetReadedVoiceMailCount(nRead);
    pAccount->SetUnReadVoiceMailCount(nUnread);
    if (nUnread != 0)
    {
        m_nLastVoiceMailId = nId;
        NotifyVoiceMail(true, true);
        return true;
    }

    // The screens are told whether the search stopped at the list position that equals the account's id.
    const auto itUnread = std::find_if(m_listAccounts.begin(), m_listAccounts.end(),
                                       [](const CAccount& account) { return account.GetUnReadVoiceMailCount() > 0; });
    const bool bAnyUnread = itUnread != m_listAccounts.end();
    NotifyVoiceMail(bAnyUnread,
                    std::distance(m_listAccounts.begin(), bAnyUnread ? itUnread : std::prev(itUnread)) == nId);
    return true;
}

void CAccountManager::OnLineConfigChange(int nId)
{
    LoadLineAccountById(nId);
    RefreshLineStateById(nId);
}

bool CAccountManager::OnNetworkStateChange()
{
    CheckNetworkStatus();
    return true;
}

void CAccountManager::CheckNetworkStatus()
{
    if (!netIsNetworkReady())
    {
        OnNetworkLost();
        return;
    }

    RefreshAllLineState();
    // No report will ever come for a line that does not register.
    for (CAccount& account : m_listAccounts)
    {
        if (account.IsSpecialAccount() && account.IsAccountEnable())
            account.SetAccountState(LS_REGISTERED);
    }
}

void CAccountManager::OnNetworkLost()
{
    for (CAccount& account : m_listAccounts)
    {
        if (account.GetAccountState() != LS_DISABLED)
            account.SetAccountState(LS_REGISTER_FAIL);
    }
    SetDefaultAccount(nullptr);
    ProcessAccountDeviceTip();
    NotifyVoiceMail(false, false);
}

void CAccountManager::ProcessAccountDeviceTip()
{
    backlight_RegisterEvent(BACKLIGHT_ACCOUNT, GetUsableAccount(false) == nullptr);
}
