#include <menuview/MenuUI.h>

#include <baseview/FormPage.h>
#include <callcore/TalkLogic.h>
#include <kva/Clock.h>
#include <kvamsg/KvaMsgHandler.h>
#include <mainframe/MainWnd.h>
#include <padlock/KeyGuard.h>
#include <viewcore/BaseDialog.h>
#include <windowmgr/UIManager.h>

#include <algorithm>
#include <climits>

namespace
{

bool Unlock(CFormPage& form)
{
    if (form.Text("pin") != keyGuard_GetUnlockPIN())
    {
        form.SetText("pin", "");
        return form.Refuse("Wrong PIN");
    }
    keyGuard_Lock(false);
    return true;
}

/// The PIN prompt and the automatic lock.
class CKeyGuardScreens : public QObject
{
public:
    CKeyGuardScreens();
    ~CKeyGuardScreens() override;

    void AskForPin();

private:
    void OnGuardChanged(const msgObject& msg);
    void CloseOtherPages();
    void RestartAutoLock();

    QPointer<CBaseDialog> m_pPrompt;
    chThreadTimer m_timerAutoLock;
    CMsgSubscription m_guardChanges;
};

std::unique_ptr<CKeyGuardScreens> g_pKeyGuardScreens;

CKeyGuardScreens::CKeyGuardScreens()
    : m_guardChanges(KEYGUARD_NOTIFY_ENABLE_CHANGED, KEYGUARD_NOTIFY_AUTO_LOCK_TIME_CHANGED,
                     [this](msgObject& msg) { OnGuardChanged(msg); })
{
    connect(GetMainWndInstance(), &CMainWnd::UserActive, this, &CKeyGuardScreens::RestartAutoLock);
    keyGuard_SetPopupEmergencyNumNoteFun(Pages_ShowNote);
    keyGuard_SetCheckUnlockPswFun([] {
        // Whatever was asked for is dropped, and has to be asked for again on the unlocked phone.
        g_pKeyGuardScreens->AskForPin();
        return true;
    });
    RestartAutoLock();
}

CKeyGuardScreens::~CKeyGuardScreens()
{
    keyGuard_SetCheckUnlockPswFun(nullptr);
    keyGuard_SetPopupEmergencyNumNoteFun(nullptr);
}

void CKeyGuardScreens::AskForPin()
{
    if (m_pPrompt != nullptr && m_pPrompt == UIManager_GetTopWindow())
        return;

    UIManager_PutPrivateDlg(m_pPrompt);
    CFormPage& prompt = Pages_OpenForm({
        .strTitle = "Keypad Locked",
        .fnFields = [] { return std::vector{PasswordField("pin", "Unlock PIN", "", EDIT_TYPE_NUMBER)}; },
        .fnSave = Unlock,
        .strSaveLabel = "Unlock",
    });
    prompt.AllowWhileLocked();
    m_pPrompt = dynamic_cast<CBaseDialog*>(&prompt);
}

void CKeyGuardScreens::OnGuardChanged(const msgObject& msg)
{
    RestartAutoLock();
    if (!keyGuard_IsLock())
        UIManager_PutPrivateDlg(m_pPrompt);
    else if (msg.message == KEYGUARD_NOTIFY_LOCK_CHANGED)
        CloseOtherPages();
}

/// A page that stayed open, even under a call, would be a way round the lock.
void CKeyGuardScreens::CloseOtherPages()
{
    const KEY_GUARD_TYPE eType = keyGuard_GetKeyGuardType();
    if (eType < KGT_ALL_KEYS || eType > KGT_MENU)
        return;

    std::vector<CBaseDialog*> vecPages = UIManager_GetWindows();
    std::erase_if(vecPages, [this](const CBaseDialog* pDialog) {
        return pDialog->GetWindowType() != WND_TYPE_PAGE || pDialog == m_pPrompt;
    });
    UIManager_PutPrivateDlgs(vecPages);
}

void CKeyGuardScreens::RestartAutoLock()
{
    m_timerAutoLock.KillTimer();
    const int nSeconds = std::min(keyGuard_GetAutoLockTime(), INT_MAX / MS_PER_SECOND);
    if (!keyGuard_IsEnable() || keyGuard_IsLock() || nSeconds <= 0)
        return;

    // It repeats: a phone that is in use gets another period.
    m_timerAutoLock.SetTimer(nSeconds * MS_PER_SECOND, [] {
        if (!talkLogic_SessionExist(true) && !GetMainWndInstance()->IsTimerLocked())
            keyGuard_Lock(true);
    });
}

} // namespace

void MenuUI_StartKeyGuard()
{
    g_pKeyGuardScreens = std::make_unique<CKeyGuardScreens>();
}

void MenuUI_StopKeyGuard()
{
    g_pKeyGuardScreens.reset();
}
