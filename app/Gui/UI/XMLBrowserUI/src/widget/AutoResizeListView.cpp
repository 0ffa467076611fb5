/*
 * Stacks labels from top to bottom, one per record, and sets the frame's height to their sum. The
 * SetViewData overloads turn their input into LabDisplayData and end in FillFrom, which styles
 * labels already there and makes the rest. Two later passes work on the finished stack: one trims
 * it to a height, the other spreads it over pages.
 */
#include "AutoResizeListView.h"

#include "AutoResizeLab.h"
#include "TextFitting.h"
#include "ValueMappers.h"

#include <viewcore/WidgetStyle.h>

namespace
{

template <class Item>
std::vector<LabDisplayData> ToDisplayData(std::span<const Item> items)
{
    std::vector<LabDisplayData> vecRecords;
    for (const Item& item : items)
    {
        vecRecords.push_back(
            {TypeToFontPointSize(item.size), TypeToColor(item.color), TypeToAlignmentFlag(item.align), item.text, ""});
        // The path is read from a StatusItem alone; other records go without an icon.
        if constexpr (std::is_same_v<Item, StatusItem>)
            vecRecords.back().strIconPath = item.iconPath;
    }
    return vecRecords;
}

} // namespace

AutoResizeListView::AutoResizeListView(int nItemWidth, QWidget* pParent) : QFrame(pParent), m_nItemWidth(nItemWidth) {}

void AutoResizeListView::SetLabMinimumHeight(int nHeight)
{
    if (nHeight > 1)
        m_nLabMinimumHeight = nHeight;
}

void AutoResizeListView::SetItemFixWidth(int nWidth)
{
    if (nWidth < 1)
        return;

    m_nItemWidth = nWidth;
    for (AutoResizeLab* pLabel : m_vecLabels)
        pLabel->resize(nWidth, pLabel->height());
}

void AutoResizeListView::SetViewData(std::span<const LabDisplayData> records, bool bClear)
{
    // Surplus labels are deleted here, so no old row is left below the new ones.
    KeepLabels(bClear ? 0 : records.size());
    FillFrom(0, records);
}

void AutoResizeListView::SetViewData(std::span<const StatusItem> items, bool bClear)
{
    SetViewData(ToDisplayData(items), bClear);
}

void AutoResizeListView::SetViewData(std::span<const LineData> lines, bool bClear)
{
    SetViewData(ToDisplayData(lines), bClear);
}

void AutoResizeListView::AppendViewData(std::span<const LineData> lines)
{
    FillFrom(m_vecLabels.size(), ToDisplayData(lines));
}

void AutoResizeListView::KeepLabels(size_t uCount)
{
    for (; m_vecLabels.size() > uCount; m_vecLabels.pop_back())
        delete m_vecLabels.back();
}

void AutoResizeListView::FillFrom(size_t uFirst, std::span<const LabDisplayData> records)
{
    // Appending goes on at the frame's bottom, but an empty list starts at 0, whatever height the
    // frame has.
    int y = uFirst > 0 ? height() : 0;
    for (const LabDisplayData& record : records)
    {
        // The item width and row height go into a label as it is made; filling it again does not
        // pass them on.
        if (uFirst == m_vecLabels.size())
            m_vecLabels.push_back(new AutoResizeLab(m_nItemWidth, m_nRowHeight, this));

        AutoResizeLab& label = *m_vecLabels[uFirst++];
        SetLabStyle(record, label);
        label.move(0, y);
        label.show();
        y += label.height();
    }
    resize(width(), y);
}

void AutoResizeListView::SetLabStyle(const LabDisplayData& record, AutoResizeLab& label) const
{
    QFont font = label.font();
    font.setPointSize(record.nFontSize);
    label.setFont(font);
    label.setAlignment(record.alignment);
    label.setWordWrap(m_bWrap);
    SetWgtFontColor(&label, FONT_COLOR_LABEL, record.color);

    label.SetMinimumHeight(m_nLabMinimumHeight);
    label.SetDrawIcon(!record.strIconPath.empty());
    if (!record.strIconPath.empty())
        label.SetIconPath(record.strIconPath);
    // All that affects the layout comes before this call, which measures with it.
    label.SetLabText(toPageText(record.strText));
}

void AutoResizeListView::ShowThePartLabByHeight(int nHeight)
{
    int nTop = 0;
    for (AutoResizeLab* pLabel : m_vecLabels)
    {
        // With height 200 and rows of 28, seven rows fill 196, the eighth has 4 left, too little
        // for a line, and the ninth, at 224, is hidden.
        if (nTop > nHeight)
            pLabel->hide();
        else if (nTop + pLabel->height() > nHeight)
            pLabel->ResetSetTextByHeight(nHeight - nTop);
        nTop += pLabel->height();
    }
}

void AutoResizeListView::ResetLabPosByHeight(int nPageHeight)
{
    int nUsed = 0;
    int nShift = 0;
    for (AutoResizeLab* pLabel : m_vecLabels)
    {
        // On pages of 100, the first two of three labels of 40 stay at 0 and 40, and the third
        // moves from 80 to 100, past the 20 left over.
        if (nUsed + pLabel->height() > nPageHeight)
            nShift += nPageHeight - std::exchange(nUsed, 0);
        nUsed += pLabel->height();
        pLabel->move(pLabel->x(), pLabel->y() + nShift);
    }
    resize(width(), height() + nShift);
}
