#pragma once

#include <QString>

class QLineEdit;
class QObject;
class QTextEdit;

/// The two kinds of field behind one set of operations.
class CEditField
{
public:
    explicit CEditField(QObject* pObject);

    bool IsWritable() const;
    QString GetText() const;
    int GetCursor() const;
    void Insert(const QString& strText);
    void Backspace();
    /// Swaps the character before the cursor in one change, so that listeners never see the text without it.
    void ReplaceLast(const QString& strText);

private:
    QLineEdit* m_pLine;
    QTextEdit* m_pText;
};
