#include "BrowserLog.h"
#include "URIProcesser.h"
#include "Words.h"
#include "XMLBrowserManager.h"

#include <keypanel/DssKeyApi.h>
#include <lamps/LedLamp.h>

namespace
{

constexpr size_t MAX_LED_PAYLOAD = 49;
/// The light code for a colour or state that does not exist.
constexpr int LIGHT_UNKNOWN = 255;

enum LEDSTATUS_TYPE
{
    LED_UNKNOWN = 0,
    LED_OFF = 1,
    LED_ON = 2,
    LED_SLOW_FLASH = 3,
    LED_FAST_FLASH = 4,
};

/// A colour, as its light code in each lit state.
struct LIGHT_COLOR
{
    int nOn;
    int nSlowFlash;
    int nFastFlash;
};

constexpr Word<LEDSTATUS_TYPE> LIGHT_STATES[] = {
    {"off", LED_OFF}, {"on", LED_ON}, {"slowflash", LED_SLOW_FLASH}, {"fastflash", LED_FAST_FLASH}};

constexpr Word<LIGHT_COLOR> LIGHT_COLORS[] = {
    {"RED", {DL_RED, DL_RED_SLOW, DL_RED_FAST}},
    {"GREEN", {DL_GREEN, DL_GREEN_SLOW, DL_GREEN_FAST}},
    {"ORANGE", {DL_ORANGE, DL_ORANGE_SLOW, DL_ORANGE_FAST}},
};

constexpr Word<ledlamp::LAMP_EVENTTYPE> LAMP_NAMES[] = {
    {"HEADSET", ledlamp::LE_HEADSET}, {"HANDFREE", ledlamp::LE_SPEAKER}, {"POWER", ledlamp::LE_POWER_ON}};

int GetLightType(std::string_view colorName, LEDSTATUS_TYPE eState)
{
    if (eState == LED_OFF)
        return DL_OFF;

    const std::optional<LIGHT_COLOR> color = FindWord(LIGHT_COLORS, colorName);
    if (!color || eState == LED_UNKNOWN)
        return LIGHT_UNKNOWN;
    if (eState == LED_ON)
        return color->nOn;
    return eState == LED_SLOW_FLASH ? color->nSlowFlash : color->nFastFlash;
}

/// "EXP-1-40-RED".
void ProcessExpLed(std::string_view name, LEDSTATUS_TYPE eState)
{
    const std::optional<int> module = TakeNumberAfter("EXP-", name);
    const std::optional<int> key = TakeNumberAfter("-", name);
    if (!module || !key || !name.starts_with('-') || name.size() == 1)
        return;

    const std::string_view color = name.substr(1);
    if (!IsFromOneTo(URI_MAX_EXP_MODULE, *module) || !IsFromOneTo(DSSKEYINFO::KEYS_PER_EXP_MODULE, *key) ||
        !FindWord(LIGHT_COLORS, color))
    {
        XB_INFO("error! invalid exp led index.\n");
        return;
    }

    const int nLight = GetLightType(color, eState);
    XB_INFO("Exp Light Ctrl ExpIndex-%d, KeyIndex-%d, Light-%d\n", *module - 1, *key - 1, nLight);
    dsskey_EXPLightCtrl(*module - 1, *key - 1, nLight);
}

struct DsskeyLight
{
    int nKey; ///< from 1
    std::string_view color;
};

/// "LINE1", which is always green, or "MEMO3_ORANGE".
std::optional<DsskeyLight> GetDsskeyLightInfo(std::string_view name)
{
    if (const std::optional<int> key = NumberAfter("LINE", name))
        return DsskeyLight{*key, "GREEN"};
    if (const std::optional<int> key = TakeNumberAfter("MEMO", name); key && name.starts_with('_') && name.size() > 1)
        return DsskeyLight{*key, name.substr(1)};
    return std::nullopt;
}

/// These lamps cannot flash.
void ProcessLamp(std::string_view name, LEDSTATUS_TYPE eState)
{
    const std::optional<ledlamp::LAMP_EVENTTYPE> lamp = FindWord(LAMP_NAMES, name);
    if (!lamp)
    {
        XB_INFO("Unknown light index.\n");
        return;
    }

    XB_INFO("ledlampPostEvent: lightIndex[%d] status[%d]\n", *lamp, eState);
    if (eState == LED_ON || eState == LED_OFF)
        ledlamp::ledlamp_PostEvent(*lamp, eState == LED_ON);
    else if (eState == LED_UNKNOWN)
        XB_WARN("can't parse light status\n");
}

} // namespace

void CURIProcesser::ProcessLed(const std::string& strText)
{
    Browser().StopBeep();

    const std::string_view text = strText;
    const size_t uEquals = text.find('=');
    if (text.size() > MAX_LED_PAYLOAD || uEquals == text.npos || uEquals == 0 || uEquals + 1 == text.size())
        return;

    const std::string_view name = text.substr(0, uEquals);
    const LEDSTATUS_TYPE eState = FindWord(LIGHT_STATES, text.substr(uEquals + 1)).value_or(LED_UNKNOWN);
    const std::optional<DsskeyLight> light = GetDsskeyLightInfo(name);
    if (name.starts_with("EXP"))
        ProcessExpLed(name, eState);
    else if (!light)
        ProcessLamp(name, eState);
    else if (IsFromOneTo(URI_MAX_KEY, light->nKey))
        dsskey_LightCtrl(light->nKey - 1, GetLightType(light->color, eState));
}
