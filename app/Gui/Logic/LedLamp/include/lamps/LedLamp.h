#pragma once

/// The lamps of the phone body.
///
/// Features switch events on and off. LedLamp.xml gives each event a lamp, a priority and a look, and every lamp shows
/// the most urgent of its active events. A look is a light time and a dark time in milliseconds: both 0 is steady,
/// both positive flashes, both negative is dark. GUI thread only.
namespace ledlamp
{

enum LAMP_EVENTTYPE : int
{
    LE_UNKNOWN = 0,
    LE_IN_CALL = 1,
    LE_TALKING = 2,
    LE_MUTE = 3,
    LE_VOICE_MAIL = 4,
    LE_TEXT_MESSAGE = 5,
    LE_FAIL_UPGRADE = 6,
    LE_ABNORMAL_NETWORK = 7,
    LE_UPGRADING = 8,
    LE_DSSKEY_RED_FIRST = 9,    ///< One event for each of the DSSKEY_LAMP_COUNT keys.
    LE_DSSKEY_GREEN_FIRST = 19, ///< Likewise.
    LE_SPEAKER = 29,
    LE_POWER_ON = 30,
    LE_POWER_OFF = 31,
    LE_HEADSET = 32,
    LE_CUSTOM = 33,
    LE_POWER_DOWN = 34,
    LE_ACD_ALERT = 35,
    LE_SETUP_AUTOP_FINISH = 36,
};

constexpr int DSSKEY_LAMP_COUNT = 10;

/// The state of a key lamp on an expansion module. It is handed to the module as it is.
enum LIGHT_Type : int
{
    LIGHT_OFF = 0,
};

/// Reads the event table and lights the power lamp, unless the settings keep it dark.
void ledlamp_Init();

/// True when the event's lamp was set. An event that the table lacks changes nothing.
bool ledlamp_PostEvent(LAMP_EVENTTYPE eEvent, bool bOn);

/// Gives any lamp a look with the priority of LE_CUSTOM. The dark look withdraws it; what is no look is refused.
bool ledlamp_PostCustomEvent(int nLampId, int nLightMs, int nDarkMs);

/// The two-colour lamp of a programmable key. False for a key without a lamp.
bool ledlamp_PostTurnOnDsskeyEvent(int nKeyIndex, int nLightMs, int nDarkMs, bool bGreen, bool bRed);
bool ledlamp_PostTurnOffDsskeyEvent(int nKeyIndex);

/// A key lamp on an expansion module. nKeyPosition has the row in bits 8-15 and the column in bits 0-7.
bool ledlamp_EXPLedContrl(int nModuleIndex, int nKeyPosition, LIGHT_Type eLight);

} // namespace ledlamp
