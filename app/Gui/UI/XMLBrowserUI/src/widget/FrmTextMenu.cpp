/*
 * Breaks a list of entries into pages and shows one page at a time in a fixed set of line widgets.
 * SetData builds the entries, InitData works out how many go on each page, and UpdatePageData
 * fills the lines and stacks them. Keys that move go through SetFocusItem, which focuses and marks
 * a line, moves the scroll bar and reports the entry. The focus line is counted within the current
 * page, while a filled line keeps its entry's index in the whole list.
 */
#include "FrmTextMenu.h"

#include "TextFitting.h"
#include "TextMenuItem.h"
#include "ViewLog.h"

#include <protocol/PhoneKeys.h>
#include <viewcore/ShownText.h>

#include <QScrollBar>

#include <numeric>

namespace
{
constexpr int MENU_SCROLL_BAR_WIDTH = 14;
}

CFrmTextMenu::CFrmTextMenu(QWidget* pParent) : QFrame(pParent), m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    m_pScrollBar->setObjectName("QScrollBar");
    m_pScrollBar->setPageStep(1);
    for (int nLine = 0; nLine < LINE_COUNT; ++nLine)
    {
        m_arrLines[nLine] = new CTextMenuItem(this);
        connect(m_arrLines[nLine], &CTextMenuItem::Focused, this, [this, nLine] { MarkFocusItem(nLine); });
    }
}

void CFrmTextMenu::SetData(const XBTextMenuData& page)
{
    std::vector<TextMenuItemData> vecEntries;
    for (const MenuItem& item : page.items)
    {
        const bool bNumbered = page.attr.style == MENU_STYLE_NUMBERED;
        // The third entry "Open" is shown as "3.Open".
        const QString strNumber = bNumbered ? QString::number(vecEntries.size() + 1) + '.' : QString();
        vecEntries.push_back({page.attr.wrapList, strNumber + toPageText(item.prompt)});
    }
    SetEntries(std::move(vecEntries), page.attr.defaultIndex);
}

void CFrmTextMenu::SetData(const XBDirectoryData& page)
{
    std::vector<TextMenuItemData> vecEntries;
    // A directory entry names a party, as a caller's name does.
    for (const DirMenuItem& item : page.items)
        vecEntries.push_back({false, toPageText(ShownText(item.prompt))});
    SetEntries(std::move(vecEntries), page.attr.defaultIndex);
}

void CFrmTextMenu::SetEntries(std::vector<TextMenuItemData> vecEntries, int nDefaultIndex)
{
    m_vecEntries = std::move(vecEntries);
    // The page sizes have to be known before the default index can be turned into a page and a
    // line.
    InitData();

    const int nCount = static_cast<int>(m_vecEntries.size());
    m_nFocusLine = nDefaultIndex >= 0 && nDefaultIndex < nCount ? nDefaultIndex : 0;
    for (m_nPage = 0; m_nPage + 1 < PageCount() && m_nFocusLine >= m_vecPerPage[m_nPage]; ++m_nPage)
        m_nFocusLine -= m_vecPerPage[m_nPage];
    UpdatePageData();

    m_pScrollBar->setGeometry(width() - MENU_SCROLL_BAR_WIDTH, 0, MENU_SCROLL_BAR_WIDTH, height());
    m_pScrollBar->setRange(0, std::max(0, nCount - 1));
}

void CFrmTextMenu::InitData()
{
    CTextMenuItem measure(nullptr);
    std::vector<int> vecHeights;
    for (const TextMenuItemData& entry : m_vecEntries)
    {
        FillLine(measure, entry);
        vecHeights.push_back(measure.GetAutoResizeHeight());
    }

    // By height alone a page could be empty, or need more lines than there are.
    std::vector<int> vecByHeight;
    GetSumPage(height(), vecHeights, vecByHeight);
    m_vecPerPage.clear();
    for (const int nEntries : vecByHeight)
    {
        // A page of 10 becomes 8 and 2, and one of 0 is dropped.
        for (int nLeft = nEntries; nLeft > 0; nLeft -= LINE_COUNT)
            m_vecPerPage.push_back(std::min(nLeft, LINE_COUNT));
    }
}

/// Measuring and drawing go by the same width, or neighbouring entries would overlap.
void CFrmTextMenu::FillLine(CTextMenuItem& line, const TextMenuItemData& entry)
{
    line.SetLabLength(CTextMenuItem::WIDTH);
    line.SetTextWrap(entry.bWrap);
    line.SetTextContent(entry.strText);
}

int CFrmTextMenu::FirstEntryOf(int nPage) const
{
    return std::accumulate(m_vecPerPage.begin(), m_vecPerPage.begin() + nPage, 0);
}

void CFrmTextMenu::UpdatePageData()
{
    int y = 0;
    for (int nLine = 0; nLine < LINE_COUNT; ++nLine)
    {
        CTextMenuItem& line = *m_arrLines[nLine];
        line.ClearDisplay();
        if (nLine >= GetItemNumByPage(m_nPage))
        {
            // ClearDisplay shows the label, so the hiding comes after it.
            line.hide();
            continue;
        }

        line.SetItemIndex(FirstEntryOf(m_nPage) + nLine);
        FillLine(line, m_vecEntries[line.GetItemIndex()]);
        line.UpdateDiaplay();
        line.move(0, y);
        y += line.height();
    }
}

int CFrmTextMenu::GetCurrentIndex() const
{
    return m_arrLines[m_nFocusLine]->GetItemIndex();
}

void CFrmTextMenu::showEvent(QShowEvent*)
{
    // Showing the menu puts the focus back on the line last marked.
    SetFocusItem(m_nFocusLine);
}

void CFrmTextMenu::SetFocusItem(int nLine)
{
    if (nLine < 0 || nLine >= LINE_COUNT)
        nLine = 0;
    if (nLine >= GetItemNumByPage(m_nPage))
        return;

    m_arrLines[nLine]->setFocus(Qt::OtherFocusReason);
    // Marks the line without waiting for its Focused signal; the mark has to be in place before
    // the index is reported.
    MarkFocusItem(nLine);
    emit CurrentItemChange(GetCurrentIndex());
}

void CFrmTextMenu::MarkFocusItem(int nLine)
{
    // The old mark goes first, so that marking the same line again leaves it highlighted.
    m_arrLines[std::exchange(m_nFocusLine, nLine)]->SetHighlighted(false);
    m_arrLines[nLine]->SetHighlighted(true);
    m_pScrollBar->setValue(GetCurrentIndex());
}

void CFrmTextMenu::OnNextPage()
{
    XBUI_INFO("CFrmTextMenu::OnNextPage\n");
    TurnPage(1);
}

void CFrmTextMenu::OnLastPage()
{
    XBUI_INFO("CFrmTextMenu::OnLastPage\n");
    // Goes back one page, which from the first page leads to the last.
    TurnPage(-1);
}

void CFrmTextMenu::TurnPage(int nStep)
{
    if (PageCount() <= 1)
        return;

    // Adding the count keeps the sum from going negative: from page 0 of 3, a step of -1 gives 2.
    // The focus line is left for the caller to set.
    m_nPage = (m_nPage + nStep + PageCount()) % PageCount();
    UpdatePageData();
}

void CFrmTextMenu::MoveFocus(int nStep)
{
    int nLine = m_nFocusLine + nStep;
    if (nLine < 0)
    {
        OnLastPage();
        // Read after the turn, as the count is that of the new page.
        nLine = GetItemNumByPage(m_nPage) - 1;
    }
    else if (nLine >= GetItemNumByPage(m_nPage))
    {
        OnNextPage();
        nLine = 0;
    }
    SetFocusItem(nLine);
}

bool CFrmTextMenu::OnKey(int iKey)
{
    switch (iKey)
    {
    case PHONE_KEY_OK:
        emit ClickItem(GetCurrentIndex());
        return true;
    case PHONE_KEY_UP:
    case PHONE_KEY_DOWN:
        MoveFocus(iKey == PHONE_KEY_UP ? -1 : 1);
        return true;
    case PHONE_KEY_LEFT:
        OnLastPage();
        SetFocusItem(0);
        return true;
    case PHONE_KEY_RIGHT:
        OnNextPage();
        SetFocusItem(0);
        return true;
    default:
        // On a page of 3 lines, the keys 1 to 3 are taken and 4 is refused.
        if (iKey <= PHONE_KEY_0 || iKey > PHONE_KEY_0 + GetItemNumByPage(m_nPage))
            return false;
        SetFocusItem(iKey - PHONE_KEY_0 - 1);
        return true;
    }
}
