#include <skin/TavixStyle.h>

#include <pixcache/PxCache.h>
#include <skin/Colors.h>

#include <QPainter>
#include <QStyleOption>

namespace
{

constexpr int FIELD_FRAME = 2;
constexpr int FIELD_RADIUS = 4;
constexpr int COMBO_PADDING = 6;
constexpr int COMBO_ARROWS_WIDTH = 30;
constexpr int MIN_SLIDER_LENGTH = 16;
constexpr int BULLET = 0x2022;

void DrawField(const QStyleOption& option, QPainter& painter)
{
    const bool bFocused = option.state.testFlag(QStyle::State_HasFocus);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(bFocused ? QPen(COLOR_ACCENT, FIELD_FRAME) : QPen(COLOR_RULE, 1));
    painter.setBrush(option.state.testFlag(QStyle::State_Enabled) ? COLOR_FIELD : COLOR_PAGE);
    const qreal inset = painter.pen().widthF() / 2;
    painter.drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), FIELD_RADIUS, FIELD_RADIUS);
    painter.restore();
}

} // namespace

QPalette qTavixStyle::standardPalette() const
{
    QPalette palette(COLOR_PAGE);
    for (const QPalette::ColorRole eRole : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    {
        palette.setColor(eRole, THEME_COLOR);
        palette.setColor(QPalette::Disabled, eRole, COLOR_TEXT_DIM);
    }
    palette.setColor(QPalette::Base, COLOR_FIELD);
    palette.setColor(QPalette::Highlight, COLOR_ACCENT);
    palette.setColor(QPalette::HighlightedText, COLOR_TEXT_INVERSE);
    palette.setColor(QPalette::PlaceholderText, COLOR_TEXT_DIM);
    return palette;
}

int qTavixStyle::pixelMetric(PixelMetric eMetric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    switch (eMetric)
    {
    case PM_ScrollBarExtent:
        return SCROLL_BAR_WIDTH;
    case PM_ScrollBarSliderMin:
        return MIN_SLIDER_LENGTH;
    case PM_DefaultFrameWidth:
    case PM_TextCursorWidth:
        return FIELD_FRAME;
    default:
        return QCommonStyle::pixelMetric(eMetric, pOption, pWidget);
    }
}

int qTavixStyle::styleHint(StyleHint eHint, const QStyleOption* pOption, const QWidget* pWidget,
                           QStyleHintReturn* pReturn) const
{
    return eHint == SH_LineEdit_PasswordCharacter ? BULLET : QCommonStyle::styleHint(eHint, pOption, pWidget, pReturn);
}

QRect qTavixStyle::subControlRect(ComplexControl eControl, const QStyleOptionComplex* pOption, SubControl ePart,
                                  const QWidget* pWidget) const
{
    if (eControl == CC_ComboBox && ePart == SC_ComboBoxEditField)
        return pOption->rect.adjusted(COMBO_PADDING, 0, -COMBO_ARROWS_WIDTH, 0);
    if (eControl == CC_ComboBox && ePart == SC_ComboBoxArrow)
        return pOption->rect.adjusted(pOption->rect.width() - COMBO_ARROWS_WIDTH, 0, 0, 0);
    return QCommonStyle::subControlRect(eControl, pOption, ePart, pWidget);
}

void qTavixStyle::drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                                const QWidget* pWidget) const
{
    if (eElement == PE_PanelLineEdit)
        DrawField(*pOption, *pPainter);
    else if (eElement == PE_IndicatorRadioButton)
        drawItemPixmap(pPainter, pOption->rect, Qt::AlignCenter,
                       myPxCache::GetImage(pOption->state & State_On ? STYLE_IMAGE_RADIO_ON : STYLE_IMAGE_RADIO_OFF));
    else if (eElement != PE_Frame && eElement != PE_FrameFocusRect)
        QCommonStyle::drawPrimitive(eElement, pOption, pPainter, pWidget);
}

void qTavixStyle::drawComplexControl(ComplexControl eControl, const QStyleOptionComplex* pOption, QPainter* pPainter,
                                     const QWidget* pWidget) const
{
    const auto drawPart = [&](SubControl ePart, STYLE_IMAGE eImage) {
        pPainter->drawPixmap(subControlRect(eControl, pOption, ePart, pWidget), myPxCache::GetImage(eImage));
    };

    if (eControl == CC_ComboBox)
    {
        DrawField(*pOption, *pPainter);
        drawItemPixmap(pPainter, subControlRect(eControl, pOption, SC_ComboBoxArrow, pWidget), Qt::AlignCenter,
                       myPxCache::GetImage(STYLE_IMAGE_COMBO_ARROWS));
    }
    else if (eControl == CC_ScrollBar)
    {
        pPainter->fillRect(pOption->rect, COLOR_PAGE);
        drawPart(SC_ScrollBarGroove, STYLE_IMAGE_SCROLL_TRACK);
        drawPart(SC_ScrollBarSlider, STYLE_IMAGE_SCROLL_BLOCK);
        drawPart(SC_ScrollBarSubLine, STYLE_IMAGE_SCROLL_UP);
        drawPart(SC_ScrollBarAddLine, STYLE_IMAGE_SCROLL_DOWN);
    }
    else
    {
        QCommonStyle::drawComplexControl(eControl, pOption, pPainter, pWidget);
    }
}
