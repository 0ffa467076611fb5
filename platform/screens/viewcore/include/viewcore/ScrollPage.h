#pragma once

#include <QScrollArea>

/// A window on a widget that may be taller, with a scroll bar while it is.
class CScrollPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollPage(QWidget* pParent = nullptr);

    /// Takes the page over and shows its top, or with `bShowEnd` its end. The page is made at least `nMinHeight` high.
    /// An earlier page that is still inside is let go, not deleted.
    void SetChildPage(QWidget* pPage, int nMinHeight, bool bShowEnd);
    /// Makes the window as high as possible within `nHeight` without cutting through a line. The room is the lowest
    /// `nHeight` pixels of the parent: the scroll page keeps its place, and the part of it that lies above the room
    /// stays blank.
    void AutoResizeByHeight(int nHeight, int nLineSpacing);

    void SetSingleStep(int nPixels) { m_nSingleStep = nPixels; }
    /// Without it, or when it is more, a page step is the window's height.
    void SetPageStep(int nPixels) { m_nPageStep = nPixels; }
    /// Up and Down scroll by a line, Left and Right by a page. False for other keys.
    bool ProcessPhonekey(int iKey);

public slots:
    /// Brings a rectangle of the page into view.
    void OnChildPageFocusWgtChange(const QRect& rect);

private:
    /// The height of what is shown of the page.
    int WindowHeight() const;

    int m_nSingleStep;
    int m_nPageStep = 0;
    QWidget* m_pBarGap = nullptr; ///< above the scroll bar, as high as the blank above the window
};

/// The scroll page for running text.
class CPemraScrollPage : public CScrollPage
{
    Q_OBJECT

public:
    using CScrollPage::CScrollPage;
};
