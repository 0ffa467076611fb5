/*
 * Declares the bar across the top of the screen, with its title and note.
 */
#pragma once

#include <QWidget>

class CTextLabel;

class CTitleBar : public QWidget
{
public:
    explicit CTitleBar(QWidget* pParent);

    void SetTexts(const QString& strTitle, const QString& strNote);

private:
    CTextLabel* const m_pTitle;
    CTextLabel* const m_pNote;
};
