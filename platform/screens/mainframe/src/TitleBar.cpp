/*
 * Places a bold title on the left and a note on the right of the top bar, dividing the width anew
 * whenever the texts change.
 */
#include "TitleBar.h"

#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

CTitleBar::CTitleBar(QWidget* pParent)
    : QWidget(pParent), m_pTitle(new CTextLabel(this, FONT_LARGE)),
      m_pNote(new CTextLabel(this, FONT_NORMAL, Qt::AlignRight))
{
    setGeometry(0, 0, SCREEN_WIDTH, TITLE_HEIGHT);
    SetWgtBackground(this, COLOR_BAR);
    m_pTitle->SetBold();
    m_pTitle->SetColor(COLOR_TEXT_INVERSE);
    m_pNote->SetColor(COLOR_RULE);
}

void CTitleBar::SetTexts(const QString& strTitle, const QString& strNote)
{
    m_pTitle->setText(strTitle);
    m_pNote->setText(strNote);

    // The note takes the width of its text plus a margin, but never more than half the bar. The
    // title gets what remains and ends where the note begins.
    const int nNoteWidth = std::min(m_pNote->fontMetrics().horizontalAdvance(strNote) + PAGE_MARGIN, width() / 2);
    const int nNoteLeft = width() - PAGE_MARGIN - nNoteWidth;
    m_pTitle->setGeometry(PAGE_MARGIN, 0, nNoteLeft - PAGE_MARGIN, height());
    m_pNote->setGeometry(nNoteLeft, 0, nNoteWidth, height());
}
