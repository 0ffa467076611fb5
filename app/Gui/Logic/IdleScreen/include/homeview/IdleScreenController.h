#pragma once

#include <kva/Message.h>

#include <list>
#include <memory>
#include <string>

class CAccount;
struct TopPhoneStateList;
struct VoiceMailInfoListData;

/// Notifications that a display flag has changed, with the new value in lParam. The status list also sends 609, and
/// 610 has a second meaning too.
inline constexpr unsigned IDLE_NOTIFY_VPN = 608;
inline constexpr unsigned IDLE_NOTIFY_CURRENT_LINE = 609;
inline constexpr unsigned IDLE_NOTIFY_HOSTED_CONTACTS = 610;
inline constexpr unsigned IDLE_NOTIFY_HOSTED_CALL_LOG = 611;
inline constexpr unsigned IDLE_NOTIFY_CONTACTS_AND_CALL_LOG = 612;
inline constexpr unsigned IDLE_NOTIFY_HOT_DESKING = 613;
inline constexpr unsigned IDLE_NOTIFY_CURRENT_ACCOUNT = 614;

enum ShortcutKeyType : int
{
    SHORTCUT_DND = 4,
    SHORTCUT_SWITCH_ACCOUNT = 7,
    SHORTCUT_NEXT_ACCOUNT = 15,
    SHORTCUT_PREVIOUS_ACCOUNT = 16,
};

namespace NS_IDLESCREEN
{

class CIdleScreenModel;

/// The logic behind the idle screen. GUI thread only.
class CIdleScreenController
{
public:
    static CIdleScreenController* GetInstance();
    static void ReleaseInstance();
    /// Between `MyFinal` and `MyInit` the flags read as false or 0 and cannot be set.
    bool MyInit();
    bool MyFinal();
    int OnConfigChange(msgObject&) { return 0; }

    // Display flags. They start from the settings and from then on change only here.

    bool IsVpnOn() const;
    void SetVpn(bool bOn);
    int GetCurrentLine() const;
    void SetCurrentLine(int nLine);
    bool IsBroadSoftContactUsed() const;
    void SetBroadSoftContactUsed(bool bUsed);
    bool IsCallLogUsed() const;
    void SetCallLogUsed(bool bUsed);
    bool IsContactAndCallLogOpen() const;
    void SetContactAndCallLog(bool bOpen);
    bool IsHotDeskingOpen() const;
    void SetHotDesking(bool bOpen);

    /// Appends copies of the ordinary accounts.
    bool GetAccountList(std::list<CAccount>& listAccounts) const;
    bool SetDefaultAccount(int nAccountId);
    /// Without a default account these give null, -1 and an empty text.
    CAccount* GetDefaultAccount() const;
    int GetDefaultAccountID() const;
    std::string GetDefaultAccountLabel() const;
    /// Makes the next or previous usable account the default, wrapping round. False if there is no other.
    bool SwitchDefaultAccount(bool bNext);
    /// No effect on this model, which shows only the default account.
    void SwitchCurrentAccount(int) {}

    void ProcessShortcutKey(ShortcutKeyType eType, int nUnused);
    bool GetVoiceMailList(VoiceMailInfoListData* pList) const;
    /// The chosen wallpaper, or the default one when its file is gone.
    std::string GetCurrentWallpaper() const;
    bool EnterMainMenu() const;
    /// Starts provisioning, from the server of the dial code that was matched last if that has one.
    void LaunchAutoProvision();

    // The status list; see <sundry/Status.h>.

    bool GetTopStateList(TopPhoneStateList* pList) const;
    void PopupStatus(int nStatusId);
    void ClickStatus(int nStatusId);
    /// Keeps the pop-up of a status item from coming up.
    void ClearPopupFlag(int nStatusId);

private:
    CIdleScreenController();
    ~CIdleScreenController();

    static CIdleScreenController* m_pController;
    std::unique_ptr<CIdleScreenModel> m_pModel;
};

} // namespace NS_IDLESCREEN
