#include <viewcore/BaseSubPage.h>

CDlgBaseSubPage::CDlgBaseSubPage(QWidget* pParent) : CBaseDialog(pParent), m_pFrameList(new CFrameSetting(this))
{
    hide();
}

void CDlgBaseSubPage::AddWidget(const QVector<QWidgetPair>& vecRows, bool bKeepIndex, bool bTakeFocus)
{
    m_pFrameList->SetContent(&vecRows, bKeepIndex, bTakeFocus);
}

bool CDlgBaseSubPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bForFrame = GetPressedKey(pEvent) != 0 || (pEvent != nullptr && pEvent->type() == QEvent::FocusIn);
    return bForFrame && pWatched != nullptr && m_pFrameList->eventFilter(pWatched, pEvent);
}

void CDlgBaseSubPage::resizeEvent(QResizeEvent*)
{
    m_pFrameList->SetRect(0, 0, width(), height());
}
