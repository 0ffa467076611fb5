#pragma once

#include <string>

/// One status line that an XML application puts on the idle screen.
struct CustomNotify
{
    int align = 0;  ///< a TEXT_FONT_ALIGN
    int size = 0;   ///< an X_FONT_TYPE
    int color = -1; ///< a TEXT_FONT_COLOR; -1 for the screen's own
    std::string iconPath;
    std::string text;
    std::string account;
};
