#pragma once

#include <baseview/SubMenuData.h>

#include <string>

// Opens menus and pages by click action, through the registry of <baseview/Pages.h>. The openers answer whether a page
// came up. Where a page was opened from makes no difference: closing it uncovers whatever lay below. GUI thread only.

void BaseUI_RegisterDlgClass();

/// Opens the main menu; an empty action means the same.
bool BaseUI_CreateMenu(std::string strAction, bool bFromIdle);
/// Opens the menu of a click action with the focus on row `nIndex`, which `bEnterItem` also opens.
bool BaseUI_CreateSubMenu(std::string strAction, bool bFromIdle, int nIndex, bool bEnterItem);
bool BaseUI_CreateSubPage(const std::string& strAction, int nParam);
bool BaseUI_CreateSubPage(const SubMenuData& data);
/// Closes the top page if an "OpenMenu" action opened it.
bool BaseUI_DestroyMenu();
