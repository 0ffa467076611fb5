/*
 * A touch key that paints itself from the title, action and enabled state that SetEntry stores.
 * Painting fits the title to the key's width, and a press is only announced through Touched, so
 * what the action does is left to the receiver.
 */
#include <viewcore/SoftKey.h>

#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

namespace
{
constexpr int CORNER_RADIUS = 5;
constexpr int TEXT_PADDING = 4;
constexpr int MIN_FONT_SIZE = 11;
} // namespace

qSoftButton::qSoftButton(QWidget* pParent) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, this);
}

void qSoftButton::SetEntry(const CSoftKeyBarData& entry)
{
    m_strAction = toQString(entry.m_strSoftkeyAction);
    setText(entry.m_strSoftkeyTitle);
    setEnabled(entry.m_bEnable);
}

void qSoftButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A key without a title looks the same as a disabled one.
    painter.setBrush(text().isEmpty() || !isEnabled() ? COLOR_KEY_BLANK : COLOR_KEY);
    painter.drawRoundedRect(rect(), CORNER_RADIUS, CORNER_RADIUS);

    // A long title first gets smaller, and only then shorter.
    const int nRoom = width() - 2 * TEXT_PADDING;
    QFont titleFont = font();
    // A title that starts at 14 points is tried at 14, 13 and 12; at 11 the loop stops whether it
    // fits or not, and elidedText cuts the rest.
    while (titleFont.pointSize() > MIN_FONT_SIZE && QFontMetrics(titleFont).horizontalAdvance(text()) > nRoom)
        titleFont.setPointSize(titleFont.pointSize() - 1);

    painter.setFont(titleFont);
    painter.setPen(isEnabled() ? COLOR_TEXT_INVERSE : COLOR_TEXT_DIM);
    painter.drawText(rect(), Qt::AlignCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, nRoom));
}

void qSoftButton::mousePressEvent(QMouseEvent*)
{
    // Sent on the press, not the release. Qt gives a disabled widget no mouse presses, so a
    // disabled key stays silent.
    emit Touched();
}
