/*
 * Hosts the region of the current page and stands between it, the dialog and the browser logic. A
 * new page replaces the old region, is laid out, filled and shown, and starts its own quit timer.
 * Key events and soft-key presses come in from the dialog and are passed to the region, which
 * sends actions to the logic. Without a region the input paths do nothing beyond restarting that
 * timer.
 */
#include "XMLBrowserUIFrame.h"

#include "ViewLog.h"
#include "region/DlgFormattedTextScreen.h"
#include "region/ListRegions.h"
#include "region/UIRegionImageScreen.h"
#include "region/UIRegionInput.h"
#include "region/UIRegionTextScreen.h"
#include "region/UIRegionTextStatus.h"

#include <KVALib/_chTrace.h>
#include <ime/Ime.h>
#include <kva/Clock.h>
#include <mainframe/MainWnd.h>

#include <QEvent>
#include <QLineEdit>

#include <climits>

CUIRegionBase* CXMLBrowserUIFrame::CreateUIByType(XML_ELEMENT_TYPE eType)
{
    switch (eType)
    {
    case XET_TEXT_MENU:
        return new CUIRegionTextMenu;
    case XET_TEXT_SCREEN:
        return new CUIRegionTextScreen;
    case XET_INPUT_SCREEN:
        return new CUIRegionInput;
    case XET_DIRECTORY:
        return new CUIRegionDirectory;
    case XET_STATUS:
        return new CUIRegionTextStatus;
    case XET_IMAGE_MENU:
    case XET_IMAGE_SCREEN:
        return new CUIRegionImageScreen;
    case XET_FORMATTED_TEXT:
        return new CDlgFormattedTextScreen;
    default:
        XBUI_TRACE("CXMLBrowserUIFrame::CreateUIByType error");
        return nullptr;
    }
}

// The order matters. Regions lay themselves out from their own width and height, so the geometry
// is set before Update, and the element id is there before any action can be sent. The time-out is
// read last, since the region learns it while it is being filled.
void CXMLBrowserUIFrame::UpdateUI(const XMLLogicToUIData& page)
{
    XBUI_INFO("CXMLBrowserUIFrame::UpdateUI\n");
    ClearData();
    m_pRegion = CreateUIByType(page.type);
    if (m_pRegion == nullptr)
        return;

    m_pRegion->setParent(this);
    m_pRegion->setGeometry(rect());
    m_pRegion->SetElementID(page.elementId);
    connect(m_pRegion, &CUIRegionBase::RegionAction, this, &CXMLBrowserUIFrame::OnRegionAction);
    if (page.data != nullptr)
        m_pRegion->Update(page.data);

    // Keys reach the region even if none of its widgets takes the focus on being shown.
    m_pRegion->setFocus();
    // Qt does not show a child that is added to a visible parent by itself, so this call is
    // needed.
    m_pRegion->show();
    ReSetTimer(m_pRegion->GetTimeout());
}

void CXMLBrowserUIFrame::ClearData()
{
    // The member is null before the old region is touched, so events caused by hiding it find no
    // region. Disconnecting keeps late signals of the old region from acting on the new one, and
    // hiding takes it off the screen before its deferred deletion.
    if (CUIRegionBase* pRegion = std::exchange(m_pRegion, nullptr))
    {
        pRegion->disconnect(this);
        pRegion->hide();
        pRegion->deleteLater();
    }
}

void CXMLBrowserUIFrame::ReSetTimer(int nSeconds)
{
    // A negative time counts as 0, which means never. The upper limit keeps the product in
    // RestartTimer within an int: at 1000 ms a second, it is 2147483 seconds.
    m_nQuitSeconds = std::clamp(nSeconds, 0, INT_MAX / MS_PER_SECOND);
    XBUI_INFO("XMLBrowser Quit Time(%d)\n", m_nQuitSeconds);
    RestartTimer();
}

void CXMLBrowserUIFrame::RestartTimer()
{
    XBUI_INFO("CXMLBrowserUIFrame::RestartTimer(%d)\n", m_nQuitSeconds);
    StopTimer();
    if (m_nQuitSeconds > 0)
        m_timerQuit.SetSingleShot(m_nQuitSeconds * MS_PER_SECOND, [this] { emit QuitFrame(); });
}

SoftkeySet CXMLBrowserUIFrame::GetCurrentUISoftkey() const
{
    return m_pRegion != nullptr ? m_pRegion->GetSoftkey() : SoftkeySet();
}

// Only presses are offered to the region. A release gives false and so goes on to the phone.
bool CXMLBrowserUIFrame::MyKeypadHook(int iKey, bool bPressed)
{
    return m_pRegion != nullptr && bPressed && m_pRegion->RegionBaseKeypadHook(iKey);
}

bool CXMLBrowserUIFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Any key or touch starts the page's time again, whether or not the region then uses the
    // event.
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::MouseButtonPress)
        RestartTimer();
    return m_pRegion != nullptr && m_pRegion->eventFilter(pWatched, pEvent);
}

// A chosen item ends the page through Submit, which a region may override. A mere change tells the
// logic the new item first and then has the soft-key bar refreshed.
void CXMLBrowserUIFrame::OnRegionAction(REGION_ACTION_TYPE eAction)
{
    if (eAction == REGION_ITEM_CHOSEN)
    {
        m_pRegion->Submit();
        return;
    }

    XBUI_INFO("iCurrentItem(%d)\n", m_pRegion->GetCurrentItem());
    m_pRegion->SendWithItem(XB_ACTION_FOCUS);
    emit ChangeSoftkey();
}

void CXMLBrowserUIFrame::OnSoftkeyBtnClick(const SoftkeyParam& softkey)
{
    if (m_pRegion == nullptr)
        return;

    XBUI_INFO("CXMLBrowserUIFrame::OnSoftkeyBtnClick eSoftkeyType(%d)\n", softkey.type);
    XBUI_INFO("CXMLBrowserUIFrame::OnSoftkeyBtnClick GetElementID(%d)\n", m_pRegion->GetElementID());
    // A local copy, which stays valid for the whole call even if the action makes the logic
    // replace the page. The item is -1 on a page without items.
    XBSoftkeyPress press{softkey.uri, m_pRegion->GetCurrentItem()};
    switch (softkey.type)
    {
    case XB_SOFTKEY_EXIT:
        m_pRegion->Send(XB_ACTION_EXIT);
        break;
    case XB_SOFTKEY_SELECT:
        m_pRegion->SendWithItem(XB_ACTION_SELECT);
        break;
    case XB_SOFTKEY_DIAL:
        m_pRegion->SendWithItem(XB_ACTION_DIAL);
        break;
    case XB_SOFTKEY_SUBMIT:
        m_pRegion->Submit();
        break;
    case XB_SOFTKEY_PREVIOUS:
        m_pRegion->Send(XB_ACTION_PREVIOUS);
        break;
    case XB_SOFTKEY_NEXT:
        m_pRegion->Send(XB_ACTION_NEXT);
        break;
    case XB_SOFTKEY_DOT:
    case XB_SOFTKEY_BACKSPACE:
    case XB_SOFTKEY_NEXT_SPACE:
        OnEditSoftkey(softkey.type);
        break;
    case XB_SOFTKEY_CHANGE_MODE:
        GetMainWndInstance()->SwitchNextIMEName(focusWidget());
        break;
    case XB_SOFTKEY_CUSTOM:
        // Passes the bare URI text, whereas the default case passes the whole record with URI and
        // item.
        m_pRegion->Send(XB_ACTION_RUN_URI, press.uri.data());
        break;
    default:
        m_pRegion->Send(XB_ACTION_OTHER_SOFTKEY, &press);
    }
}

void CXMLBrowserUIFrame::OnEditSoftkey(XB_SOFTKEY_TYPE eType)
{
    // The cast gives null both when nothing has the focus and when the focus is on something other
    // than a line edit, such as a list.
    auto* pEdit = qobject_cast<QLineEdit*>(focusWidget());
    if (pEdit == nullptr || pEdit->isReadOnly())
        return;

    if (eType == XB_SOFTKEY_BACKSPACE)
    {
        qOnBackspaceClicked(pEdit);
        return;
    }
    // Comes before the insert, so that the dot or space lands after any text this call puts into
    // the field.
    InputPreeditContent(pEdit);
    pEdit->insert(eType == XB_SOFTKEY_DOT ? "." : " ");
}
