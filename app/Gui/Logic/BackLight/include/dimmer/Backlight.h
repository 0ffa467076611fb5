#pragma once

// The backlight of the screen and of lit expansion modules.
//
// backLight.xml gives each event a priority, a first level (active or inactive) and a time after which the other level
// follows. The most urgent of the active events rules. GUI thread only.

enum BACK_LIGHT_TYPE : int
{
    BACKLIGHT_UNKNOWN = 0,
    BACKLIGHT_RESET = 1,   ///< User activity. Always active.
    BACKLIGHT_ACCOUNT = 2, ///< No account is usable.
    BACKLIGHT_TALK = 3,
    BACKLIGHT_NETWORK = 4, ///< The network is unavailable.
    BACKLIGHT_LIGHTEN = 5,
    BACKLIGHT_MISSED_CALL = 6,
    BACKLIGHT_FORWARDED_CALL = 7,
};

void backlight_Init();
void backlight_UnInit();

/// The user did something: brightens the screen and restarts its time-out, unless a more urgent event rules.
void backlight_Reset();

void backlight_RegisterEvent(BACK_LIGHT_TYPE eType, bool bOn);

/// Applies the ruling event again, with the levels that are configured now.
void backlight_RefreshEvent();

/// While events are closed they are still tracked, but only backlight_SetBacklightLevel changes the light.
void backlight_OpenBacklightEvent(bool bOpen);

/// Sets a level from 0 to 10. Ignored while events are open.
void backlight_SetBacklightLevel(int nLevel);

/// What an expansion module takes for a level. False, with nValue untouched, for a level outside 0 to 10.
bool backlight_GetExpLightValueByLevel(int& nValue, int nLevel);
