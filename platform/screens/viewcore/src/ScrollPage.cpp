#include <viewcore/ScrollPage.h>

#include <protocol/PhoneKeys.h>
#include <viewcore/ScreenLayout.h>

#include <QScrollBar>

CScrollPage::CScrollPage(QWidget* pParent) : QScrollArea(pParent), m_nSingleStep(ROW_HEIGHT)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CScrollPage::SetChildPage(QWidget* pPage, int nMinHeight, bool bShowEnd)
{
    if (widget() != nullptr && widget()->parent() == viewport())
        takeWidget();
    if (pPage == nullptr)
        return;

    // setWidget() would delete an earlier page that has since moved to another parent, or refuse this one.
    if (QWidget* pMoved = widget())
    {
        QWidget* pNewParent = pMoved->parentWidget();
        const bool bShown = !pMoved->isHidden();
        takeWidget()->setParent(pNewParent);
        pMoved->setVisible(bShown && pNewParent != nullptr);
    }

    pPage->resize(pPage->width(), std::max(pPage->height(), nMinHeight));
    setWidget(pPage);
    verticalScrollBar()->setValue(bShowEnd ? verticalScrollBar()->maximum() : 0);
}

void CScrollPage::AutoResizeByHeight(int nHeight, int nLineSpacing)
{
    // What stands above the room, a title of several lines, would otherwise lie over the window's first lines.
    const int nRoomBottom = parentWidget() != nullptr ? parentWidget()->height() : y() + nHeight;
    const int nAbove = std::max(0, nRoomBottom - nHeight - y());
    setViewportMargins(0, nAbove, 0, 0);
    // The scroll bar would still begin at the top, beside what stands above: a blank of the same height goes first.
    if (m_pBarGap == nullptr)
    {
        m_pBarGap = new QWidget;
        addScrollBarWidget(m_pBarGap, Qt::AlignTop);
    }
    m_pBarGap->setFixedHeight(nAbove);
    m_pBarGap->setVisible(nAbove > 0);

    const bool bWholeLines = nLineSpacing > 0 && nHeight >= nLineSpacing;
    const int nWindow = std::max(0, bWholeLines ? nHeight - nHeight % nLineSpacing : nHeight);
    resize(width(), nAbove + std::min(nWindow, nRoomBottom - y() - nAbove));
}

int CScrollPage::WindowHeight() const
{
    return height() - viewportMargins().top();
}

bool CScrollPage::ProcessPhonekey(int iKey)
{
    const bool bByLine = iKey == PHONE_KEY_UP || iKey == PHONE_KEY_DOWN;
    if (!bByLine && iKey != PHONE_KEY_LEFT && iKey != PHONE_KEY_RIGHT)
        return false;

    const int nPageStep = m_nPageStep > 0 ? std::min(m_nPageStep, WindowHeight()) : WindowHeight();
    const int nStep = bByLine ? m_nSingleStep : nPageStep;
    const bool bBack = iKey == PHONE_KEY_UP || iKey == PHONE_KEY_LEFT;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + (bBack ? -nStep : nStep));
    return true;
}

void CScrollPage::OnChildPageFocusWgtChange(const QRect& rect)
{
    QScrollBar* pBar = verticalScrollBar();
    const int nLowest = std::max(pBar->value(), rect.bottom() + 1 - viewport()->height());
    pBar->setValue(std::min(nLowest, rect.top()));
}
