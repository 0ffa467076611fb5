#include "EditField.h"

#include <QLineEdit>
#include <QTextEdit>

CEditField::CEditField(QObject* pObject)
    : m_pLine(qobject_cast<QLineEdit*>(pObject)), m_pText(qobject_cast<QTextEdit*>(pObject))
{
}

bool CEditField::IsWritable() const
{
    return m_pLine != nullptr ? !m_pLine->isReadOnly() : m_pText != nullptr && !m_pText->isReadOnly();
}

QString CEditField::GetText() const
{
    if (m_pLine != nullptr)
        return m_pLine->text();
    return m_pText != nullptr ? m_pText->toPlainText() : QString();
}

int CEditField::GetCursor() const
{
    return m_pLine != nullptr ? m_pLine->cursorPosition() : m_pText->textCursor().position();
}

void CEditField::Insert(const QString& strText)
{
    if (m_pLine != nullptr)
        m_pLine->insert(strText);
    else
        m_pText->insertPlainText(strText);
}

void CEditField::Backspace()
{
    if (m_pLine != nullptr)
        m_pLine->backspace();
    else
        m_pText->textCursor().deletePreviousChar();
}

void CEditField::ReplaceLast(const QString& strText)
{
    if (m_pLine != nullptr)
        m_pLine->cursorBackward(true);
    else
        m_pText->moveCursor(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    Insert(strText);
}
