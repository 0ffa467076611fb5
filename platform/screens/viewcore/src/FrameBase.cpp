#include <viewcore/FrameBase.h>

#include <pixcache/PxCache.h>
#include <protocol/PhoneKeys.h>
#include <skin/TavixStyle.h>
#include <viewcore/ScreenLayout.h>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CFrameBase::CFrameBase(QWidget* pParent, bool bWrapAround)
    : QFrame(pParent), m_bWrapAround(bWrapAround), m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    resize(RECT_PAGE.size());
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::actionTriggered, this,
            [this] { SetCurrentIndex(m_pScrollBar->sliderPosition(), true); });
}

void CFrameBase::SetRect(int x, int y, int nWidth, int nHeight)
{
    setGeometry(x, y, nWidth, nHeight);
    UpdateView();
}

void CFrameBase::SetCurrentIndex(int nIndex, bool bToTop)
{
    m_nCurrent = std::min(std::max(nIndex, 0), GetRowCount() - 1);
    if (bToTop)
        m_nFirst = m_nCurrent;
    UpdateView();
    if (m_nCurrent >= 0)
        emit CurrentIndexChanged(m_nCurrent);
}

bool CFrameBase::ProcessPhonekey(int iKey)
{
    if (iKey != PHONE_KEY_UP && iKey != PHONE_KEY_DOWN)
        return false;

    const int nCount = GetRowCount();
    const int nNext = m_nCurrent + (iKey == PHONE_KEY_UP ? -1 : 1);
    SetCurrentIndex(m_bWrapAround && nCount > 0 ? (nNext + nCount) % nCount : nNext);
    return true;
}

int CFrameBase::GetVisibleCount() const
{
    return std::clamp(height() / ROW_HEIGHT, 1, ROWS_PER_PAGE);
}

QRect CFrameBase::GetRowRect(int nIndex) const
{
    const int nBarWidth = m_pScrollBar->isHidden() ? 0 : SCROLL_BAR_WIDTH;
    return QRect(0, (nIndex - m_nFirst) * ROW_HEIGHT, width() - nBarWidth, ROW_HEIGHT);
}

void CFrameBase::UpdateView()
{
    const int nVisible = GetVisibleCount();
    const int nLastFirst = std::max(0, GetRowCount() - nVisible);
    m_nFirst = std::clamp(std::clamp(m_nFirst, m_nCurrent - nVisible + 1, m_nCurrent), 0, nLastFirst);

    m_pScrollBar->setGeometry(width() - SCROLL_BAR_WIDTH, 0, SCROLL_BAR_WIDTH, height());
    m_pScrollBar->setRange(0, nLastFirst);
    m_pScrollBar->setPageStep(nVisible);
    m_pScrollBar->setValue(m_nFirst);
    m_pScrollBar->setVisible(nLastFirst > 0);

    LayOutRows();
    update();
}

void CFrameBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int nEnd = std::min(GetRowCount(), m_nFirst + GetVisibleCount());
    for (int nIndex = m_nFirst; nIndex < nEnd; ++nIndex)
    {
        const STYLE_IMAGE eImage = nIndex == m_nCurrent ? STYLE_IMAGE_OPTION_SELECTED : STYLE_IMAGE_OPTION;
        painter.drawPixmap(GetRowRect(nIndex), myPxCache::GetImage(eImage));
    }
}

void CFrameBase::resizeEvent(QResizeEvent*)
{
    UpdateView();
}

void CFrameBase::mousePressEvent(QMouseEvent* pEvent)
{
    const int nIndex = m_nFirst + pEvent->position().toPoint().y() / ROW_HEIGHT;
    if (nIndex == m_nCurrent)
        OnRowTouched();
    else if (nIndex < GetRowCount())
        SetCurrentIndex(nIndex);
}
