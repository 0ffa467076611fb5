#pragma once

#include <baseview/SubMenuData.h>

#include <string>

// Opens menus and pages by click action. The openers answer whether a page came up. GUI thread only.

void BaseUI_RegisterDlgClass();

/// Opens the main menu; an empty action means the same.
bool BaseUI_CreateMenu(std::string strAction, bool bFromIdle);
/// Opens the menu of a click action with the focus on row `nIndex`.
bool BaseUI_CreateSubMenu(std::string strAction, bool bFromIdle, int nIndex, bool bEnterItem);
bool BaseUI_CreateSubPage(const std::string& strAction, int nParam);
bool BaseUI_CreateSubPage(const SubMenuData& data);
/// Closes the menus that were opened last, down to the first page that is not a menu.
bool BaseUI_DestroyMenu();
