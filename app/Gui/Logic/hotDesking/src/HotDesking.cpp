#include <guestlogin/HotDesking.h>

#include <baseview/BaseUI.h>
#include <idleview/IdleScreenUI.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <kva/Timer.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr int GUEST_ACCOUNT_ID = 0;
/// Lets the idle screen come up first.
constexpr int WIZARD_DELAY_MS = 150;
/// The wParam of the PHONE_MSG_PUBLIC_VALUE_CHANGE that ends the logon wizard.
constexpr int PUBLIC_VALUE_LOGON_WIZARD = 3;

void OpenSignInPage()
{
    BaseUI_CreateSubPage(HOT_DESK_PAGE, 0);
}

/// Writes the guest's account, and remembers whether that changed anything.
class CGuestAccountWriter
{
public:
    bool HasChanged() const { return m_bChanged; }

    void Set(const char* pszKey, int nValue)
    {
        m_bChanged |= configParser_SetAccountInt(pszKey, GUEST_ACCOUNT_ID, nValue);
    }

    void Set(const char* pszKey, const std::string& strValue)
    {
        if (IsOneLine(strValue))
            m_bChanged |= configParser_SetAccountString(pszKey, GUEST_ACCOUNT_ID, strValue);
    }

    void SetServer(const char* pszSection, const std::string& strServer)
    {
        if (IsOneLine(strServer))
            m_bChanged |= kvaSetRegistryString(cfg::AccountFile(GUEST_ACCOUNT_ID).c_str(), pszSection, cfg::kServerItem,
                                               strServer.c_str());
    }

private:
    /// The account's file is an ini file that the SIP stack reads too: a line break would add items or sections to
    /// it. No name or server of an account has one.
    static bool IsOneLine(const std::string& strValue) { return strValue.find_first_of("\r\n") == std::string::npos; }

    bool m_bChanged = false;
};

class CHotDesking
{
public:
    static CHotDesking* GetInstance();

    bool Init();
    bool IsLogonWizard() const { return m_bLogonWizard; }
    void ProcessLocalHotDesking();
    void SetHotDesk(const HotDeskBaseData& data) const;

private:
    bool m_bLogonWizard = false;
    chThreadTimer m_wizardTimer;
    CMsgSubscription m_publicValueChange;
};

CHotDesking* CHotDesking::GetInstance()
{
    static CHotDesking s_hotDesking;
    return &s_hotDesking;
}

bool CHotDesking::Init()
{
    m_publicValueChange = CMsgSubscription(PHONE_MSG_PUBLIC_VALUE_CHANGE, [this](msgObject& msg) {
        if (msg.SignedWParam() == PUBLIC_VALUE_LOGON_WIZARD)
            m_bLogonWizard = false;
    });

    m_bLogonWizard =
        configParser_GetConfigInt(cfg::LogonWizard) == 1 && CAccountManager::GetInstance()->IsAllAccountDisable();
    if (m_bLogonWizard)
        m_wizardTimer.SetSingleShot(WIZARD_DELAY_MS, OpenSignInPage);
    return m_bLogonWizard;
}

void CHotDesking::ProcessLocalHotDesking()
{
    m_bLogonWizard = false;
    OpenSignInPage();
    CAccountManager::GetInstance()->EraseAllAccount();
    CAccountManager::GetInstance()->EmptyAllAccount();
}

void CHotDesking::SetHotDesk(const HotDeskBaseData& data) const
{
    const std::string& strName = data.strUserName.empty() ? data.strRegisterName : data.strUserName;

    CGuestAccountWriter account;
    account.Set(cfg::AccountEnable, 1);
    account.Set(cfg::AccountIsHotDeskAccount, 1);
    account.Set(cfg::AccountLabel, strName);
    account.Set(cfg::AccountDisplayName, strName);
    account.Set(cfg::AccountRegisterName, data.strRegisterName.empty() ? strName : data.strRegisterName);
    account.Set(cfg::AccountUserName, strName);
    if (configParser_GetConfigInt(m_bLogonWizard ? cfg::Start_HotDeskingPassword : cfg::HotDeskingPassword) != 0)
        account.Set(cfg::AccountPassword, data.strPassword);

    if (!data.strSipServer1.empty() || !data.strSipServer2.empty())
    {
        account.SetServer(cfg::kSipServer1Section, data.strSipServer1);
        account.SetServer(cfg::kSipServer2Section, data.strSipServer2);
    }
    if (!data.strOutboundProxy.empty())
    {
        account.Set(cfg::AccountOutboundSwitch, data.bOutboundSwitch);
        account.SetServer(cfg::kOutboundProxySection, data.strOutboundProxy);
    }

    if (account.HasChanged())
    {
        msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0);
        KvaMsgHandler_NotifyApp(false, BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, 0);
    }
}

} // namespace

bool hotDesking_Init()
{
    return CHotDesking::GetInstance()->Init();
}

bool hotDesking_IsLogonWizard()
{
    return CHotDesking::GetInstance()->IsLogonWizard();
}

void hotDesking_Enter(const char* pszText, int)
{
    if (pszText == nullptr)
        IdleScreenUI_PopupHoteDeskBaseMessage();
}

void HotDesk_ClearAccount()
{
    CHotDesking::GetInstance()->ProcessLocalHotDesking();
}

void HotDesk_Save(const HotDeskBaseData& data)
{
    CHotDesking::GetInstance()->SetHotDesk(data);
}
