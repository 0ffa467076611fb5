/*
 * The plain functions through which the rest of the program reaches the single CWindowStack. Most
 * pass straight on to it; the logic kept here is the naming of new dialogs, the questions about
 * the type of the top window, and the choice of what a return to idle closes. Opening takes two
 * steps: creating a dialog only registers it, and raising it puts it on the stack and activates
 * it.
 */
#include <windowmgr/UIManager.h>

#include "WindowStack.h"

#include <viewcore/BaseDialog.h>
#include <viewcore/DialogFactory.h>
#include <viewcore/WidgetStyle.h>

namespace
{

CWindowStack& Stack()
{
    return CWindowStack::Instance();
}

bool IsTopOfType(WINDOW_TYPE eType)
{
    // With no dialog open the answer is no for every type.
    return Stack().Top() != nullptr && Stack().Top()->GetWindowType() == eType;
}

} // namespace

void UIManager_Init()
{
    // The call alone constructs the stack, if nothing has used it before.
    Stack();
}

void UIManager_Final()
{
    Stack().DeleteAll();
}

void UIManager_SetMainWnd(CMainWnd* pMainWnd)
{
    Stack().SetMainWnd(pMainWnd);
}

CMainWnd* UIManager_GetMainWnd()
{
    return Stack().GetMainWnd();
}

CBaseDialog* UIManager_CreatePrivateDlg(const std::string& strClassName, const std::string& strName)
{
    // An unknown class comes through as null, which Adopt returns without registering it.
    return Stack().Adopt(CDialogFactory::CreateDialog(toQString(strClassName)),
                         strName.empty() ? strClassName : strName);
}

CBaseDialog* UIManager_GetPrivateDlg(const std::string& strName)
{
    return Stack().Find(strName);
}

void UIManager_PutPrivateDlg(CBaseDialog* pDialog)
{
    Stack().Close({pDialog}, false);
}

void UIManager_PutPrivateDlgs(const std::vector<CBaseDialog*>& vecDialogs)
{
    Stack().Close(vecDialogs, false);
}

void UIManager_UpdateWnd(CBaseDialog* pDialog)
{
    Stack().Raise(pDialog);
}

void UIManager_SetTopWindow(CBaseDialog* pDialog)
{
    Stack().Raise(pDialog);
}

CBaseDialog* UIManager_GetTopWindow()
{
    return Stack().Top();
}

std::vector<CBaseDialog*> UIManager_GetWindows()
{
    // The stack keeps its top dialog last, hence the reversal. The result is a copy, so a caller
    // may close dialogs while going through it.
    return {Stack().GetOpen().rbegin(), Stack().GetOpen().rend()};
}

void UIManager_ReturnToIdle(bool bCloseTalk)
{
    std::vector<CBaseDialog*> vecDialogs = UIManager_GetWindows();
    // Picks out what stays, leaving the rest to be closed: with idle, talk and a menu open, only
    // the menu goes, or talk and the menu when bCloseTalk is set.
    std::erase_if(vecDialogs, [=](const CBaseDialog* pDialog) {
        const int nType = pDialog->GetWindowType();
        return nType == WND_TYPE_IDLE || nType == WND_TYPE_FACTORY_TEST || (nType == WND_TYPE_TALK && !bCloseTalk);
    });
    // Still ordered from the top down, so the uppermost dialog gets its OnReturnToIdle first.
    Stack().Close(vecDialogs, true);
}

bool UIManager_IsInIdle()
{
    return IsTopOfType(WND_TYPE_IDLE);
}

bool UIManager_IsInTalk()
{
    return IsTopOfType(WND_TYPE_TALK);
}

bool LogicUIManager_IsTopWndIdle()
{
    return IsTopOfType(WND_TYPE_IDLE);
}

bool LogicUIManager_IsTopWndXMLBrowser()
{
    return Stack().Top() != nullptr && Stack().Top()->IsXmlBrowser();
}

bool LogicUIManager_IsTopWndZero()
{
    return IsTopOfType(WND_TYPE_ZERO);
}
