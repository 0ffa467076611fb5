#pragma once

#include <string>

// The menus, the small pages that belong to no other feature screen, and the screens' part in access control.
// GUI thread only.

void MenuUI_RegisterDlgClass();

/// Runs a click action as a menu entry does. When the page is above the user's level, it first asks for the password
/// of a level that will do, which then holds until that page closes.
void MenuUI_OpenWithAccess(const std::string& strAction);

/// From the start to the stop, a locked keypad asks for the PIN and an unused one locks itself. Needs the main window.
void MenuUI_StartKeyGuard();
void MenuUI_StopKeyGuard();
