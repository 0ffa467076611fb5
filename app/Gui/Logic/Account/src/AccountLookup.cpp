// The questions that other libraries ask about the accounts.

#include "AccountLog.h"

#include <lines/AccountManager.h>
#include <lines/Lines.h>

#include <misc/CharField.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRecords.h>

#include <algorithm>
#include <iterator>

namespace
{

template <class List, class Predicate>
auto* FindFirst(List& listAccounts, Predicate matches)
{
    const auto it = std::find_if(listAccounts.begin(), listAccounts.end(), matches);
    return it != listAccounts.end() ? &*it : nullptr;
}

int IdOf(const CAccount* pAccount)
{
    return pAccount != nullptr ? pAccount->GetAccountId() : INVALID_ACCOUNT_ID;
}

bool IsUsableLine(const CAccount& account)
{
    return account.IsAccountUsable() && !account.IsSpecialAccount();
}

} // namespace

int CAccountManager::GetMaxAccountNum(bool bWithoutDirectIP) const
{
    return bWithoutDirectIP ? USER_ACCOUNT_COUNT : MAX_ACCOUNT_COUNT;
}

int CAccountManager::GetAccountNum(bool bWithoutSpecial) const
{
    const auto counts = [=](const CAccount& account) { return !bWithoutSpecial || !account.IsSpecialAccount(); };
    return static_cast<int>(std::count_if(m_listAccounts.begin(), m_listAccounts.end(), counts));
}

void CAccountManager::GetAccountList(std::list<CAccount>& listAccounts, bool bWithoutSpecial) const
{
    std::copy_if(m_listAccounts.begin(), m_listAccounts.end(), std::back_inserter(listAccounts),
                 [=](const CAccount& account) { return !bWithoutSpecial || !account.IsSpecialAccount(); });
}

bool CAccountManager::GetValidAccountList(std::list<CAccount>& listAccounts) const
{
    std::copy_if(m_listAccounts.begin(), m_listAccounts.end(), std::back_inserter(listAccounts), IsUsableLine);
    return !listAccounts.empty();
}

int CAccountManager::GetUsableAccountCount() const
{
    return static_cast<int>(std::count_if(m_listAccounts.begin(), m_listAccounts.end(), IsUsableLine));
}

CAccount* CAccountManager::GetUsableAccount(bool bAnyFirst)
{
    if (!bAnyFirst && m_pDefaultAccount != nullptr && m_pDefaultAccount->IsAccountUsable())
        return m_pDefaultAccount;
    return FindFirst(m_listAccounts, IsUsableLine);
}

bool CAccountManager::IsAllAccountDisable() const
{
    return std::none_of(m_listAccounts.begin(), m_listAccounts.end(), [](const CAccount& account) {
        return account.IsAccountEnable() && !account.IsDirectIPAccount();
    });
}

bool CAccountManager::IsAllowIPCall() const
{
    return configParser_GetConfigInt(cfg::EnableDirectIPCall) != 0;
}

CAccount* CAccountManager::GetAccountByAccountId(int nId)
{
    return FindFirst(m_listAccounts, [this, nId](const CAccount& account) {
        return account.GetAccountId() == nId && (IsAllowIPCall() || !account.IsDirectIPAccount());
    });
}

CAccount* CAccountManager::GetDirectIPAccount()
{
    if (!IsAllowIPCall())
        return nullptr;
    return FindFirst(m_listAccounts, [](const CAccount& account) { return account.IsDirectIPAccount(); });
}

CAccount* CAccountManager::GetNoEmptyServerAccount()
{
    return FindFirst(m_listAccounts, [](const CAccount& account) {
        return !account.IsSpecialAccount() && !account.GetServerName().empty();
    });
}

CAccount* CAccountManager::GetAccountByServerName(const char* pszServer)
{
    if (pszServer == nullptr)
        return nullptr;
    return FindFirst(m_listAccounts, [=](const CAccount& account) { return account.GetServerName() == pszServer; });
}

CAccount* CAccountManager::GetAccountByFullName(const char* pszFullName)
{
    if (pszFullName == nullptr)
        return nullptr;
    return FindFirst(m_listAccounts, [=](const CAccount& account) {
        return account.GetUserName() + "@" + account.GetServerName() == pszFullName;
    });
}

CAccount* CAccountManager::GetAccountBySIPName(const char* pszUser, const char* pszServer)
{
    if (pszUser == nullptr || *pszUser == '\0')
        return nullptr;
    return FindFirst(m_listAccounts, [=](const CAccount& account) {
        return account.GetUserName() == pszUser && (pszServer == nullptr || account.GetServerName() == pszServer);
    });
}

CAccount* CAccountManager::GetAccountByUserInfo(const sipua_user_info_t* pUser)
{
    if (pUser == nullptr)
        return nullptr;
    return FindFirst(m_listAccounts, [=](const CAccount& account) {
        return account.GetUserName() == FieldText(pUser->user_name) &&
               account.GetServerName() == FieldText(pUser->server_name);
    });
}

int CAccountManager::GetHotelingAccountId() const
{
    return IdOf(FindFirst(m_listAccounts, [](const CAccount& account) {
        return account.IsAccountUsable() && account.GetHotelingSwitch();
    }));
}

int CAccountManager::GetACDAccountId() const
{
    return IdOf(FindFirst(m_listAccounts, [](const CAccount& account) {
        const bool bACD = account.GetACDSwitch();
        ACCOUNT_LOG("accountId = %d,IsAccountUsable : %d, acd:%d", account.GetAccountId(), account.IsAccountUsable(),
                    bACD);
        return account.IsAccountUsable() && bACD;
    }));
}

int acc_AccountNum()
{
    return USER_ACCOUNT_COUNT;
}

int acc_GetAccountIDByName(const char* pszUser, const char* pszServer)
{
    return IdOf(CAccountManager::GetInstance()->GetAccountBySIPName(pszUser, pszServer));
}

std::string acc_GetPickupCodeByType(int nAccountId, int nType)
{
    if (const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId))
    {
        if (std::string strCode = pAccount->GetPickupCode(nType); !strCode.empty())
            return strCode;
    }

    if (nType == PICKUP_DIRECTED)
        return configParser_GetConfigString(cfg::DPickupCode);
    return nType == PICKUP_GROUP ? configParser_GetConfigString(cfg::GPickupCode) : "";
}

int acc_GetState(int nAccountId)
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    return pAccount != nullptr ? pAccount->GetAccountState() : LS_NO_ACCOUNT;
}

int acc_GetDefaultAccountID()
{
    return CAccountManager::GetInstance()->GetDefaultAccountID();
}
