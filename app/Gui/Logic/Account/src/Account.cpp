// How an account is loaded and how it takes the SIP stack's reports.

#include "AccountLog.h"

#include <lines/Account.h>

#include <agentdesk/CallCenterApi.h>
#include <callcore/ActionUrlData.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <eventhooks/ActionUR.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace
{

constexpr std::string_view FILE_NAME_PREFIX = "sipAccount";
constexpr char UNSET_ADDRESS[] = "0.0.0.0";

std::optional<int> IdFromFileName(std::string_view name)
{
    if (!name.starts_with(FILE_NAME_PREFIX))
        return std::nullopt;

    int nId = 0;
    if (std::from_chars(name.data() + FILE_NAME_PREFIX.size(), name.data() + name.size(), nId).ec != std::errc())
        return std::nullopt;
    return nId;
}

} // namespace

bool CAccount::LoadAccountFromConfig(const char* pszPath, int nId)
{
    if (nId == PSTN_ACCOUNT_ID)
        return LoadAccountFromPSTN();
    if (pszPath == nullptr)
        return false;

    const std::optional<int> id = nId >= 0 ? nId : IdFromFileName(pathGetFileNamePos(pszPath));
    if (!id)
        return false;

    m_nId = *id;
    m_strConfigPath = pszPath;
    m_strThreadName = SIP_CLIENT_THREAD_PREFIX + std::to_string(m_nId);
    m_eState = IsDirectIPAccount() ? LS_REGISTERED : LS_UNREPORTED;
    InitServerName();

    m_nServerType = GetIntSetting(cfg::AccountSIPServerType);
    if (m_nServerType == SERVER_TYPE_HOSTED && configParser_GetConfigInt(cfg::BSFTActive) == 1 &&
        (GetACDSwitch() || GetHotelingSwitch()))
        ACD_Sync_On();

    if (IsAccountEnable())
        SwitchOffIfIncomplete();
    else
        m_eState = LS_DISABLED;
    return true;
}

void CAccount::SwitchOffIfIncomplete()
{
    if (configParser_GetConfigInt(cfg::CorrectAccount) == 0 || !GetUserName().empty())
        return;

    if (configParser_SetAccountInt(cfg::AccountEnable, m_nId, 0))
        msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, m_nId);
    m_eState = LS_DISABLED;
}

bool CAccount::LoadAccountFromPSTN()
{
    m_bPSTN = true;
    m_nId = PSTN_ACCOUNT_ID;
    SetAccountState(LS_REGISTERED);
    m_strThreadName = PSTN_THREAD_NAME;
    InitServerName();
    return true;
}

void CAccount::InitServerName()
{
    if (IsPSTNAccount())
    {
        m_strServerName = PSTN_NAME;
        return;
    }

    const std::string strFile = cfg::AccountFile(m_nId);
    for (const char* pszSection : {cfg::kSipServer1Section, cfg::kSipServer2Section})
    {
        m_strServerName = kvaGetRegistryString(strFile.c_str(), pszSection, cfg::kServerItem).c_str();
        if (!m_strServerName.empty() && m_strServerName != UNSET_ADDRESS)
            return;
    }
    m_strServerName = GetTextSetting(cfg::AccountSIPServerHost);
}

void CAccount::SetServerName(const char* pszName)
{
    if (pszName != nullptr)
        m_strServerName = pszName;
}

void CAccount::SetAccountState(LINE_STATE eState)
{
    if (eState != m_eState)
        NotifyAccountStatusChanged(std::exchange(m_eState, eState));
}

void CAccount::NotifyAccountStatusChanged(LINE_STATE ePrevious) const
{
    if (IsSpecialAccount())
        return;

    ACCOUNT_LOG("KvaMsgHandler_NotifyApp ACCOUNT_STATUS_CHANGED(%d, %d, %d)!", m_nId, ePrevious, m_eState);
    KvaMsgHandler_NotifyApp(true, ACCOUNT_STATUS_CHANGED, m_nId, ePrevious);
}

bool CAccount::LineStateChange(LINE_STATE eState, const char* pszExtra)
{
    if (!IsAccountEnable())
    {
        if (eState == LS_DISABLED)
            SendActionURL(eState);
        return false;
    }

    if (eState != m_eState && eState != LS_DISABLED)
        SendActionURL(eState);

    // Whatever the server agreed to belonged to the previous registration.
    m_bSyncSubscribed = false;
    dnd_ResetSyncStatus(m_nId);
    fwd_ResetSyncStatus(m_nId);

    SetAccountState(eState);
    StoreFailure(pszExtra);
    return true;
}

void CAccount::StoreFailure(const char* pszExtra)
{
    if (pszExtra == nullptr)
    {
        m_nFailId = 0;
        m_strFailInfo.clear();
        return;
    }

    char szReason[256] = "";
    std::sscanf(pszExtra, "<info failid=\"%d\" failreason=\"%255[^\"]", &m_nFailId, szReason);
    m_strFailInfo = szReason;
    ACCOUNT_LOG("Account Id: %d, Fail Id: %d, Fail Info: %s", m_nId, m_nFailId, szReason);
}

void CAccount::FillActionUrlData(ActionUrlData& data) const
{
    data.strActiveUser = GetUserName();
    data.strActiveHost = m_strServerName;
    data.strActiveUrl = MakeSipUri(data.strActiveUser);
}

void CAccount::SendActionURL(LINE_STATE eState) const
{
    ActionUrlData data;
    FillActionUrlData(data);
    ACCOUNT_LOG("CAccount::SendActionURL[%d][%d][%d]", m_nId, m_eState, eState);

    // The default account is registered already, although the report differs from its state.
    if (eState == LS_REGISTERED && m_eState != LS_DEFAULT)
        ActionUR_SendUrlAndData(ACTION_URL_LOG_ON, data);
    else if (eState == LS_REGISTER_FAIL)
        ActionUR_SendUrlAndData(ACTION_URL_REGISTER_FAILED, data);
    else if (eState == LS_DISABLED)
        ActionUR_SendUrlAndData(ACTION_URL_LOG_OFF, data);
}

void CAccount::PrintAccoutInfo() const
{
    if (!app_log_enabled(LOG_MODULE_ACCOUNT, APP_LOG_INFO))
        return;

    ACCOUNT_LOG("$$$$$$$$PrintAccoutInfo$$$$$$$$");
    ACCOUNT_LOG("Account ID[%d]", m_nId);
    ACCOUNT_LOG("Account State[%d]", m_eState);
    ACCOUNT_LOG("DTMF Type[%d]", GetDTMFType());
    ACCOUNT_LOG("Account Name[%s]", GetUserName().c_str());
    ACCOUNT_LOG("Server Name[%s]", m_strServerName.c_str());
    ACCOUNT_LOG("Display Name[%s]", GetDisplayName().c_str());
    ACCOUNT_LOG("Fail Id[%d], Fail Info[%s]", m_nFailId, m_strFailInfo.c_str());
    ACCOUNT_LOG("Voice Mail Number[%s], OldCount[%u], NewCount[%u]", GetVoiceMailNumber().c_str(), m_nReadVoiceMails,
                m_nUnreadVoiceMails);
    ACCOUNT_LOG("Direct IP[%d]", IsDirectIPAccount());
    ACCOUNT_LOG("Auto Answer[%d], Auto Answer Time[%d]", IsAutoAnswerEnable(), GetAutoAnswerTime());
    ACCOUNT_LOG("Open Local Video[%d]", IsOpenLocalVideo());
    ACCOUNT_LOG("Account Ring File[%s]", GetRingFile().c_str());
    ACCOUNT_LOG("$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$");
}
