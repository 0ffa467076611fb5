// The list of accounts and the default account.

#include "AccountLog.h"

#include <lines/AccountManager.h>

#include <KVALib/_chTrace.h>
#include <board/Network.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <algorithm>

namespace
{

constexpr char DEFAULT_ACCOUNT_SECTION[] = "Account";
constexpr char DEFAULT_ACCOUNT_ITEM[] = "nDefaultAccount";
constexpr size_t MAX_AUTO_PREFIX_LENGTH = 256;

int ReadConfiguredDefaultId()
{
    return kvaGetRegistryInt(cfg::kUserIni, DEFAULT_ACCOUNT_SECTION, DEFAULT_ACCOUNT_ITEM, 0);
}

bool IsSipAccountId(int nId)
{
    return nId >= 0 && nId < MAX_ACCOUNT_COUNT;
}

bool IsSwitchOn(const char* pszKey)
{
    return configParser_GetConfigInt(pszKey) != 0;
}

/// Blanks what the guest is going to enter; the rest of the account is kept for them.
void BlankHotDeskingSettings(int nId)
{
    const std::string strFile = cfg::AccountFile(nId);
    const auto blank = [nId](const char* pszKey) { configParser_SetAccountString(pszKey, nId, ""); };
    const auto blankServer = [&strFile](const char* pszSection) {
        kvaSetRegistryString(strFile.c_str(), pszSection, cfg::kServerItem, "");
    };

    blank(cfg::AccountLabel);
    blank(cfg::AccountDisplayName);
    if (IsSwitchOn(cfg::HotDeskingSipServer))
    {
        blank(cfg::AccountSIPServerHost);
        blankServer(cfg::kSipServer1Section);
        blankServer(cfg::kSipServer2Section);
    }
    if (IsSwitchOn(cfg::HotDeskingOutbound))
    {
        configParser_SetAccountInt(cfg::AccountOutboundSwitch, nId, 0);
        blank(cfg::AccountOutboundProxy);
        blankServer(cfg::kOutboundProxySection);
    }
    if (IsSwitchOn(cfg::HotDeskingUserName) || IsSwitchOn(cfg::HotDeskingRegisterName))
    {
        blank(cfg::AccountUserName);
        blank(cfg::AccountRegisterName);
    }
    if (IsSwitchOn(cfg::HotDeskingPassword))
        blank(cfg::AccountPassword);
}

} // namespace

CAccountManager* CAccountManager::GetInstance()
{
    static CAccountManager s_manager;
    return &s_manager;
}

bool CAccountManager::InitializeObject()
{
    RegisterMsg();
    m_nDefaultId = ReadConfiguredDefaultId();
    ACCOUNT_LOG("Default Account(%d), Max Account Count(%d)", m_nDefaultId, MAX_ACCOUNT_COUNT);

    AutoSetAccount();
    LoadAllLineAccount();
    RefreshAllLineState();
    return true;
}

CAccount& CAccountManager::AddRecord(const CAccount& account)
{
    auto itRecord = std::find(m_listErased.begin(), m_listErased.end(), account);
    if (itRecord == m_listErased.end())
        itRecord = m_listErased.emplace(itRecord);

    *itRecord = account;
    m_listAccounts.splice(std::upper_bound(m_listAccounts.begin(), m_listAccounts.end(), account), m_listErased,
                          itRecord);
    return *itRecord;
}

void CAccountManager::RemoveRecord(int nId)
{
    const auto itRecord = std::find_if(m_listAccounts.begin(), m_listAccounts.end(),
                                       [nId](const CAccount& account) { return account.GetAccountId() == nId; });
    if (itRecord == m_listAccounts.end())
        return;

    if (m_pDefaultAccount == &*itRecord)
        m_pDefaultAccount = nullptr;
    m_listErased.splice(m_listErased.end(), m_listAccounts, itRecord);
}

void CAccountManager::LoadAllLineAccount()
{
    ACCOUNT_LOG("CAccountManager::LoadAllLineAccount");
    m_pDefaultAccount = nullptr;
    m_listErased.splice(m_listErased.end(), m_listAccounts);

    const std::vector<std::string> names =
        DeviceFiles::List(cfg::kAccountFolder, DeviceFiles::Kind::Files, cfg::kAccountFilePattern);
    if (names.empty())
    {
        KVA_TraceHelper::kvaWarningMessage(0, "AccountManager", __LINE__,
                                           "Can't find any account file, please check it!");
        return;
    }

    for (const std::string& strName : names)
    {
        CAccount account;
        if (m_listAccounts.size() >= MAX_ACCOUNT_COUNT ||
            !account.LoadAccountFromConfig((cfg::kAccountFolder + strName).c_str(), INVALID_ACCOUNT_ID))
            continue;

        if (account.GetAccountId() >= MAX_ACCOUNT_COUNT)
            ACCOUNT_LOG("[Account] Ignore the account. Id[%d]", account.GetAccountId());
        else if (!account.IsDirectIPAccount() || IsAllowIPCall())
            AddRecord(account).NotifyAccountStatusChanged(account.GetAccountState());
    }

    ACCOUNT_LOG("Account List Size(%zu)", m_listAccounts.size());
    PrintAllAccountInfo();
    ProcessAccountDeviceTip();
}

void CAccountManager::LoadLineAccountById(int nId)
{
    ACCOUNT_LOG("LoadLineAccountById(%d)", nId);
    RemoveRecord(nId);

    CAccount account;
    if (!account.LoadAccountFromConfig(cfg::AccountFile(nId).c_str(), nId))
        return;

    account.PrintAccoutInfo();
    AddRecord(account).NotifyAccountStatusChanged(account.GetAccountState());
}

void CAccountManager::AutoSetAccount()
{
    if (!IsSwitchOn(cfg::EnableAutoSetAccount))
        return;

    constexpr int nId = 0;
    const std::string strName =
        configParser_GetConfigString(cfg::AutoConfigAccountPrefix).substr(0, MAX_AUTO_PREFIX_LENGTH) +
        netGetMACText(0, 0);
    configParser_SetAccountString(cfg::AccountUserName, nId, strName);
    configParser_SetAccountString(cfg::AccountRegisterName, nId, strName);
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nId);
    ACCOUNT_LOG("Account Name:%s", strName.c_str());

    configParser_SetConfigInt(cfg::EnableAutoSetAccount, 0);
}

void CAccountManager::RefreshLineStateById(int nId)
{
    if (const CAccount* pAccount = GetAccountByAccountId(nId))
        pAccount->RefreshAccountState();
}

void CAccountManager::RefreshAllLineState()
{
    for (const CAccount& account : m_listAccounts)
        account.RefreshAccountState();
}

void CAccountManager::PrintAllAccountInfo() const
{
    for (const CAccount& account : m_listAccounts)
        account.PrintAccoutInfo();
}

void CAccountManager::EmptyAccountById(int nId)
{
    if (!IsSipAccountId(nId))
        return;

    if (nId == 0)
        configParser_SetAccountInt(cfg::AccountIsHotDeskAccount, nId, 0);

    const bool bWasEnabled = configParser_GetAccountInt(cfg::AccountEnable, nId) == 1;
    configParser_SetAccountInt(cfg::AccountEnable, nId, 0);
    BlankHotDeskingSettings(nId);
    if (!bWasEnabled)
        return;

    msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nId);
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nId);
}

void CAccountManager::EmptyAllAccount()
{
    for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
        EmptyAccountById(nId);
}

void CAccountManager::EraseAccountById(int nId)
{
    if (IsSipAccountId(nId))
        RemoveRecord(nId);
}

void CAccountManager::EraseAllAccount()
{
    for (int nId = 0; nId < USER_ACCOUNT_COUNT; ++nId)
        RemoveRecord(nId);
}

bool CAccountManager::SetDefaultAccount(CAccount* pAccount)
{
    if (pAccount == nullptr || !pAccount->IsAccountUsable())
    {
        if (std::exchange(m_pDefaultAccount, nullptr) != nullptr)
            NotifyDefaultAccountChanged();
        return false;
    }

    if (pAccount == m_pDefaultAccount)
    {
        pAccount->SetAccountState(LS_DEFAULT);
        return true;
    }

    if (m_pDefaultAccount != nullptr && m_pDefaultAccount->GetAccountState() == LS_DEFAULT)
        m_pDefaultAccount->SetAccountState(LS_REGISTERED);
    pAccount->SetAccountState(LS_DEFAULT);
    m_pDefaultAccount = pAccount;
    NotifyDefaultAccountChanged();
    return true;
}

bool CAccountManager::SetDefaultAccount(int nId)
{
    return SetDefaultAccount(GetAccountByAccountId(nId));
}

void CAccountManager::ElectDefaultAccount()
{
    CAccount* pConfigured = GetAccountByAccountId(ReadConfiguredDefaultId());
    SetDefaultAccount(pConfigured != nullptr && pConfigured->IsAccountUsable() ? pConfigured : GetUsableAccount(false));
}

void CAccountManager::SaveDefaultAccount(int nId)
{
    kvaSetRegistryInt(cfg::kUserIni, DEFAULT_ACCOUNT_SECTION, DEFAULT_ACCOUNT_ITEM, nId);
    if (nId == m_nDefaultId)
        return;

    SetDefaultAccount(nId);
    m_nDefaultId = nId;
}

void CAccountManager::NotifyDefaultAccountChanged()
{
    m_nDefaultId = m_pDefaultAccount != nullptr ? m_pDefaultAccount->GetAccountId() : 0;
    ACCOUNT_LOG("Save default account id [%d]", m_nDefaultId);
    KvaMsgHandler_NotifyApp(false, DEFAULT_ACCOUNT_CHANGED, 0, 0);
}
