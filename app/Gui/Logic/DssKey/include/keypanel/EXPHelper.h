#pragma once

#include <keypanel/DssKeyTypes.h>

#include <cstdint>

/// The wParam of a command to the thread that draws the expansion modules.
enum EXP_DRAW_COMMAND : unsigned
{
    EXP_DRAW_LAMP = 26, ///< lParam is the light; the value is the key's row << 8 | column.
    EXP_DRAW_TEXT = 41,
    EXP_DRAW_CONTRAST = 43,
    EXP_DRAW_PAGE = 46,
    EXP_DRAW_BACKLIGHT = 47,
    EXP_DRAW_STATE_ICON = 48,
};

/// The extra bytes of the lamp, contrast and backlight commands.
struct ExpDrawValue
{
    int32_t nModule;
    int32_t nValue;
};

/// The expansion port and the modules chained to it.
class CEXPHelper
{
public:
    /// All attached modules are of one model.
    DSSKEY_MODULE_TYPE GetCurrentEXPType() const;
};

CEXPHelper* GetEXPHelperInstance();
