/*
 * Shows a titled entry form in a scrolling page and turns phone keys into moves, or into a submit
 * that sends the fields' values. Update fills the title, then the form, and keeps the page's input
 * type, from which GetDefaultSoftkeys picks its keys. The form reports focus changes to the scroll
 * page and, as REGION_ITEM_CHANGED, to the region's listeners.
 */
#include "UIRegionInput.h"

#include "widget/AutoResizeLab.h"
#include "widget/TextFitting.h"
#include "widget/XMLInputFrame.h"

#include <protocol/PhoneKeys.h>
#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ScrollPage.h>
#include <viewcore/WidgetStyle.h>

CUIRegionInput::CUIRegionInput()
    : m_pTitle(new AutoResizeLab(SCREEN_WIDTH, 0, this)), m_pScrollPage(new CScrollPage(this)),
      m_pInputFrame(new CXMLInputFrame)
{
    m_pTitle->setAlignment(Qt::AlignHCenter);
    SetWgtFontColor(m_pTitle, FONT_COLOR_LABEL, THEME_COLOR);

    m_pScrollPage->setGeometry(RECT_PAGE);
    m_pScrollPage->SetChildPage(m_pInputFrame, 0, false);
    connect(m_pInputFrame, &CXMLInputFrame::currentFocusWgtChange, m_pScrollPage,
            &CScrollPage::OnChildPageFocusWgtChange);
    connect(m_pInputFrame, &CXMLInputFrame::FocusWgtChange, this, [this] { emit RegionAction(REGION_ITEM_CHANGED); });
}

void CUIRegionInput::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBInputData*>(pPageData);
    m_pTitle->setWordWrap(page.attr.titleWrap);
    m_pTitle->SetTitleText(toPageText(page.attr.title));
    // The form gets the height that the title leaves, so the title's text has to be laid out
    // first.
    m_pScrollPage->AutoResizeByHeight(height() - m_pTitle->height(), 0);

    m_pInputFrame->SetDisplayMode(page.attr.displayMode);
    m_pInputFrame->AddItem(page.fields);
    // The index refers to the fields, so they go in before it.
    m_pInputFrame->SetFrameFocusItem(page.attr.defaultIndex);

    m_ePageInputType = page.attr.type;
    SetPageAttr(page.attr, page.softkeys);
}

int CUIRegionInput::GetCurrentItem() const
{
    return m_pInputFrame->GetItemIndex();
}

void CUIRegionInput::Submit()
{
    XBInputValues values = m_pInputFrame->GetLineEditValue();
    // Send gets the address of a local, which is gone once this method returns.
    Send(XB_ACTION_SUBMIT, &values);
}

bool CUIRegionInput::OnRegionKey(int iKey)
{
    if (iKey == PHONE_KEY_OK)
        Submit();
    else if (iKey == PHONE_KEY_UP)
        m_pInputFrame->MoveUp();
    else if (iKey == PHONE_KEY_DOWN)
        m_pInputFrame->MoveDown();
    else
        return false;
    return true;
}

std::vector<XB_SOFTKEY_TYPE> CUIRegionInput::GetDefaultSoftkeys() const
{
    switch (m_ePageInputType)
    {
    case INPUT_TYPE_IP:
        return {XB_SOFTKEY_EXIT, XB_SOFTKEY_DOT, XB_SOFTKEY_BACKSPACE, XB_SOFTKEY_SUBMIT};
    case INPUT_TYPE_STRING:
        return {XB_SOFTKEY_EXIT, XB_SOFTKEY_CHANGE_MODE, XB_SOFTKEY_BACKSPACE,
                XB_SOFTKEY_DOT,  XB_SOFTKEY_NEXT_SPACE,  XB_SOFTKEY_SUBMIT};
    case INPUT_TYPE_NUMBER:
        // The empty key holds the second place, so that backspace and submit stay third and
        // fourth, as for an IP address.
        return {XB_SOFTKEY_EXIT, XB_SOFTKEY_EMPTY, XB_SOFTKEY_BACKSPACE, XB_SOFTKEY_SUBMIT};
    default:
        return {XB_SOFTKEY_EXIT, XB_SOFTKEY_CHANGE_MODE, XB_SOFTKEY_BACKSPACE, XB_SOFTKEY_SUBMIT};
    }
}
