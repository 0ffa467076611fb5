#pragma once

#include <QColor>

// The colours of the screens.

inline constexpr QColor THEME_COLOR{0, 0, 0}; ///< ordinary text
inline constexpr QColor COLOR_TEXT_DIM{0x5b, 0x67, 0x75};
inline constexpr QColor COLOR_TEXT_INVERSE{0xff, 0xff, 0xff};
inline constexpr QColor COLOR_PAGE{0xf1, 0xf4, 0xf8};
inline constexpr QColor COLOR_FIELD{0xff, 0xff, 0xff};
inline constexpr QColor COLOR_RULE{0xcd, 0xd5, 0xdf};
inline constexpr QColor COLOR_BAR{0x1d, 0x2f, 0x45};
inline constexpr QColor COLOR_KEY{0x3a, 0x54, 0x73};
inline constexpr QColor COLOR_KEY_BLANK{0x25, 0x3a, 0x53};
inline constexpr QColor COLOR_ACCENT{0x1f, 0x74, 0xc9};
inline constexpr QColor COLOR_SELECTION{0xcf, 0xe4, 0xfa};
inline constexpr QColor COLOR_ALERT{0xc6, 0x2f, 0x2f};
