/*
 * Lays out and paints a message card with a title strip, centred on a shade that covers the
 * widget. SetData does all the measuring and stores the card's rectangle; paintEvent reads that
 * rectangle and never measures. The widget starts hidden, and showing it is left to its owner.
 */
#include "PopupBox.h"

#include <skin/Colors.h>
#include <viewcore/MessageBox.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

#include <algorithm>

namespace
{
constexpr int CARD_WIDTH = 360;
constexpr int CARD_RADIUS = 8;
constexpr int MIN_TEXT_HEIGHT = 56;
constexpr QColor COLOR_SHADE{0, 0, 0, 110};
} // namespace

CPopupBox::CPopupBox(QWidget* pParent)
    : QWidget(pParent), m_pTitle(new CTextLabel(this, FONT_NORMAL, Qt::AlignHCenter)), m_pText(new QLabel(this))
{
    setGeometry(RECT_XMLBrowser);
    m_pTitle->SetBold();
    m_pTitle->SetColor(COLOR_TEXT_INVERSE);
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setAlignment(Qt::AlignCenter);
    m_pText->setWordWrap(true);
    setFontStyle(FONT_NORMAL, FONT_WEIGHT_NORMAL, m_pText);
    hide();
}

void CPopupBox::SetData(const PopupBoxData& data)
{
    m_pTitle->setText(data.strTitle);
    m_pText->setText(data.strText);

    // The texts must be set before this point, because the card's height comes from how the new
    // text wraps at this width.
    const int nTextWidth = CARD_WIDTH - 2 * PAGE_MARGIN;
    // The four margins are the two around the text inside the card and one each above and below
    // the card, so even the longest text leaves the shade visible there.
    const int nMaxHeight = height() - TITLE_HEIGHT - 4 * PAGE_MARGIN;
    const int nTextHeight = std::clamp(m_pText->heightForWidth(nTextWidth), MIN_TEXT_HEIGHT, nMaxHeight);
    m_rcCard = QRect(0, 0, CARD_WIDTH, TITLE_HEIGHT + nTextHeight + 2 * PAGE_MARGIN);
    m_rcCard.moveCenter(rect().center());

    const int nLeft = m_rcCard.x() + PAGE_MARGIN;
    m_pTitle->setGeometry(nLeft, m_rcCard.y(), nTextWidth, TITLE_HEIGHT);
    m_pText->setGeometry(nLeft, m_rcCard.y() + TITLE_HEIGHT + PAGE_MARGIN, nTextWidth, nTextHeight);
    update();
}

void CPopupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), COLOR_SHADE);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COLOR_FIELD);
    painter.drawRoundedRect(m_rcCard, CARD_RADIUS, CARD_RADIUS);

    // The second pass draws the same rounded card, clipped to the title strip. That gives the
    // strip the card's round upper corners and a straight lower edge.
    painter.setClipRect(m_rcCard.x(), m_rcCard.y(), CARD_WIDTH, TITLE_HEIGHT);
    painter.setBrush(COLOR_ACCENT);
    painter.drawRoundedRect(m_rcCard, CARD_RADIUS, CARD_RADIUS);
}
