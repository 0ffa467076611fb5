/*
 * Forwards the module's public calls to the tip manager and the dialog manager. XmlBrowserUI_Init
 * has to run before the first update, because the dialog is created by its registered name.
 */
#include <pushpagesview/XmlBrowserUI.h>

#include "DlgXMLBrowser.h"
#include "XBMessageManager.h"
#include "XMLBrowserUIManager.h"

#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

void XmlBrowserUI_Init()
{
    CDialogFactory::RegisterDialog(DLG_XML_BROWSER, CDlgXMLBrowser::CreateInstance);
}

// The tip goes first, even if no page is shown afterwards.
void XmlBrowserUI_UpdateWnd()
{
    XmlBrowserUI_DestroyMessage();
    GetXBUIManagerInstance()->UpdateXMLBrowserWnd();
}

void XmlBrowserUI_ExitXBDlg(int, bool)
{
    GetXBUIManagerInstance()->ExitXMLBrowserDlg();
    XmlBrowserUI_DestroyMessage();
}

void XmlBrowserUI_ShowMessage(XB_TIP_TYPE eTip, unsigned uMilliseconds)
{
    GetXBMessageManager()->ShowMessage(eTip, uMilliseconds);
}

void XmlBrowserUI_DestroyMessage()
{
    GetXBMessageManager()->DestroyMessage();
}

// True only while the browser is the top window, not when another window covers it.
bool XmlBrowserUI_IsPopuping()
{
    const CBaseDialog* pTop = UIManager_GetTopWindow();
    return pTop != nullptr && pTop->GetWindowType() == WND_TYPE_XML_BROWSER;
}
