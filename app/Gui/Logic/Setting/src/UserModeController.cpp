/*
 * Decides what the current access level may see and change. Menu items take their level from a
 * file and configuration items from their own setting, and both are compared with the mode held in
 * the one controller instance. This needs the UserMode values to rise from user through var to
 * admin. The plain functions at the end forward to that instance or translate between modes, level
 * names and login names.
 */
#include <prefs/UserModeController.h>

#include "Page.h"

#include <kva/Registry.h>
#include <misc/Numbers.h>

#include <algorithm>

namespace
{

constexpr char ITEM_LEVEL_FILE[] = "/config/user/WebItemsLevel.cfg";
constexpr char ITEM_LEVEL_SECTION[] = "GUI";

constexpr size_t SHOW_DIGIT = 0;
constexpr size_t READ_ONLY_DIGIT = 1;

struct Level
{
    UserMode eMode;
    const char* pszName;
    const char* pszLoginKey;
};

constexpr Level LEVELS[] = {
    {USER_MODE_USER, "user", cfg::UserNameUser},
    {USER_MODE_VAR, "var", cfg::UserNameVar},
    {USER_MODE_ADMIN, "admin", cfg::UserNameAdmin},
};

bool AreLevelsInForce()
{
    return configParser_GetConfigInt(cfg::AdvancedVarEnabled) != 0;
}

/// 0 when there is no digit at that position.
int DigitAt(std::string_view text, size_t uPosition)
{
    // A missing or unreadable digit counts as 0, which leaves the item open to the lowest level.
    return uPosition < text.size() ? ParseNumber(text.substr(uPosition, 1)).value_or(0) : 0;
}

// A digit above the administrator's level counts as that level.
int ConfigItemDigit(const std::string& strKey, size_t uPosition)
{
    return std::min<int>(DigitAt(configParser_GetConfigString(strKey), uPosition), USER_MODE_ADMIN);
}

} // namespace

namespace NS_SETTING
{

CUserModeController* CUserModeController::GetInstance()
{
    static CUserModeController s_instance;
    return &s_instance;
}

// The setting picks the starting level only once, when the instance is first used; after that only
// SetUserMode changes it.
CUserModeController::CUserModeController()
    : m_eMode(IsSwitchOn(cfg::AdvancedVarEnabled) ? USER_MODE_USER : USER_MODE_ADMIN)
{
}

void CUserModeController::SetUserMode(UserMode eMode)
{
    m_eMode = eMode;
    app_log(LOG_MODULE, APP_LOG_INFO, "CUserModeController::SetUserMode [%d], this = %x\n", eMode,
            static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

bool CUserModeController::ShouldMenuShow(std::string strItemKey) const
{
    if (strItemKey.empty() || !AreLevelsInForce())
        return true;

    // An item that the file does not list gets "0" and is shown. The digit is not capped here and
    // the administrator is not exempt, which is how a 3 can hide an item from everybody.
    const chString strLevel = kvaGetRegistryString(ITEM_LEVEL_FILE, ITEM_LEVEL_SECTION, strItemKey.c_str(), "0");
    return m_eMode >= DigitAt(strLevel.str(), SHOW_DIGIT);
}

bool CUserModeController::ShouldConfigItemShow(std::string strKey) const
{
    return IsExempt(strKey) || m_eMode >= ConfigItemDigit(strKey, SHOW_DIGIT);
}

bool CUserModeController::ISConfigReadOnly(std::string strKey) const
{
    // The sum is the first level that may write. With "11" it is 2, so mode 1 sees the item but
    // may only read it. Mode 0 gets true as well, although ShouldConfigItemShow hides the item
    // from it.
    return !IsExempt(strKey) &&
           m_eMode < ConfigItemDigit(strKey, SHOW_DIGIT) + ConfigItemDigit(strKey, READ_ONLY_DIGIT);
}

bool CUserModeController::IsExempt(const std::string& strKey) const
{
    return strKey.empty() || !AreLevelsInForce() || m_eMode == USER_MODE_ADMIN;
}

} // namespace NS_SETTING

using NS_SETTING::CUserModeController;

UserMode Setting_GetUserMode()
{
    return CUserModeController::GetInstance()->GetUserMode();
}

void Setting_SetUserMode(UserMode eMode)
{
    CUserModeController::GetInstance()->SetUserMode(eMode);
}

bool Setting_ShouldMenuShow(std::string strItemKey)
{
    return CUserModeController::GetInstance()->ShouldMenuShow(std::move(strItemKey));
}

bool Setting_ShouldConfigItemShow(std::string strKey)
{
    return CUserModeController::GetInstance()->ShouldConfigItemShow(std::move(strKey));
}

bool Setting_ISConfigReadOnly(std::string strKey)
{
    return CUserModeController::GetInstance()->ISConfigReadOnly(std::move(strKey));
}

std::string Setting_GetUserNameByUserMode(UserMode eMode)
{
    const Level* pLevel = std::ranges::find(LEVELS, eMode, &Level::eMode);
    return pLevel != std::end(LEVELS) ? pLevel->pszName : "";
}

std::string Setting_GetUserDisplayName(const std::string& strLevel)
{
    // The name is compared by content, since strLevel is a std::string. For "admin" the configured
    // administrator login is returned, or "admin" itself when that login is empty; an unknown
    // level comes back as given.
    const Level* pLevel = std::ranges::find(LEVELS, strLevel, &Level::pszName);
    const std::string strLogin = pLevel != std::end(LEVELS) ? configParser_GetConfigString(pLevel->pszLoginKey) : "";
    return strLogin.empty() ? strLevel : strLogin;
}
