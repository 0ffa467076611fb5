/*
 * Shared helpers that give widgets their fonts, colours and input behaviour, and translate text
 * through the language helper. Colours are set through the widget's palette and fonts through a
 * changed copy of its font, so each call leaves the other properties as they were. The line edit
 * and combo box styles are built from these smaller helpers.
 */
#include <viewcore/WidgetStyle.h>

#include <skin/Colors.h>
#include <viewcore/LanguageHelper.h>
#include <viewcore/ScreenLayout.h>

#include <QComboBox>
#include <QLineEdit>

namespace
{

constexpr int EDIT_PADDING = 3;

void SetPaletteColor(QWidget* pWidget, QPalette::ColorRole eRole, const QColor& color)
{
    QPalette palette = pWidget->palette();
    palette.setColor(eRole, color);
    pWidget->setPalette(palette);
}

} // namespace

QString Translate(const std::string& strText)
{
    return GetLanguageHelper()->TranslateText(strText.c_str());
}

void setFontStyle(int nPointSize, int nWeight, QWidget* pWidget, bool bAntialias)
{
    QFont font = pWidget->font();
    font.setPointSize(nPointSize);
    // Weights are reduced to two: from FONT_WEIGHT_BOLD up is bold, anything lighter is normal.
    font.setBold(nWeight >= FONT_WEIGHT_BOLD);
    font.setStyleStrategy(bAntialias ? QFont::PreferAntialias : QFont::NoAntialias);
    pWidget->setFont(font);
}

void SetWgtFontColor(QWidget* pWidget, int nRole, Qt::GlobalColor eColor)
{
    // Qt::color0 serves as the mark for the theme's own colour; it is not painted as such.
    SetWgtFontColor(pWidget, nRole, eColor == Qt::color0 ? THEME_COLOR : QColor(eColor));
}

void SetWgtFontColor(QWidget* pWidget, int nRole, const QColor& color)
{
    // Labels draw with WindowText but input fields with Text, so the wrong role would leave the
    // visible colour unchanged.
    SetPaletteColor(pWidget, nRole == FONT_COLOR_LABEL ? QPalette::WindowText : QPalette::Text, color);
}

void SetWgtBackground(QWidget* pWidget, const QColor& color)
{
    SetPaletteColor(pWidget, QPalette::Window, color);
    // Without this a plain child widget does not paint its Window colour, and its parent shows
    // through.
    pWidget->setAutoFillBackground(true);
}

void SetLineEditStyle(QLineEdit* pEdit)
{
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, pEdit);
    pEdit->setTextMargins(EDIT_PADDING, 0, EDIT_PADDING, 0);
    pEdit->setContextMenuPolicy(Qt::NoContextMenu);
}

void SetLineEditStype(QLineEdit* pEdit)
{
    SetLineEditStyle(pEdit);
    SetWgtFontColor(pEdit, FONT_COLOR_INPUT, COLOR_TEXT_DIM);
}

void SetComboBoxStyle(QComboBox* pComboBox)
{
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, pComboBox);
    // There is no drop-down list: a touch falls through to the row, which steps the selector.
    pComboBox->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StepComboBox(QComboBox* pComboBox, int nSteps)
{
    const int nCount = pComboBox->count();
    // C++ keeps the sign of a remainder, so the count is added and the remainder taken again: with
    // 3 entries, one step back from index 0 gives -1, then 2. An empty box is skipped, as the
    // remainder by 0 is undefined.
    if (nCount > 0)
        pComboBox->setCurrentIndex(((pComboBox->currentIndex() + nSteps) % nCount + nCount) % nCount);
}
