/*
 * Lets a user switch to another level, or borrow a higher one for a single page.
 * MenuUI_OpenWithAccess runs an action at once when the present level will do; otherwise
 * AskForLevel opens a login form, and OpenAtBorrowedLevel runs the action and arranges the way
 * back. The page for changing the level uses the same fields and LogIn, but there the new level
 * stays.
 */
#include "Registration.h"

#include <baseview/FormPage.h>
#include <menuview/MenuUI.h>
#include <navtree/MenuController.h>
#include <padlock/KeyGuard.h>
#include <prefs/SettingApi.h>
#include <sundry/CommonUnits.h>

namespace
{

using NS_MENU::CMenuController;

constexpr UserMode USER_MODES[] = {USER_MODE_USER, USER_MODE_VAR, USER_MODE_ADMIN};

UserMode ChosenMode(const CFormPage& form)
{
    return static_cast<UserMode>(form.Int("level"));
}

/// Giving rights up takes no password.
bool NeedsPassword(const CFormPage& form)
{
    return ChosenMode(form) > Setting_GetUserMode();
}

std::vector<FormField> LoginFields(UserMode eLowest, UserMode eChosen)
{
    std::vector<FormChoice> vecLevels;
    for (const UserMode eMode : USER_MODES)
    {
        // The number of the mode is the value of the choice, and ChosenMode turns it back into a
        // UserMode.
        if (eMode >= eLowest)
            vecLevels.push_back(
                {Setting_GetUserDisplayName(Setting_GetUserNameByUserMode(eMode)), std::to_string(eMode)});
    }
    // With a single level to offer there is nothing to choose, so the field is hidden. ChosenMode
    // still takes the level from it.
    const bool bChoice = vecLevels.size() > 1;
    return {ChoiceField("level", "User", std::to_string(eChosen), vecLevels).ShownIf([=](const CFormPage&) {
                return bChoice;
            }),
            PasswordField("password", "Password").ShownIf(NeedsPassword)};
}

bool LogIn(CFormPage& form)
{
    // The need for a password is checked again here, not just when the field is shown. A wrong
    // password leaves the mode as it was.
    const UserMode eMode = ChosenMode(form);
    if (NeedsPassword(form) &&
        !CommonUnits_IsPasswordMatched(Setting_GetUserNameByUserMode(eMode), form.Text("password")))
    {
        form.SetText("password", "");
        return form.Refuse("Wrong password", "password");
    }
    Setting_SetUserMode(eMode);
    return true;
}

/// Opens the page, and goes back to the earlier level once that page has closed.
void OpenAtBorrowedLevel(const std::string& strAction, UserMode eEarlier)
{
    // The lower of the two levels wins. A user who borrowed a higher level returns to the earlier
    // one, but someone who went below it while the page was open is not raised again.
    const auto restore = [eEarlier] { Setting_SetUserMode(std::min(eEarlier, Setting_GetUserMode())); };
    const CPage* pBelow = Pages_GetTop();
    CMenuController::GetInstance()->DoAction(strAction);

    CPage* pOpened = Pages_GetTop();
    // If the top page is unchanged, the action opened nothing whose closing could end the loan, so
    // the level goes back at once.
    if (pOpened != nullptr && pOpened != pBelow)
        pOpened->OnClose(restore);
    else
        restore();
}

void AskForLevel(UserMode eLowest, const std::string& strAction)
{
    const auto logInAndOpen = [strAction](CFormPage& form) {
        // This must be read before LogIn, which overwrites the mode.
        const UserMode eEarlier = Setting_GetUserMode();
        if (LogIn(form))
        {
            // The form goes first, so that the action's page is compared with what lay beneath the
            // form.
            form.Close();
            OpenAtBorrowedLevel(strAction, eEarlier);
        }
        return false;
    };
    const std::string strTitle = CMenuController::GetInstance()->GetTitleByClickAction(strAction);
    Pages_OpenForm({.strTitle = strTitle,
                    .fnFields = [=] { return LoginFields(eLowest, eLowest); },
                    .fnSave = logInAndOpen,
                    .strSaveLabel = "OK"});
}

bool OpenUserModePage(const SubMenuData&)
{
    Pages_OpenForm({.fnFields = [] { return LoginFields(USER_MODE_USER, Setting_GetUserMode()); }, .fnSave = LogIn});
    return true;
}

} // namespace

void MenuUI_OpenWithAccess(const std::string& strAction)
{
    CMenuController* pMenus = CMenuController::GetInstance();
    const std::string strLevel = pMenus->GetPriviledgeByClickAction(strAction);
    if (pMenus->IsAuthorityOK(strLevel))
    {
        pMenus->DoAction(strAction);
        return;
    }

    std::string strPage = strAction;
    if (!keyGuard_IsEnableModuld(KGM_MENU, &strPage))
        return;

    // The menu names its level by user name, so the name is matched back to a mode. A name that
    // fits none of the modes ends in the refusal below.
    for (const UserMode eMode : USER_MODES)
    {
        if (Setting_GetUserNameByUserMode(eMode) == strLevel)
            return AskForLevel(eMode, strAction);
    }
    Pages_ShowNote("Access denied");
}

void RegisterAccessPages()
{
    Pages_Register("userMode", OpenUserModePage);
}
