#pragma once

#include <lines/Account.h>

#include <list>

struct sipua_user_info_t;
namespace KVA_MsgQueueHelper
{
class msgObject;
}

/// Owns the phone's accounts, follows the SIP stack's reports about them and elects the default account.
///
/// A lookup answers null (or INVALID_ACCOUNT_ID) when nothing matches, else the match with the lowest id. Texts are
/// compared exactly. Calls keep a pointer to their account, so a record never moves or dies: a reload refills it in
/// place, and an erased one is merely set aside. GUI thread only.
class CAccountManager
{
public:
    static CAccountManager* GetInstance();

    /// Loads the accounts and asks them to register. The first line-state report elects the default account.
    bool InitializeObject();
    void UninitializeObject() {}

    void LoadAllLineAccount();
    /// Replaces the record of one account by a freshly loaded one. The only way that the PSTN line is loaded.
    void LoadLineAccountById(int nId);
    /// Names account 0 after the MAC address, once, when the settings ask for it.
    void AutoSetAccount();
    void RefreshLineStateById(int nId);
    void RefreshAllLineState();
    void PrintAllAccountInfo() const;

    /// Hot desking: switches an account off and blanks the settings that the hot-desking switches name.
    void EmptyAccountById(int nId);
    void EmptyAllAccount();
    /// Hot desking: drops the record and tells nobody. The "All" forms spare the direct-IP account.
    void EraseAccountById(int nId);
    void EraseAllAccount();

    CAccount* GetDefaultAccount() { return m_pDefaultAccount; }
    /// Always an id, also while there is no default account.
    int GetDefaultAccountID() const { return m_nDefaultId; }
    CAccount* SwitchDefaultAccount(bool) { return m_pDefaultAccount; }
    /// A null or unusable account leaves the phone without a default and gives false.
    bool SetDefaultAccount(CAccount* pAccount);
    bool SetDefaultAccount(int nId);
    /// Stores the user's choice, which wins every election while that account is usable.
    void SaveDefaultAccount(int nId);
    void NotifyDefaultAccountChanged();

    int GetMaxAccountNum(bool bWithoutDirectIP) const;
    int GetAccountNum(bool bWithoutSpecial) const;
    /// Appends copies.
    void GetAccountList(std::list<CAccount>& listAccounts, bool bWithoutSpecial) const;
    /// Adds a copy of every ordinary account that can take calls. False when that leaves the list empty.
    bool GetValidAccountList(std::list<CAccount>& listAccounts) const;
    /// Special accounts do not count.
    int GetUsableAccountCount() const;
    /// The default account when it is usable and bAnyFirst is false, else the first usable one that is not special.
    CAccount* GetUsableAccount(bool bAnyFirst);
    bool IsAllAccountDisable() const;
    bool IsAllowIPCall() const;

    /// A direct-IP account is found only while direct-IP calls are allowed.
    CAccount* GetAccountByAccountId(int nId);
    CAccount* GetDirectIPAccount();
    CAccount* GetNoEmptyServerAccount();
    CAccount* GetAccountByServerName(const char* pszServer);
    /// By "user@server".
    CAccount* GetAccountByFullName(const char* pszFullName);
    /// A null server matches any.
    CAccount* GetAccountBySIPName(const char* pszUser, const char* pszServer);
    CAccount* GetAccountByUserInfo(const sipua_user_info_t* pUser);
    int GetHotelingAccountId() const;
    int GetACDAccountId() const;
    /// The account that last reported unread voice mail.
    int GetLastVMailAccountId() const { return m_nLastVoiceMailId; }

    // What the message handler does. Those that name an account answer false for an unknown one.

    bool OnLineStateChange(const KVA_MsgQueueHelper::msgObject& msg);
    bool LineStateChange(int nId, LINE_STATE eState, const char* pszExtra);
    bool OnNewVoiceMessage(int nId, unsigned nUnread, unsigned nRead);
    void OnLineConfigChange(int nId);
    /// The network or the cable has come or gone. The board is asked, so it does not matter which.
    bool OnNetworkStateChange();
    void CheckNetworkStatus();
    /// Keeps the backlight's account event on while no account is usable.
    void ProcessAccountDeviceTip();

private:
    CAccountManager() = default;

    void RegisterMsg();
    void ElectDefaultAccount();
    void OnNetworkLost();
    CAccount& AddRecord(const CAccount& account);
    void RemoveRecord(int nId);

    std::list<CAccount> m_listAccounts; ///< Sorted by id.
    std::list<CAccount> m_listErased;
    CAccount* m_pDefaultAccount = nullptr;
    int m_nDefaultId = 0;
    int m_nLastVoiceMailId = INVALID_ACCOUNT_ID;
};
