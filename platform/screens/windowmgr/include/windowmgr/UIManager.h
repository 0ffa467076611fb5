#pragma once

#include <string>
#include <vector>

// The window manager keeps the open dialogs as a stack, with the idle screen at the bottom, and shows the top one in
// the main window. This header needs no Qt. GUI thread only.

class CBaseDialog;
class CMainWnd;

void UIManager_Init();
/// Closes and deletes every dialog and forgets the main window.
void UIManager_Final();

void UIManager_SetMainWnd(CMainWnd* pMainWnd);
/// Null until it has been set.
CMainWnd* UIManager_GetMainWnd();

/// Creates a dialog of a registered class, not shown yet; null for an unknown class. It is found again under
/// `strName`, or under the class name when that is empty. The window manager owns it.
CBaseDialog* UIManager_CreatePrivateDlg(const std::string& strClassName, const std::string& strName);
CBaseDialog* UIManager_GetPrivateDlg(const std::string& strName);
/// Closes a dialog and uncovers the one below. It is deleted later, so it may put itself from its own handlers.
void UIManager_PutPrivateDlg(CBaseDialog* pDialog);
/// Closes several without showing those in between.
void UIManager_PutPrivateDlgs(const std::vector<CBaseDialog*>& vecDialogs);

/// Shows the dialog on top and redraws its title and soft keys. The idle screen stays at the bottom, and null
/// or a dialog that has been put does nothing.
void UIManager_UpdateWnd(CBaseDialog* pDialog);
void UIManager_SetTopWindow(CBaseDialog* pDialog);
/// Message boxes do not count as windows.
CBaseDialog* UIManager_GetTopWindow();
/// The open dialogs, the top one first.
std::vector<CBaseDialog*> UIManager_GetWindows();

/// Closes menus and pages, each after its `OnReturnToIdle`, down to the call screens or the idle screen.
/// With `bCloseTalk` the call screens go as well. The factory test stays.
void UIManager_ReturnToIdle(bool bCloseTalk = false);

/// Whether the idle screen, or a call screen, is the top window.
bool UIManager_IsInIdle();
bool UIManager_IsInTalk();

bool LogicUIManager_IsTopWndIdle();
bool LogicUIManager_IsTopWndXMLBrowser();
/// Whether the first-boot setup is the top window.
bool LogicUIManager_IsTopWndZero();
