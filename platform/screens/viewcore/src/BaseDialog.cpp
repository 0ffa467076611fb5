#include <viewcore/BaseDialog.h>

#include <protocol/PhoneKeys.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QKeyEvent>

CBaseDialog::CBaseDialog(QWidget* pParent) : QDialog(pParent)
{
    setWindowFlags(Qt::Widget);
    resize(RECT_PAGE.size());
}

QWidget* CBaseDialog::GetKeyWidget()
{
    QWidget* pFocus = focusWidget();
    return isChildOf(pFocus, this) && pFocus->isVisibleTo(this) && pFocus->isEnabled() ? pFocus : this;
}

void CBaseDialog::setVisible(bool bVisible)
{
    QWidget::setVisible(bVisible);
}

void CBaseDialog::InitSoftKeyData()
{
    m_vecSoftKey.assign(SOFTKEY_COUNT, CSoftKeyBarData());
}

void CBaseDialog::SetSoftKey(size_t uIndex, const char* pszTitle, const std::string& strAction)
{
    if (uIndex >= m_vecSoftKey.size())
        m_vecSoftKey.resize(uIndex + 1);
    m_vecSoftKey[uIndex] = CSoftKeyBarData(Translate(pszTitle), strAction);
}

void CBaseDialog::keyPressEvent(QKeyEvent* pEvent)
{
    pEvent->ignore();
}

int GetPressedKey(const QEvent* pEvent)
{
    return pEvent != nullptr && pEvent->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(pEvent)->key() : 0;
}

bool IsDialPadKey(int iKey)
{
    return (iKey >= PHONE_KEY_0 && iKey <= PHONE_KEY_9) || iKey == PHONE_KEY_STAR || iKey == PHONE_KEY_POUND;
}

bool isChildOf(const QObject* pObject, const QObject* pAncestor)
{
    while (pObject != nullptr && pObject != pAncestor)
        pObject = pObject->parent();
    return pObject != nullptr;
}
