/*
 * Steps a volume up or down, keeps the silent ringer status in line with it, and shows the new
 * level as a row of blocks that hides itself. Step does the work and stores the level in
 * m_nVolume; paintEvent draws from that alone.
 */
#include "VolumeBar.h"

#include <audiopath/Voice.h>
#include <skin/Colors.h>
#include <sundry/Status.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/WidgetStyle.h>

#include <QPainter>

namespace
{

constexpr int SHOW_TIME_MS = 2000;
constexpr int CAPTION_WIDTH = 76;
constexpr int STEP_PITCH = 11;
constexpr int STEP_WIDTH = 8;
// The bar grows with MAX_VOLUME: the caption, one pitch for each step, and a margin at the right
// end.
constexpr int BAR_WIDTH = CAPTION_WIDTH + MAX_VOLUME * STEP_PITCH + PAGE_MARGIN;
constexpr int BAR_RADIUS = 8;

// Adds or removes the status only when the list disagrees with the ring volume, so repeated steps
// at the lowest level do not add it twice.
void UpdateSilentRingStatus()
{
    const bool bSilent = voice_GetVolume(VOLUME_RING) == MIN_VOLUME;
    const bool bListed = CommonUnits_GetPopupStatus(PS_RING_SILENT) != POPUP_NOT_LISTED;
    if (bSilent && !bListed)
        CommonUnits_AddStatus(PS_RING_SILENT, "");
    else if (!bSilent && bListed)
        CommonUnits_RemoveStatus(PS_RING_SILENT);
}

} // namespace

CVolumeBar::CVolumeBar(QWidget* pParent) : QWidget(pParent)
{
    setGeometry((SCREEN_WIDTH - BAR_WIDTH) / 2, RECT_PAGE.bottom() - TITLE_HEIGHT - PAGE_MARGIN, BAR_WIDTH,
                TITLE_HEIGHT);
    setFontStyle(FONT_SMALL, FONT_WEIGHT_NORMAL, this);
    hide();
}

void CVolumeBar::Step(int nSteps, bool bRinger)
{
    const VOLUME_TYPE eType = bRinger ? VOLUME_RING : VOLUME_BY_CHANNEL;
    voice_SetVolume(voice_GetVolume(eType) + nSteps, eType, true);
    // The level is read back instead of computed, so the bar shows what was really set, for
    // example when a step goes past the end of the range.
    m_nVolume = voice_GetVolume(eType);
    UpdateSilentRingStatus();

    show();
    update();
    m_timerHide.SetSingleShot(SHOW_TIME_MS, [this] { hide(); });
}

void CVolumeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COLOR_BAR);
    painter.drawRoundedRect(rect(), BAR_RADIUS, BAR_RADIUS);

    painter.setPen(COLOR_TEXT_INVERSE);
    painter.drawText(QRect(0, 0, CAPTION_WIDTH, height()), Qt::AlignCenter, Translate("Volume"));
    // A level of 3 lights blocks 0, 1 and 2, which start at x 76, 87 and 98.
    for (int nStep = 0; nStep < MAX_VOLUME; ++nStep)
        painter.fillRect(CAPTION_WIDTH + nStep * STEP_PITCH, PAGE_MARGIN, STEP_WIDTH, height() - 2 * PAGE_MARGIN,
                         nStep < m_nVolume ? COLOR_TEXT_INVERSE : COLOR_KEY);
}
