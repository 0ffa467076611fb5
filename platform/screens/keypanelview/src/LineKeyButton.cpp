#include "LineKeyButton.h"

#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ShownText.h>
#include <viewcore/TextLabel.h>

#include <QPainter>

namespace
{

constexpr int LAMP_SIZE = 12;
constexpr int GAP = 5;
constexpr int CORNER_RADIUS = 4;
constexpr int STATUS_FONT = 11;
constexpr int STATUS_HEIGHT = 15;
constexpr int TILE_ALPHA = 225;

struct LampColor
{
    const char* pszName;
    QColor color;
};

/// By DSS_KEY_COLOR_TYPE.
constexpr LampColor LAMP_COLORS[] = {
    {"red", {0xe0, 0x2b, 0x2b}},
    {"green", {0x1c, 0xb0, 0x4b}},
    {"orange", {0xf2, 0x91, 0x11}},
};

QString DescribeLamp(const LampState& lamp)
{
    if (!lamp)
        return {};
    return QString(LAMP_COLORS[lamp->eColor].pszName) + (lamp->eFlush != DSS_FLUSH_STEADY ? " flashing" : "");
}

} // namespace

CLineKeyButton::CLineKeyButton(QWidget* pParent, const QRect& rect, bool bLeftEdge, std::function<void(bool)> fnOnTouch)
    : QWidget(pParent), m_bLeftEdge(bLeftEdge), m_fnOnTouch(std::move(fnOnTouch)), m_pLamp(new QLabel(this)),
      m_pLabel(new CTextLabel(this, FONT_SMALL, bLeftEdge ? Qt::AlignLeft : Qt::AlignRight)),
      m_pStatus(new CTextLabel(this, STATUS_FONT, bLeftEdge ? Qt::AlignLeft : Qt::AlignRight))
{
    setGeometry(rect);
    m_pLamp->setGeometry(bLeftEdge ? GAP : width() - GAP - LAMP_SIZE, (height() - LAMP_SIZE) / 2, LAMP_SIZE, LAMP_SIZE);
    m_pLabel->SetBold();
    m_pStatus->SetColor(COLOR_TEXT_DIM);
    DrawLamp();
    hide();
}

void CLineKeyButton::SetContent(const Content& content)
{
    if (content == m_content)
        return;

    const bool bNewLamp = content.lamp != m_content.lamp;
    m_content = content;
    if (bNewLamp)
    {
        m_timerFlash.KillTimer();
        m_bDarkPhase = false;
        DrawLamp();
    }
    LayOutTexts();
    setVisible(content.bShown);
    update();
}

void CLineKeyButton::LayOutTexts()
{
    const int nLeft = m_bLeftEdge ? LAMP_SIZE + 2 * GAP : GAP;
    const int nWidth = width() - LAMP_SIZE - 3 * GAP;
    const int nLabelHeight = m_content.strStatus.empty() ? height() : height() - STATUS_HEIGHT;

    m_pLabel->setGeometry(nLeft, 0, nWidth, nLabelHeight);
    // A label may be the name that a server gave a party.
    m_pLabel->setText(QString::fromStdString(ShownText(m_content.strLabel)));
    m_pLabel->SetColor(m_content.bDimmed ? COLOR_TEXT_DIM : THEME_COLOR);
    m_pStatus->setGeometry(nLeft, nLabelHeight - 2, nWidth, STATUS_HEIGHT);
    m_pStatus->setText(QString::fromStdString(ShownText(m_content.strStatus)));
}

void CLineKeyButton::DrawLamp()
{
    QPixmap picture(LAMP_SIZE, LAMP_SIZE);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_content.lamp && !m_bDarkPhase ? LAMP_COLORS[m_content.lamp->eColor].color : COLOR_RULE);
        painter.drawEllipse(picture.rect());
    }
    m_pLamp->setPixmap(picture);
    m_pLamp->setAccessibleName(DescribeLamp(m_content.lamp));
}

void CLineKeyButton::paintEvent(QPaintEvent*)
{
    QColor background = m_content.bHeld ? COLOR_SELECTION : COLOR_FIELD;
    background.setAlpha(TILE_ALPHA);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(COLOR_RULE);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS, CORNER_RADIUS);

    const int nPhaseMs = m_content.lamp ? GetFlashPhaseMs(m_content.lamp->eFlush) : 0;
    if (nPhaseMs == 0 || m_timerFlash.IsTimerRuning())
        return;

    m_timerFlash.SetSingleShot(nPhaseMs, [this] {
        m_bDarkPhase = !m_bDarkPhase;
        DrawLamp();
        update();
    });
}
