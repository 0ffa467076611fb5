#include <viewcore/FrameSetting.h>

#include <protocol/PhoneKeys.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <QComboBox>
#include <QFocusEvent>

namespace
{

constexpr int CAPTION_WIDTH = 195;
constexpr int FIELD_INSET = 4;

void AdoptWidget(QWidget* pWidget, QWidget* pFrame, const QString& strCaption)
{
    if (pWidget->parentWidget() != pFrame)
        pWidget->setParent(pFrame);
    pWidget->setAccessibleName(strCaption);
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
    {
        pLabel->setTextFormat(Qt::PlainText);
        setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, pLabel);
    }
}

} // namespace

CFrameSetting::CFrameSetting(QWidget* pParent, bool bNumbered, bool bWrapAround)
    : CFrameBase(pParent, bWrapAround), m_bNumbered(bNumbered)
{
    for (int nPlace = 0; nPlace < ROWS_PER_PAGE; ++nPlace)
        m_vecCaptions.push_back(new CTextLabel(this, FONT_NORMAL));
    connect(this, &CFrameBase::CurrentIndexChanged, this, &CFrameSetting::FocusCurrentRow);
}

void CFrameSetting::ClearContent(bool bHide)
{
    for (const Row& row : std::exchange(m_vecRows, {}))
    {
        if (bHide && row.pWidget != nullptr && row.pWidget->parentWidget() == this)
            row.pWidget->hide();
    }
}

void CFrameSetting::SetContent(const QVector<QWidgetPair>* pRows, bool bKeepIndex, bool bTakeFocus)
{
    ClearContent(true);
    for (const QWidgetPair& pair : pRows != nullptr ? *pRows : QVector<QWidgetPair>())
    {
        QString strCaption = pair.strNote.isEmpty() ? pair.strLabel : pair.strLabel + " (" + pair.strNote + ")";
        if (m_bNumbered)
            strCaption.prepend(QString::number(m_vecRows.size() + 1) + ". ");
        if (pair.pWidget != nullptr)
            AdoptWidget(pair.pWidget, this, pair.strLabel);
        m_vecRows.push_back({strCaption, pair.pWidget});
    }

    m_bTakeFocus = bTakeFocus;
    SetCurrentIndex(bKeepIndex ? GetCurrentIndex() : 0);
    m_bTakeFocus = true;
}

QWidget* CFrameSetting::GetCurrentWidget() const
{
    const int nIndex = GetCurrentIndex();
    return nIndex >= 0 && nIndex < GetRowCount() ? m_vecRows[nIndex].pWidget.data() : nullptr;
}

bool CFrameSetting::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(pEvent)->reason() == Qt::MouseFocusReason)
    {
        for (int nIndex = 0; nIndex < GetRowCount(); ++nIndex)
        {
            if (m_vecRows[nIndex].pWidget == pWatched)
                SetCurrentIndex(nIndex);
        }
    }

    const int iKey = GetPressedKey(pEvent);
    if (iKey == PHONE_KEY_LEFT || iKey == PHONE_KEY_RIGHT)
        return StepSelector(iKey == PHONE_KEY_LEFT ? -1 : 1);
    return ProcessPhonekey(iKey);
}

void CFrameSetting::LayOutRows()
{
    for (CTextLabel* pCaption : m_vecCaptions)
        pCaption->hide();

    for (int nIndex = 0; nIndex < GetRowCount(); ++nIndex)
    {
        const int nPlace = nIndex - GetFirstIndex();
        const bool bShown = nPlace >= 0 && nPlace < GetVisibleCount();
        const QRect rect = GetRowRect(nIndex).adjusted(PAGE_MARGIN, FIELD_INSET, -PAGE_MARGIN, -FIELD_INSET);
        if (bShown)
        {
            m_vecCaptions[nPlace]->setText(m_vecRows[nIndex].strCaption);
            m_vecCaptions[nPlace]->setGeometry(rect.x(), rect.y(), CAPTION_WIDTH - FIELD_INSET, rect.height());
            m_vecCaptions[nPlace]->show();
        }

        QWidget* pWidget = m_vecRows[nIndex].pWidget;
        if (pWidget != nullptr && pWidget->parentWidget() == this)
        {
            pWidget->setGeometry(rect.adjusted(CAPTION_WIDTH, 0, 0, 0));
            pWidget->setVisible(bShown);
        }
    }
}

void CFrameSetting::OnRowTouched()
{
    StepSelector(1);
}

void CFrameSetting::showEvent(QShowEvent*)
{
    FocusCurrentRow();
}

void CFrameSetting::FocusCurrentRow()
{
    // A frame that is not on the screen must not take the focus from the one that is.
    if (!m_bTakeFocus || !isVisible())
        return;

    QWidget* pWidget = GetCurrentWidget();
    (pWidget != nullptr && pWidget->isEnabled() ? pWidget : this)->setFocus();
}

bool CFrameSetting::StepSelector(int nSteps)
{
    auto* pComboBox = qobject_cast<QComboBox*>(GetCurrentWidget());
    if (pComboBox == nullptr || !pComboBox->isEnabled())
        return false;

    StepComboBox(pComboBox, nSteps);
    return true;
}
