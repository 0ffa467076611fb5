/*
 * Gives the settings pages their shared steps: looking up titles and menus, reading switches, and
 * saving a value together with a notification to the screens. The notifying functions store first,
 * so a screen that reads the setting back when told finds the new value. Switches are read through
 * StrictCheck, and the account variant first builds the account's own key name.
 */
#include "Page.h"

#include <kva/Messaging.h>
#include <misc/ClickAction.h>
#include <navtree/MenuController.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_SETTING
{

// Only 0 and 1 pass through; a stored 2 or -1 becomes SWITCH_UNREADABLE, which IsSwitchOn does not
// take for on.
int StrictCheck(int nValue)
{
    return nValue == 0 || nValue == 1 ? nValue : SWITCH_UNREADABLE;
}

std::string GetTitleByClickAction(const std::string& strClickAction)
{
    if (strClickAction.empty())
        return {};
    return NS_MENU::CMenuController::GetInstance()->GetTitleByClickAction(strClickAction);
}

bool GetPageMenuListByClickAction(MenuItemListData* pList, const std::string& strClickAction)
{
    std::string strWord;
    if (pList == nullptr || !CommonAPI_ParseActionInfo(&strWord, nullptr, strClickAction) || strWord != "OpenPage")
        return false;

    // Fetched into a local list first, so the caller's list stays as it was when this action has
    // no valid menu.
    const MenuItemListData list = NS_MENU::CMenuController::GetInstance()->GetMenuListByClickAction(strClickAction);
    if (!list.IsValid())
        return false;

    *pList = list;
    return true;
}

bool IsSwitchOn(std::string_view key)
{
    return StrictCheck(configParser_GetConfigInt(key)) == 1;
}

bool IsAccountSwitchOn(std::string_view key, int nAccountId)
{
    return IsSwitchOn(configParser_GetAccountConfigName(key, nAccountId));
}

void StoreAndNotify(std::string_view key, int nValue, unsigned uNotification)
{
    configParser_SetConfigInt(key, nValue);
    KvaMsgHandler_NotifyApp(false, uNotification, 0, nValue);
}

void StoreAndNotify(std::string_view key, const std::string& strValue, unsigned uNotification)
{
    configParser_SetConfigString(key, strValue);
    KvaMsgHandler_NotifyAppText(false, uNotification, 0, 0, strValue);
}

bool NotifyIfChanged(std::string_view key, int nValue, unsigned uNotification)
{
    // The setter's result decides: on false nothing is announced and the caller gets false too.
    if (!configParser_SetConfigInt(key, nValue))
        return false;

    KvaMsgHandler_NotifyApp(false, uNotification, 0, nValue);
    return true;
}

bool NotifyIfChanged(std::string_view key, const std::string& strValue, unsigned uNotification)
{
    if (!configParser_SetConfigString(key, strValue))
        return false;

    KvaMsgHandler_NotifyAppText(false, uNotification, 0, 0, strValue);
    return true;
}

void AnnounceAccountChange(int nAccountId)
{
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nAccountId);
    KvaMsgHandler_NotifyApp(false, BROAD_MSG_CONFIG_CHANGE, ST_ACCOUNT, nAccountId);
}

} // namespace NS_SETTING
