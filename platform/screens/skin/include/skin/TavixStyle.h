#pragma once

#include <QCommonStyle>

/// The numbers under which the image cache knows the pictures of the widgets.
enum STYLE_IMAGE : int
{
    STYLE_IMAGE_COMBO_ARROWS = 1,
    STYLE_IMAGE_RADIO_ON = 2,
    STYLE_IMAGE_RADIO_OFF = 3,
    STYLE_IMAGE_SCROLL_TRACK = 6,
    STYLE_IMAGE_SCROLL_UP = 7,
    STYLE_IMAGE_SCROLL_DOWN = 8,
    STYLE_IMAGE_SCROLL_BLOCK = 9,
    STYLE_IMAGE_MENU_COVER = 14,
    STYLE_IMAGE_OPTION = 15,
    STYLE_IMAGE_OPTION_SELECTED = 16,
};

inline constexpr int SCROLL_BAR_WIDTH = 10;

/// The flat look of the phone's input fields, selectors and scroll bars.
class qTavixStyle : public QCommonStyle
{
public:
    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric eMetric, const QStyleOption* pOption, const QWidget* pWidget) const override;
    int styleHint(StyleHint eHint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override;
    QRect subControlRect(ComplexControl eControl, const QStyleOptionComplex* pOption, SubControl ePart,
                         const QWidget* pWidget) const override;
    void drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget) const override;
    void drawComplexControl(ComplexControl eControl, const QStyleOptionComplex* pOption, QPainter* pPainter,
                            const QWidget* pWidget) const override;
};
