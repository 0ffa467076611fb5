#pragma once

// What the numbers in a page mean on the screen.

#include <pushpages/PageData.h>

#include <QColor>

Qt::AlignmentFlag TypeToAlignmentFlag(TEXT_FONT_ALIGN eAlign);
int TypeToFontPointSize(X_FONT_TYPE eSize);
/// White for an unknown colour.
QColor TypeToColor(TEXT_FONT_COLOR eColor);
/// The soft key that a region offers for this type; its label is still to be translated.
SoftkeyParam TypeToSoftInfo(XB_SOFTKEY_TYPE eType);
