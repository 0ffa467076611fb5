#pragma once

#include <pushpages/PageData.h>

#include <QFrame>

#include <array>

class CTextMenuItem;
class QScrollBar;

/// A list that is shown a page at a time. Up and Down move through it and Left and Right turn its pages, all round and
/// round; a digit goes to that line of the page.
class CFrmTextMenu : public QFrame
{
    Q_OBJECT

public:
    explicit CFrmTextMenu(QWidget* pParent);

    /// Breaks the entries into pages of the frame's height, so that comes first.
    void SetData(const XBTextMenuData& page);
    void SetData(const XBDirectoryData& page);

    /// The focused entry's position in the whole list.
    int GetCurrentIndex() const;
    /// False for a key that the list has no use for.
    bool OnKey(int iKey);
    /// Focuses a line of the page shown, where there is one; a number that is no line stands for the first.
    void SetFocusItem(int nLine);

signals:
    void ClickItem(int iIndex);
    void CurrentItemChange(int iIndex);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    static constexpr int LINE_COUNT = 8;

    struct TextMenuItemData
    {
        bool bWrap;
        QString strText;
    };

    void SetEntries(std::vector<TextMenuItemData> vecEntries, int nDefaultIndex);
    void InitData();
    static void FillLine(CTextMenuItem& line, const TextMenuItemData& entry);
    void UpdatePageData();
    void OnNextPage();
    void OnLastPage();
    void TurnPage(int nStep);
    void MoveFocus(int nStep);
    void MarkFocusItem(int nLine);

    int PageCount() const { return static_cast<int>(m_vecPerPage.size()); }
    int GetItemNumByPage(int nPage) const { return nPage < PageCount() ? m_vecPerPage[nPage] : 0; }
    int FirstEntryOf(int nPage) const;

    std::array<CTextMenuItem*, LINE_COUNT> m_arrLines{};
    QScrollBar* const m_pScrollBar;
    std::vector<TextMenuItemData> m_vecEntries;
    std::vector<int> m_vecPerPage; ///< each from 1 to LINE_COUNT
    int m_nPage = 0;               ///< counted from 0, like the line
    int m_nFocusLine = 0;
};
