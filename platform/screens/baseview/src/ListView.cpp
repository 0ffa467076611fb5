#include "ListView.h"

#include <pixcache/PxCache.h>
#include <skin/Colors.h>
#include <skin/TavixStyle.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ShownText.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

namespace
{

constexpr int ICON_SIZE = 28;

bool IsSameRow(const ListRow& a, const ListRow& b)
{
    return a.nId == b.nId && a.strId == b.strId && a.strText == b.strText;
}

} // namespace

CListView::CListView(QWidget* pParent) : CFrameBase(pParent, true)
{
    for (int nPlace = 0; nPlace < ROWS_PER_PAGE; ++nPlace)
    {
        auto* pFrame = new QWidget(this);
        const Place place{pFrame, new QLabel(pFrame), new CTextLabel(pFrame, FONT_NORMAL),
                          new CTextLabel(pFrame, FONT_SMALL, Qt::AlignRight), new QLabel(pFrame)};
        place.pIcon->setAlignment(Qt::AlignCenter);
        place.pDetail->SetColor(COLOR_TEXT_DIM);
        m_vecPlaces.push_back(place);
    }
}

void CListView::SetRows(std::vector<ListRow> vecRows)
{
    int nIndex = GetCurrentIndex();
    if (const ListRow* pCurrent = GetCurrentRow())
    {
        const auto isCurrent = [=](const ListRow& row) { return IsSameRow(row, *pCurrent); };
        const bool bInPlace = nIndex < static_cast<int>(vecRows.size()) && isCurrent(vecRows[nIndex]);
        const auto it = std::find_if(vecRows.begin(), vecRows.end(), isCurrent);
        if (!bInPlace && it != vecRows.end())
            nIndex = static_cast<int>(it - vecRows.begin());
    }
    m_vecRows = std::move(vecRows);
    SetCurrentIndex(nIndex);
}

const ListRow* CListView::GetCurrentRow() const
{
    return GetCurrentIndex() >= 0 ? &m_vecRows[GetCurrentIndex()] : nullptr;
}

void CListView::LayOutRows()
{
    for (int nPlace = 0; nPlace < ROWS_PER_PAGE; ++nPlace)
    {
        const Place& place = m_vecPlaces[nPlace];
        const int nIndex = GetFirstIndex() + nPlace;
        const bool bUsed = nPlace < GetVisibleCount() && nIndex < GetRowCount();
        place.pFrame->setGeometry(GetRowRect(nIndex).adjusted(PAGE_MARGIN, 0, -PAGE_MARGIN, 0));
        place.pFrame->setVisible(bUsed);
        if (bUsed)
            Fill(place, m_vecRows[nIndex]);
    }
}

void CListView::Fill(const Place& place, const ListRow& row)
{
    QRect room = place.pFrame->rect();
    const QPixmap icon = myPxCache::GetImage(toQString(row.strIcon), QSize(ICON_SIZE, ICON_SIZE));
    place.pIcon->setPixmap(icon);
    place.pIcon->setGeometry(0, 0, ICON_SIZE, ROW_HEIGHT);
    if (!row.strIcon.empty())
        room.setLeft(ICON_SIZE + PAGE_MARGIN);

    const bool bOn = row.eMark == ROW_MARK_ON;
    place.pMark->setPixmap(myPxCache::GetImage(bOn ? STYLE_IMAGE_RADIO_ON : STYLE_IMAGE_RADIO_OFF));
    place.pMark->setAccessibleName(bOn ? "On" : "");
    place.pMark->setGeometry(room.right() + 1 - ICON_SIZE, 0, ICON_SIZE, ROW_HEIGHT);
    place.pMark->setVisible(row.eMark != ROW_MARK_NONE);
    if (row.eMark != ROW_MARK_NONE)
        room.setRight(room.right() - ICON_SIZE - PAGE_MARGIN);

    // The detail gets what the text leaves, but at least half of the row if it needs that.
    // Rows are where names and numbers from outside are listed; none of the phone's own needs more than one line.
    place.pText->setText(toQString(ShownText(row.strText)));
    place.pDetail->setText(toQString(ShownText(row.strDetail)));
    const auto widthOf = [](const QLabel* pLabel) {
        return pLabel->text().isEmpty() ? 0 : pLabel->fontMetrics().horizontalAdvance(pLabel->text()) + PAGE_MARGIN;
    };
    const int nDetail =
        std::min(widthOf(place.pDetail), std::max(room.width() / 2, room.width() - widthOf(place.pText)));
    place.pText->setGeometry(room.adjusted(0, 0, -nDetail, 0));
    place.pDetail->setGeometry(room.adjusted(room.width() - nDetail + PAGE_MARGIN / 2, 0, 0, 0));
}
