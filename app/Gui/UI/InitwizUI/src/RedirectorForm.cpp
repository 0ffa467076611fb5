/*
 * Builds a form with a user name and a password row and hands out both texts trimmed. Its event
 * filter first lets CFrameSetting move between the rows, then looks after the selection in the
 * current field.
 */
#include "RedirectorForm.h"

#include "ZeroFields.h"

#include <ime/Ime.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/WidgetStyle.h>

CRedirectorForm::CRedirectorForm(QWidget* pParent)
    : CFrameSetting(pParent), m_pUserName(NewEdit(this, IME_DIAL_FIRST, EDIT_TYPE_ANY)),
      m_pPassword(NewPasswordEdit(this, IME_LETTERS_FIRST))
{
    const QVector<QWidgetPair> vecRows = {{Translate("User Name"), m_pUserName}, {Translate("Password"), m_pPassword}};
    SetContent(&vecRows, false, false);
}

void CRedirectorForm::Clear()
{
    m_pUserName->clear();
    m_pPassword->clear();
    SetCurrentIndex(0);
}

std::string CRedirectorForm::GetUserName() const
{
    return TrimmedText(m_pUserName);
}

std::string CRedirectorForm::GetPassword() const
{
    return TrimmedText(m_pPassword);
}

bool CRedirectorForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bMoved = CFrameSetting::eventFilter(pWatched, pEvent);
    // The cast relies on both rows being QLineEdits; a row of another kind would break it.
    auto* pEdit = static_cast<QLineEdit*>(GetCurrentWidget());
    if (bMoved)
    {
        // Typing now replaces the text; Left or Right keeps it. Up and Down go on, as the other keys do.
        pEdit->selectAll();
        return false;
    }

    const int iKey = GetPressedKey(pEvent);
    if (!pEdit->hasSelectedText() || (iKey != PHONE_KEY_LEFT && iKey != PHONE_KEY_RIGHT))
        return false;

    // Setting the cursor drops the selection: for "admin", Left gives position 0 and Right 5.
    // Returning true keeps the key from the field, which would otherwise handle it too.
    pEdit->setCursorPosition(iKey == PHONE_KEY_LEFT ? 0 : static_cast<int>(pEdit->text().size()));
    return true;
}
