/*
 * Ties the setup dialog to the rest of the user interface. It registers the dialog class and an
 * "initwiz" page that enters the setup, and it opens the dialog, or reuses the one that exists, at
 * a named page.
 */
#include <firstbootview/InitwizUI.h>

#include "DlgInitwiz.h"
#include "InitwizLog.h"

#include <baseview/Pages.h>
#include <firstboot/ZeroApi.h>
#include <mainframe/MainWnd.h>
#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

#include <QCoreApplication>

void Initwiz_RegisterDlgClass()
{
    CDialogFactory::Register<CDlgInitwiz>();
    Pages_Register("initwiz", [](const SubMenuData&) {
        zero_Enter(false);
        return true;
    });
}

bool Initwiz_OpenDlg(const std::string& strPage, bool bRepaint)
{
    const char* pszClass = CDlgInitwiz::staticMetaObject.className();
    CBaseDialog* pFound = UIManager_GetPrivateDlg(pszClass);
    auto* pDialog = qobject_cast<CDlgInitwiz*>(pFound != nullptr ? pFound : UIManager_CreatePrivateDlg(pszClass, ""));
    if (pDialog == nullptr)
    {
        INITWIZ_WARN("Open DlgInitwiz Error!\n");
        return false;
    }

    // On top first: a page can only give the focus to one of its fields once it is visible.
    UIManager_UpdateWnd(pDialog);
    pDialog->SetPageType(strPage);
    if (bRepaint)
    {
        // Draws the page and handles pending events before returning, so it is on screen even if
        // the caller then keeps the event loop busy.
        GetMainWndInstance()->repaint();
        QCoreApplication::processEvents();
    }
    return true;
}

void Initwiz_Destroy()
{
    UIManager_ReturnToIdle(false);
}
