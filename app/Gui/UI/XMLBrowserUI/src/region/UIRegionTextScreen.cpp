/*
 * Shows a title with a longer text below it, using labels and a scroll page taken from the widget
 * pool. Update lays out the title, fits the scroll page under it and then sets the text; OK
 * reports the item as chosen, while other keys go to the scroll page. The destructor detaches the
 * body before handing it back to the pool.
 */
#include "UIRegionTextScreen.h"

#include "widget/AutoResizeLab.h"
#include "widget/TextFitting.h"
#include "widget/XMLWidgetPool.h"

#include <protocol/PhoneKeys.h>
#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ScrollPage.h>
#include <viewcore/WidgetStyle.h>

CUIRegionTextScreen::CUIRegionTextScreen()
    : m_pTitle(BorrowLabel({SCREEN_WIDTH, 1}, Qt::AlignHCenter)),
      m_pScrollPage(CXMLWidgetPool::GetInstance()->GetWidgetFromPool<CPemraScrollPage>(this)),
      m_pBody(BorrowLabel({SCREEN_WIDTH - 2 * PAGE_MARGIN, PAGE_HEIGHT}, Qt::AlignTop))
{
    // Under a low title the window would otherwise reach past the region, and hide the text's last line there.
    m_pScrollPage->setMaximumHeight(PAGE_HEIGHT);
    m_pScrollPage->setGeometry(RECT_PAGE);
    m_pScrollPage->SetChildPage(m_pBody, PAGE_HEIGHT, false);
    m_pScrollPage->show();
}

CUIRegionTextScreen::~CUIRegionTextScreen()
{
    // The base gives the widgets back, and each must be on its own by then.
    m_pScrollPage->SetChildPage(nullptr, 0, false);
    // The title and the scroll page are left to the base.
    CXMLWidgetPool::GetInstance()->PutWidget(m_pBody);
}

AutoResizeLab* CUIRegionTextScreen::BorrowLabel(const QSize& leastSize, Qt::Alignment alignment)
{
    auto* pLabel = CXMLWidgetPool::GetInstance()->GetWidgetFromPool<AutoResizeLab>(this);
    // What the page relies on is set here, whatever state the pool's label is in. Both sizes must
    // be above 0, as the label ignores others.
    pLabel->SetFixWidth(leastSize.width());
    pLabel->SetMinimumHeight(leastSize.height());
    pLabel->setGeometry({QPoint(), leastSize});
    pLabel->setAlignment(alignment);
    pLabel->setWordWrap(true);
    SetWgtFontColor(pLabel, FONT_COLOR_LABEL, THEME_COLOR);
    pLabel->show();
    return pLabel;
}

void CUIRegionTextScreen::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBTextScreenData*>(pPageData);
    m_pTitle->setWordWrap(page.attr.titleWrap);
    m_pTitle->SetTitleText(toPageText(page.attr.title));

    m_pScrollPage->AutoResizeByHeight(height() - m_pTitle->height(), m_pBody->FontlineSpacing());
    // One step is one line of the body's font, and a page step is the window's height, which is
    // known only after the resize above.
    m_pScrollPage->SetSingleStep(m_pBody->FontlineSpacing());
    m_pScrollPage->SetPageStep(m_pScrollPage->height());
    m_pBody->SetLabText(toPageText(page.text));
    SetPageAttr(page.attr, page.softkeys);
}

bool CUIRegionTextScreen::OnRegionKey(int iKey)
{
    if (iKey != PHONE_KEY_OK)
        return m_pScrollPage->ProcessPhonekey(iKey);

    emit RegionAction(REGION_ITEM_CHOSEN);
    return true;
}
