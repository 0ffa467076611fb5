#include "ValueMappers.h"

namespace
{

/// In the order of X_FONT_TYPE and TEXT_FONT_COLOR.
constexpr int POINT_SIZES[] = {12, 18, 24, 28};
constexpr QRgb TEXT_COLORS[] = {0xffffff, 0x000000, 0xff0000, 0x00ff00, 0x808000, 0x0000ff, 0xff00ff, 0x00ffff,
                                0xd3d3d3, 0x808080, 0xff6666, 0x90ee90, 0xffff00, 0x8470ff, 0xff77ff, 0xe0ffff};

constexpr std::pair<XB_SOFTKEY_TYPE, const char*> SOFTKEY_LABELS[] = {
    {XB_SOFTKEY_EXIT, "Exit"},     {XB_SOFTKEY_SELECT, "Select"},       {XB_SOFTKEY_DIAL, "Dial"},
    {XB_SOFTKEY_SUBMIT, "Submit"}, {XB_SOFTKEY_PREVIOUS, "Previous"},   {XB_SOFTKEY_NEXT, "Next"},
    {XB_SOFTKEY_DOT, "Dot"},       {XB_SOFTKEY_BACKSPACE, "BackSpace"}, {XB_SOFTKEY_NEXT_SPACE, "NextSpace"},
};

} // namespace

Qt::AlignmentFlag TypeToAlignmentFlag(TEXT_FONT_ALIGN eAlign)
{
    if (eAlign == TEXT_ALIGN_LEFT)
        return Qt::AlignLeft;
    return eAlign == TEXT_ALIGN_RIGHT ? Qt::AlignRight : Qt::AlignHCenter;
}

int TypeToFontPointSize(X_FONT_TYPE eSize)
{
    return POINT_SIZES[static_cast<size_t>(eSize) < std::size(POINT_SIZES) ? eSize : X_FONT_NORMAL];
}

QColor TypeToColor(TEXT_FONT_COLOR eColor)
{
    return QColor(TEXT_COLORS[static_cast<size_t>(eColor) < std::size(TEXT_COLORS) ? eColor : TEXT_COLOR_WHITE]);
}

SoftkeyParam TypeToSoftInfo(XB_SOFTKEY_TYPE eType)
{
    for (const auto& [eKnown, pszLabel] : SOFTKEY_LABELS)
    {
        if (eKnown == eType)
            return {eType, pszLabel, std::string("SoftKey:") + pszLabel};
    }
    // Only the type decides what a press does, so these keys do not exit.
    return {eType, "", "SoftKey:Exit"};
}
