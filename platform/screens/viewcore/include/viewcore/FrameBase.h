#pragma once

#include <QFrame>

class QScrollBar;

/// A window of ROWS_PER_PAGE rows on a longer list, one of which is current.
class CFrameBase : public QFrame
{
    Q_OBJECT

public:
    void SetRect(int x, int y, int nWidth, int nHeight);

    /// -1 while there are no rows.
    int GetCurrentIndex() const { return m_nCurrent; }
    /// Makes the nearest existing row current and scrolls to it; with `bToTop` it becomes the first one shown.
    void SetCurrentIndex(int nIndex, bool bToTop = false);
    /// Up and Down move the current row. False for other keys.
    bool ProcessPhonekey(int iKey);

signals:
    /// Sent by every `SetCurrentIndex` that ends on a row, since the rows themselves may be new.
    void CurrentIndexChanged(int nIndex);

protected:
    CFrameBase(QWidget* pParent, bool bWrapAround);

    virtual int GetRowCount() const = 0;
    /// Puts the rows from `GetFirstIndex` on into their `GetRowRect`.
    virtual void LayOutRows() = 0;
    /// The current row was touched.
    virtual void OnRowTouched() = 0;

    int GetFirstIndex() const { return m_nFirst; }
    int GetVisibleCount() const;
    QRect GetRowRect(int nIndex) const;

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void UpdateView();

    const bool m_bWrapAround;
    QScrollBar* m_pScrollBar;
    int m_nFirst = 0;
    int m_nCurrent = -1;
};
