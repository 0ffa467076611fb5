/*
 * Two labels that paint their plain text on a single line and differ in what they do when it is
 * too wide. CTextLabel cuts it with an ellipsis, while qScrollTextLabel moves it along in steps,
 * each paint arming the timer for the next.
 */
#include <viewcore/TextLabel.h>

#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

namespace
{
constexpr int SCROLL_STEP_MS = 250;
constexpr int SCROLL_STEP = 8;
constexpr int SCROLL_GAP = 40;
} // namespace

CTextLabel::CTextLabel(QWidget* pParent, int nFontSize, Qt::Alignment alignment) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(alignment | Qt::AlignVCenter);
    setFontStyle(nFontSize, FONT_WEIGHT_NORMAL, this);
}

void CTextLabel::SetColor(const QColor& color)
{
    SetWgtFontColor(this, FONT_COLOR_LABEL, color);
}

void CTextLabel::SetBold()
{
    setFontStyle(font().pointSize(), FONT_WEIGHT_BOLD, this);
}

void CTextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString strLine = QString(text()).replace('\n', ' ');
    painter.drawText(rect(), alignment().toInt(), fontMetrics().elidedText(strLine, Qt::ElideRight, width()));
}

qScrollTextLabel::qScrollTextLabel(QWidget* pParent) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, this);
}

void qScrollTextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int nTextWidth = fontMetrics().horizontalAdvance(text());
    if (nTextWidth <= width())
    {
        painter.drawText(rect(), alignment().toInt() | Qt::TextSingleLine, text());
        return;
    }

    const int nPeriod = nTextWidth + SCROLL_GAP;
    // Also brings the offset back into range when the text has become shorter since the last
    // paint.
    m_nOffset %= nPeriod;
    // Two copies one period apart make the loop seamless: a text 200 wide has a period of 240, so
    // at offset 232 they stand at -232 and 8, and the next step wraps to 0 and 240.
    for (const int x : {-m_nOffset, nPeriod - m_nOffset})
        painter.drawText(QRect(x, 0, nPeriod, height()), Qt::AlignVCenter | Qt::TextSingleLine, text());

    // Armed only from here, so scrolling ends by itself once the text fits or the label is no
    // longer painted.
    m_timerStep.SetSingleShot(SCROLL_STEP_MS, [this] {
        m_nOffset += SCROLL_STEP;
        update();
    });
}
