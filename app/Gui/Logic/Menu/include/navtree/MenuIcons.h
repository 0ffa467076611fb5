#pragma once

#include <string>

enum EMenuDefaultIconType : int
{
    MENU_ICON_LOCAL_DIRECTORY = 0,
    MENU_ICON_REMOTE_PHONEBOOK = 1,
    MENU_ICON_BROADSOFT_DIRECTORY = 2,
    MENU_ICON_LDAP = 3,
    MENU_ICON_UC_CONTACT = 4,
    MENU_ICON_LOCAL_CALL_LOG = 5,
    MENU_ICON_BROADSOFT_CALL_LOG = 6,
    MENU_ICON_CALL_CONTROL = 7,
    MENU_ICON_CALL_FORWARD = 8,
    MENU_ICON_CALL_WAITING = 9,
    MENU_ICON_AUTO_ANSWER = 10,
    MENU_ICON_DSS_KEYS = 11,
    MENU_ICON_DND = 12,
    MENU_ICON_INTERCOM = 13,
    MENU_ICON_ANONYMOUS_CALL = 14,
    MENU_ICON_ADVANCED = 15,
    MENU_ICON_BROADSOFT_DIRECTORY_ITEM = 16,
    MENU_ICON_BROADSOFT_CALL_LOG_ITEM = 17,
    MENU_ICON_FOLDER = 18, ///< Not an image: the folder of the icons that the menu files name.
};

void Menu_SetDefaultIcon(EMenuDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string Menu_GetDefaultIcon(EMenuDefaultIconType eType);
