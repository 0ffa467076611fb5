#include "DlgXMLBrowser.h"

#include "ViewLog.h"
#include "XMLBrowserUIFrame.h"
#include "widget/TextFitting.h"

#include <mainframe/MainWnd.h>
#include <misc/Numbers.h>
#include <pushpages/XmlBrowserApi.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/ScreenLayout.h>
#include <windowmgr/UIManager.h>

CDlgXMLBrowser::CDlgXMLBrowser() : m_pFrame(new CXMLBrowserUIFrame(this))
{
    m_nWindowType = WND_TYPE_XML_BROWSER;
    m_nFlags |= DLG_FLAG_STAYS_OPEN;
    m_pFrame->setGeometry(RECT_XMLBrowser);
    connect(m_pFrame, &CXMLBrowserUIFrame::QuitFrame, this, &CDlgXMLBrowser::OnXBFrameQuit);
    connect(m_pFrame, &CXMLBrowserUIFrame::ChangeSoftkey, this, &CDlgXMLBrowser::UpdateSoftkey);
}

CDlgXMLBrowser* CDlgXMLBrowser::Find()
{
    return qobject_cast<CDlgXMLBrowser*>(UIManager_GetPrivateDlg(DLG_XML_BROWSER));
}

void CDlgXMLBrowser::SetData(void* pData)
{
    const auto* pPage = static_cast<const XMLLogicToUIData*>(pData);
    if (pPage == nullptr)
        return;

    const bool bImage = (pPage->type == XET_IMAGE_MENU || pPage->type == XET_IMAGE_SCREEN) && pPage->data != nullptr;
    const bool bFull = bImage && static_cast<XBImageScreenData*>(pPage->data)->attr.mode == IMAGE_MODE_FULL_SCREEN;
    m_nWindowType = bFull ? WND_TYPE_FULL_SCREEN : WND_TYPE_XML_BROWSER;
}

void CDlgXMLBrowser::UpdateUI(const XMLLogicToUIData& page)
{
    XBUI_INFO("CDlgXMLBrowser::UpdateUI\n");
    m_pFrame->UpdateUI(page);
    UpdateSoftkey();
}

void CDlgXMLBrowser::Init()
{
    inputHook_RegisterKeyPadHookProc(XMLKeypadHookCallbackFun);
}

void CDlgXMLBrowser::Uninit()
{
    inputHook_UnRegisterKeyPadHookProc(XMLKeypadHookCallbackFun);
}

/// The dialog is deleted only later. Until then its time-out must not close the pages of its successor.
void CDlgXMLBrowser::OnRecycle()
{
    m_pFrame->StopTimer();
}

bool CDlgXMLBrowser::XMLKeypadHookCallbackFun(int iKey, bool bPressed)
{
    CDlgXMLBrowser* pDialog = Find();
    return pDialog != nullptr && pDialog->m_pFrame->MyKeypadHook(iKey, bPressed);
}

bool CDlgXMLBrowser::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return m_pFrame->eventFilter(pWatched, pEvent);
}

void CDlgXMLBrowser::resizeEvent(QResizeEvent*)
{
    XBUI_INFO("size(%d, %d)\n", width(), height());
    m_pFrame->setGeometry(rect());
}

void CDlgXMLBrowser::OnXBFrameQuit()
{
    xmlbrowser_Exit();
    UIManager_PutPrivateDlg(this);
}

void CDlgXMLBrowser::UpdateSoftkey()
{
    XBUI_INFO("CDlgXMLBrowser::UpdateSoftkey\n");
    m_vecSoftKey.clear();
    for (const SoftkeyParam& softkey : m_pFrame->GetCurrentUISoftkey())
    {
        // The bar brings its own "More" when it needs one.
        if (softkey.type == XB_SOFTKEY_MORE)
            continue;

        CSoftKeyBarData& entry = m_vecSoftKey.emplace_back(
            GetLanguageHelper()->TranslateText(toPageText(softkey.label)), ToUISoftkeyAction(softkey));
        entry.m_pReceiver = this;
        entry.m_strSoftkeySlot = SLOT(OnSoftKeyAction(qSoftButton*));
    }
    GetMainWndInstance()->DrawSoftkey(this);
    GetMainWndInstance()->DisplayIMESoftkey(focusWidget());
}

void CDlgXMLBrowser::OnSoftKeyAction(qSoftButton* pButton)
{
    XBUI_INFO("CDlgXMLBrowser::OnSoftKeyAction\n");
    if (pButton != nullptr)
        m_pFrame->OnSoftkeyBtnClick(ToLogicSoftkeyAction(pButton->GetAction().toStdString()));
}

std::string CDlgXMLBrowser::ToUISoftkeyAction(const SoftkeyParam& softkey)
{
    if (softkey.type == XB_SOFTKEY_CHANGE_MODE)
        return SOFTKEY_ACTION_IME;
    return std::to_string(softkey.type) + "_" + softkey.uri;
}

SoftkeyParam CDlgXMLBrowser::ToLogicSoftkeyAction(const std::string& strAction)
{
    if (strAction == SOFTKEY_ACTION_IME)
        return {XB_SOFTKEY_CHANGE_MODE, "", ""};

    const size_t uSeparator = strAction.find('_');
    if (uSeparator == strAction.npos)
        return {};
    return {static_cast<XB_SOFTKEY_TYPE>(LeadingNumber(strAction)), "", strAction.substr(uSeparator + 1)};
}
