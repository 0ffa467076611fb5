/*
 * Turns a list of notifications into list rows and shows as many as the region's height allows.
 */
#include "UIRegionTextStatus.h"

#include "widget/AutoResizeListView.h"

#include <ZVSTL/ZVList.h>
#include <idleview/CustomNotify.h>

namespace
{
constexpr int STATUS_LINE_MIN_HEIGHT = 28;
/// Its place until the owner gives it one; the lines are laid out to the place it has when they come.
constexpr QRect STATUS_FIRST_PLACE{0, 0, 360, 200};
} // namespace

CUIRegionTextStatus::CUIRegionTextStatus() : m_pListView(new AutoResizeListView(0, this))
{
    setGeometry(STATUS_FIRST_PLACE);
    // A long message is cut to one line with dots, and row height 0 leaves the rows to their text
    // and the minimum height.
    m_pListView->SetWrapWord(false);
    m_pListView->SetRowHeight(0);
    m_pListView->SetLabMinimumHeight(STATUS_LINE_MIN_HEIGHT);
}

void CUIRegionTextStatus::Update(void* pPageData)
{
    if (pPageData == nullptr)
        return;

    std::vector<StatusItem> vecItems;
    for (const CustomNotify& line : *static_cast<const ZVList<CustomNotify>*>(pPageData))
    {
        vecItems.push_back({static_cast<X_FONT_TYPE>(line.size), static_cast<TEXT_FONT_ALIGN>(line.align),
                            static_cast<TEXT_FONT_COLOR>(line.color), line.account, line.text, line.iconPath, ""});
    }

    // The order counts: the rows are made at the item width, and the trimming goes by the heights
    // they get from their text.
    m_pListView->setGeometry(rect());
    m_pListView->SetItemFixWidth(width());
    m_pListView->SetViewData(vecItems, true);
    m_pListView->ShowThePartLabByHeight(height());
}
