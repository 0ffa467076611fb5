// Provisioning, passwords, the keypad lock, reboot and factory reset.

#include "SettingsPages.h"

#include <baseview/TextPage.h>
#include <board/Device.h>
#include <kva/Messaging.h>
#include <misc/Phone.h>
#include <paramdb/ConfigParser.h>
#include <prefs/AutoProvisionController.h>
#include <prefs/PhoneLockController.h>
#include <prefs/ResetAndRebootController.h>
#include <prefs/SecretControllers.h>
#include <prefs/SettingApi.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

using namespace NS_SETTING;

namespace
{

constexpr int AES_KEY_LENGTH = 16;
constexpr int MAX_AUTO_LOCK_SECONDS = 3600;

bool ProvisioningPage(CSettingsForm& form)
{
    auto& controller = *CAutoProvisionController::GetInstance();
    auto& data = form.Record<AutoProvisionData>();
    controller.GetAutoProvisionData(&data);
    form.Text("Server URL", data.m_strUrl, EDIT_TYPE_URL);
    form.Text("User Name", data.m_strUserName);
    form.Password("Password", data.m_strPassword);
    return form.SaveWith([&] {
        controller.SetAutoProvisionData(data);
        // The first-boot setup starts provisioning by itself.
        if (data.m_strUrl.empty() || form.Request().m_eMode == PAGE_MODE_ZERO)
            return;

        Pages_Confirm("Start auto provisioning now?", [] {
            if (!CAutoProvisionController::GetInstance()->BeginAutoProvision())
                Pages_ShowNote("Provisioning is not running");
        });
    });
}

bool AesKeyPage(CSettingsForm& form)
{
    auto& data = form.Record<AesKeyData>();
    CSetAesKeyController::GetInstance()->GetAesKeyData(&data);
    form.Password("Common Key", data.m_strAesKey).MaxLength(AES_KEY_LENGTH);
    form.Password("MAC Key", data.m_strAesMacKey).MaxLength(AES_KEY_LENGTH);
    return form.SaveWith([&] { CSetAesKeyController::GetInstance()->SetAesKeyData(data); });
}

bool PasswordPage(CSettingsForm& form)
{
    const std::string strUser = Setting_GetUserDisplayName(Setting_GetUserNameByUserMode(Setting_GetUserMode()));
    auto& data = form.Record<PasswordData>();
    auto& strRepeated = form.Record<std::string>();
    form.Password("Old Password", data.m_strOldPassword);
    form.Password("New Password", data.m_strNewPassword).Required();
    form.Password("Repeat Password", strRepeated);
    form.Info("User", strUser);
    return form.TrySaveWith([&, strUser](CFormPage& page) {
        if (strRepeated != data.m_strNewPassword)
            return page.Refuse("The passwords differ", "Repeat Password");
        return CSetPasswordController::GetInstance()->SetPassword(strUser, data) ||
               page.Refuse("Password not changed. Check the old one.", "Old Password");
    });
}

struct LockSettings
{
    bool bEnable = configParser_GetConfigInt(cfg::LockEnable) != 0;
    int nType = PHONE_LOCK_ALL_KEYS;
    int nAutoLockSeconds = configParser_GetConfigInt(cfg::LockTimeout);
    std::string strTypedPin;
    std::string strNewPin;
};

bool SaveLockSettings(const LockSettings& lock, CFormPage& page)
{
    const std::string strPin = configParser_GetConfigString(cfg::UnlockPIN);
    if (lock.strTypedPin != strPin)
        return page.Refuse("Wrong PIN", "Current PIN");
    if (lock.bEnable && strPin.empty() && lock.strNewPin.empty())
        return page.Refuse("The lock needs a PIN", "New PIN");

    if (!lock.strNewPin.empty() && lock.strNewPin != strPin &&
        !configParser_SetConfigString(cfg::UnlockPIN, lock.strNewPin))
        return page.Refuse("Save failed");

    CPhoneLockController::GetInstance()->SetPhoneLockData({static_cast<PhoneLockType>(lock.nType)});
    configParser_SetConfigInt(cfg::LockTimeout, lock.nAutoLockSeconds);
    configParser_SetConfigInt(cfg::LockEnable, lock.bEnable);
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_KEY_LOCK, 0);
    return true;
}

bool PhoneLockPage(CSettingsForm& form)
{
    PhoneLockData data;
    CPhoneLockController::GetInstance()->GetPhoneLockData(&data);
    auto& lock = form.Record<LockSettings>();
    lock.nType = data.m_ePhoneLockType;

    if (!configParser_GetConfigString(cfg::UnlockPIN).empty())
        form.Password("Current PIN", lock.strTypedPin, EDIT_TYPE_NUMBER);
    form.Switch("Phone Lock", lock.bEnable).When("Phone Lock");
    form.Choice("Lock", lock.nType, {"All Keys", "Function Keys", "Menu"});
    form.Number("Lock After (s)", lock.nAutoLockSeconds, 0, MAX_AUTO_LOCK_SECONDS);
    form.Password("New PIN", lock.strNewPin, EDIT_TYPE_NUMBER);
    return form.TrySaveWith([&](CFormPage& page) { return SaveLockSettings(lock, page); });
}

void ResetPhone()
{
    CResetAndRebootController::GetInstance()->SetResetData({RESET_OPTION_ALL});
    CResetAndRebootController::GetInstance()->ResetNow(RESET_OPTION_ALL);
}

/// A page that explains a drastic step, and asks once more before taking it.
PageOpener WarningPage(const char* pszTitle, const char* pszText, const char* pszKey, const char* pszQuestion,
                       void (*pfnAct)())
{
    return [=](const SubMenuData&) {
        Pages_OpenText({.strTitle = pszTitle,
                        .fnText = [=] { return Pages_Translate(pszText); },
                        .vecKeys = {{pszKey, [=](CPage&) { Pages_Confirm(pszQuestion, pfnAct); }}}});
        return true;
    };
}

} // namespace

void RebootPhone()
{
    if (!CResetAndRebootController::GetInstance()->RebootNow(REBOOT_NORMAL))
        Pages_ShowNote("Not possible during a call");
}

void RegisterSystemPages()
{
    RegisterForms({
        {"auto_provision", "Auto Provision", ProvisioningPage},
        {"set_aes_key", "AES Keys", AesKeyPage},
        {"set_password", "Set Password", PasswordPage},
        {"phone_lock", "Phone Lock", PhoneLockPage},
    });
    Pages_Register("reboot", WarningPage("Reboot", "The phone takes no calls while it restarts.", "Reboot",
                                         "Reboot now?", RebootPhone));
    Pages_Register("reset_factory",
                   WarningPage("Reset to Factory", "All settings, contacts, history and messages will be erased.",
                               "Reset", "Reset to factory settings?", ResetPhone));
}
