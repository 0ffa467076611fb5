#pragma once

#include <QRect>

// Where things are on the screen, in pixels.

inline constexpr int SCREEN_WIDTH = 480;
inline constexpr int SCREEN_HEIGHT = 272;
inline constexpr int TITLE_HEIGHT = 34;
inline constexpr int SOFTKEY_BAR_HEIGHT = 40;
inline constexpr int PAGE_HEIGHT = SCREEN_HEIGHT - TITLE_HEIGHT - SOFTKEY_BAR_HEIGHT;
inline constexpr int PAGE_MARGIN = 10;

/// Lists and forms show this many rows at a time.
inline constexpr int ROWS_PER_PAGE = 5;
inline constexpr int ROW_HEIGHT = PAGE_HEIGHT / ROWS_PER_PAGE;

/// A dialog that shows the line keys leaves this much free on either side.
inline constexpr int LINE_KEY_WIDTH = 112;

/// A dialog between the title and the soft keys.
inline constexpr QRect RECT_PAGE{0, TITLE_HEIGHT, SCREEN_WIDTH, PAGE_HEIGHT};
inline constexpr QRect RECT_ZERO = RECT_PAGE;
/// A dialog without a title.
inline constexpr QRect RECT_XMLBrowser{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT - SOFTKEY_BAR_HEIGHT};

/// Font sizes. The screen has 72 dots to the inch, so a point is a pixel.
inline constexpr int FONT_SMALL = 13;
inline constexpr int FONT_NORMAL = 16;
inline constexpr int FONT_LARGE = 18;
