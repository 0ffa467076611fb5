/*
 * Keeps a label's text, font, colour and width until UpdateDiaplay measures and shows them, and
 * reports a press followed by a release as a click.
 */
#include "BaseLabel.h"

#include "TextFitting.h"

#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

namespace
{
constexpr int DEFAULT_LABEL_LENGTH = 360;
constexpr int WRAPPED_ROW_HEIGHT = 30;
constexpr int SINGLE_LINE_LEADING = 2;
} // namespace

CBaseLabel::CBaseLabel(QWidget* pParent) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
    Init();
}

void CBaseLabel::Init()
{
    m_strText.clear();
    m_font = QFont();
    m_font.setPointSize(FONT_LARGE);
    m_font.setBold(true);
    m_color = THEME_COLOR;
    m_bWrap = false;
    m_nLength = DEFAULT_LABEL_LENGTH;
}

int CBaseLabel::GetTextHeight(const QString& strText) const
{
    return MeasureTextHeight(strText, *this, QSize(m_nLength, height()));
}

int CBaseLabel::GetAutoResizeHeight()
{
    setFont(m_font);
    setWordWrap(m_bWrap);
    // A text 45 high gets two rows, 60 in all, and one of 60 gets three.
    if (m_bWrap)
        return WRAPPED_ROW_HEIGHT * (GetTextHeight(m_strText) / WRAPPED_ROW_HEIGHT + 1);
    return GetTextHeight(replaceLabelText(m_strText, this)) + SINGLE_LINE_LEADING;
}

void CBaseLabel::UpdateDiaplay()
{
    SetWgtFontColor(this, FONT_COLOR_LABEL, m_color);
    // This applies the font, the wrapping and the width, all of which the shortening in the next
    // step goes by.
    resize(m_nLength, GetAutoResizeHeight());
    setText(replaceLabelText(m_strText, this));
    setAccessibleName(text());
    show();
}

void CBaseLabel::ClearDisplay()
{
    Init();
    UpdateDiaplay();
}

void CBaseLabel::mousePressEvent(QMouseEvent*)
{
    m_bPressed = true;
}

void CBaseLabel::mouseReleaseEvent(QMouseEvent*)
{
    // A release without a press on this label before it is not a click.
    if (std::exchange(m_bPressed, false))
        emit clicked();
}
