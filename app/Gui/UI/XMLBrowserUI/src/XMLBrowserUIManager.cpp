#include "XMLBrowserUIManager.h"

#include "DlgXMLBrowser.h"
#include "ViewLog.h"

#include <KVALib/_chTrace.h>
#include <padlock/KeyGuard.h>
#include <viewcore/MessageBox.h>
#include <windowmgr/UIManager.h>

namespace
{

std::optional<XMLLogicToUIData> GetTopPage()
{
    XMLLogicToUIData page;
    return xmlbrowser_GetData(page) ? std::optional(page) : std::nullopt;
}

} // namespace

CXMLBrowserUIManager* GetXBUIManagerInstance()
{
    static CXMLBrowserUIManager s_manager;
    return &s_manager;
}

void CXMLBrowserUIManager::UpdateXMLBrowserWnd()
{
    if (!GetTopPage() || !keyGuard_IsEnableModuld(KGM_XML_BROWSER, nullptr))
        return;
    MsgBox_RemoveAllPopupBox();

    // Asked again, since the unlock prompt and the owners of those boxes have had the chance to close pages.
    std::optional<XMLLogicToUIData> page = GetTopPage();
    if (!page)
        return;

    CDlgXMLBrowser* pDialog = CDlgXMLBrowser::Find();
    if (pDialog == nullptr)
        pDialog = qobject_cast<CDlgXMLBrowser*>(UIManager_CreatePrivateDlg(DLG_XML_BROWSER, DLG_XML_BROWSER));
    if (pDialog == nullptr)
    {
        XBUI_TRACE("Create XML Browser Dialog error!");
        return;
    }

    // The window type decides how much room the dialog gets, and the page is laid out in that room.
    pDialog->SetData(&*page);
    UIManager_UpdateWnd(pDialog);
    pDialog->UpdateUI(*page);
}

void CXMLBrowserUIManager::ExitXMLBrowserDlg()
{
    if (CDlgXMLBrowser* pDialog = CDlgXMLBrowser::Find())
        UIManager_PutPrivateDlg(pDialog);
}
