/*
 * Lays out a page of styled lines as a fixed header, a fixed footer and a scrolling body. Update
 * sizes the two bands first and gives the body what is left. The body lines are copied and turned
 * into labels in batches, first on filling and then whenever the scroll bar moves.
 */
#include "DlgFormattedTextScreen.h"

#include "widget/AutoResizeListView.h"

#include <protocol/PhoneKeys.h>
#include <viewcore/ScrollPage.h>

#include <QScrollBar>

namespace
{

constexpr int BAND_LINE_WIDTH = 358;
constexpr int BODY_LINE_WIDTH = 328;
constexpr int BODY_VIEW_WIDTH = 338;
constexpr int BODY_SCROLL_STEP = 30;
constexpr size_t MAX_HEADER_LINES = 2;
constexpr size_t MAX_FOOTER_LINES = 1;
constexpr size_t BODY_LINES_AT_A_TIME = 100;

std::span<const LineData> FirstLines(std::span<const LineData> lines, size_t uCount)
{
    return lines.first(std::min(uCount, lines.size()));
}

} // namespace

CDlgFormattedTextScreen::CDlgFormattedTextScreen()
    : m_pHeader(new AutoResizeListView(BAND_LINE_WIDTH, this)),
      m_pFooter(new AutoResizeListView(BAND_LINE_WIDTH, this)), m_pBody(new AutoResizeListView(BODY_LINE_WIDTH, this)),
      m_pScrollPage(new CPemraScrollPage(this))
{
    m_pBody->resize(BODY_VIEW_WIDTH, 0);
    m_pScrollPage->SetChildPage(m_pBody, 0, false);
    connect(m_pScrollPage->verticalScrollBar(), &QScrollBar::valueChanged, this, &CDlgFormattedTextScreen::ExtendBody);
}

void CDlgFormattedTextScreen::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    const auto& page = *static_cast<const XBFormattedTextData*>(pPageData);
    // The list sets its own height from its lines, so that height is read back only after
    // SetViewData. With a region 200 high, a header of 40 and a footer of 20, the footer starts at
    // 180 and the body gets 140 from 40 down. Bands that meet or overlap leave the body a height
    // of 0.
    m_pHeader->SetViewData(FirstLines(page.header, MAX_HEADER_LINES), true);
    m_pHeader->setGeometry(0, 0, width(), m_pHeader->height());
    m_pFooter->SetViewData(FirstLines(page.footer, MAX_FOOTER_LINES), true);
    m_pFooter->setGeometry(0, height() - m_pFooter->height(), width(), m_pFooter->height());

    m_pScrollPage->setGeometry(0, m_pHeader->height(), width(), std::max(0, m_pFooter->y() - m_pHeader->height()));
    m_pScrollPage->SetSingleStep(BODY_SCROLL_STEP);
    m_pScrollPage->SetPageStep(m_pScrollPage->height());
    // Must be set before ExtendBody, which takes its lines from here, also on later scrolling.
    m_vecBodyLines = page.body;
    ExtendBody(0);

    SetPageAttr(page.attr, page.softkeys);
}

void CDlgFormattedTextScreen::ExtendBody(int nScrolledBy)
{
    // Enough for the view and for the page after it.
    const int nNeeded = std::min(nScrolledBy + 2 * height(), QWIDGETSIZE_MAX);
    // The label count is also the index of the next line to add. The loop ends when the body is
    // high enough or the lines run out, so lines that add no height cannot keep it going. With 250
    // lines the batches are 100, 100 and 50.
    while (m_pBody->height() < nNeeded && m_pBody->GetLabelCount() < m_vecBodyLines.size())
    {
        const auto rest = std::span(m_vecBodyLines).subspan(m_pBody->GetLabelCount());
        m_pBody->AppendViewData(FirstLines(rest, BODY_LINES_AT_A_TIME));
    }
}

bool CDlgFormattedTextScreen::OnRegionKey(int iKey)
{
    // OK submits the page. For other keys the scroll page's answer is returned, so one it does not
    // use stays free for others.
    if (iKey != PHONE_KEY_OK)
        return m_pScrollPage->ProcessPhonekey(iKey);

    emit RegionAction(REGION_ITEM_CHOSEN);
    return true;
}
