#pragma once

#include <baseview/ListPage.h>
#include <viewcore/FrameBase.h>

class CTextLabel;
class QLabel;

/// Draws the rows of a list. It has widgets for one screenful only, however long the list is.
class CListView : public CFrameBase
{
    Q_OBJECT

public:
    explicit CListView(QWidget* pParent);

    /// The row that was current stays so if it is still there; otherwise its place does.
    void SetRows(std::vector<ListRow> vecRows);
    const ListRow* GetCurrentRow() const;
    int GetRowCount() const override { return static_cast<int>(m_vecRows.size()); }
    void TurnScreens(int nScreens) { SetCurrentIndex(GetCurrentIndex() + nScreens * GetVisibleCount()); }

signals:
    void CurrentRowTouched();

protected:
    void LayOutRows() override;
    void OnRowTouched() override { emit CurrentRowTouched(); }

private:
    struct Place
    {
        QWidget* pFrame;
        QLabel* pIcon;
        CTextLabel* pText;
        CTextLabel* pDetail;
        QLabel* pMark;
    };

    static void Fill(const Place& place, const ListRow& row);

    std::vector<ListRow> m_vecRows;
    std::vector<Place> m_vecPlaces;
};
