#include <powerlamp/PowerLed.h>

#include <callcore/CallTypes.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lamps/LedLamp.h>
#include <sundry/Status.h>

#include <set>

namespace
{

/// Posts changes only, since posting an event again would restart its flashing.
void SetLampEvent(ledlamp::LAMP_EVENTTYPE eEvent, bool bOn)
{
    static std::set<ledlamp::LAMP_EVENTTYPE> s_setActive;
    if (bOn ? s_setActive.insert(eEvent).second : s_setActive.erase(eEvent) > 0)
        ledlamp::ledlamp_PostEvent(eEvent, bOn);
}

int OnCallState(msgObject& msg)
{
    SetLampEvent(msg.message == TALK_NOTIFY_RINGING ? ledlamp::LE_IN_CALL : ledlamp::LE_TALKING, msg.wParam != 0);
    return 0;
}

int OnStatusList(msgObject&)
{
    SetLampEvent(ledlamp::LE_VOICE_MAIL, CommonUnits_GetPopupStatus(PS_VOICE_MAIL) != POPUP_NOT_LISTED);
    SetLampEvent(ledlamp::LE_TEXT_MESSAGE, CommonUnits_GetPopupStatus(PS_TEXT_MESSAGES) != POPUP_NOT_LISTED);
    return 0;
}

} // namespace

void powerled_Init()
{
    KvaMsgHandler_RegisterMsgHandle(TALK_NOTIFY_RINGING, TALK_NOTIFY_IN_CALL, OnCallState);
    KvaMsgHandler_RegisterMsgHandle(PHONESTATE_TOP_LIST_CHANGED, PHONESTATE_TOP_LIST_CHANGED, OnStatusList);
}
