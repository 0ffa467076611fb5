#include "EventCenter.h"

#include <keypanel/EXPHelper.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SystemMessages.h>

namespace ledlamp
{
namespace
{

bool s_bPowerLampOn = false;

void FollowPowerLampSetting()
{
    const bool bWanted = configParser_GetConfigInt(cfg::ClosePowerLight) == 0;
    if (std::exchange(s_bPowerLampOn, bWanted) != bWanted)
        ledlamp_PostEvent(LE_POWER_ON, bWanted);
}

int ledlamp_callback(msgObject& msg)
{
    if (msg.SignedWParam() != ST_CALL_WAITING)
        return false;

    FollowPowerLampSetting();
    return true;
}

} // namespace

void ledlamp_Init()
{
    CEventCenter::Instance().Init();
    FollowPowerLampSetting();
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, ledlamp_callback);
}

bool ledlamp_PostEvent(LAMP_EVENTTYPE eEvent, bool bOn)
{
    return CEventCenter::Instance().PostEvent(eEvent, bOn);
}

bool ledlamp_PostCustomEvent(int nLampId, int nLightMs, int nDarkMs)
{
    return CEventCenter::Instance().PostCustomEvent(nLampId, nLightMs, nDarkMs);
}

bool ledlamp_PostTurnOnDsskeyEvent(int nKeyIndex, int nLightMs, int nDarkMs, bool bGreen, bool bRed)
{
    return CEventCenter::Instance().PostDsskeyEvent(nKeyIndex, nLightMs, nDarkMs, bGreen, bRed);
}

bool ledlamp_PostTurnOffDsskeyEvent(int nKeyIndex)
{
    return CEventCenter::Instance().PostDsskeyEvent(nKeyIndex, -1, -1, true, true);
}

bool ledlamp_EXPLedContrl(int nModuleIndex, int nKeyPosition, LIGHT_Type eLight)
{
    const ExpDrawValue arguments{nModuleIndex, nKeyPosition};
    msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD_NAME), EXP_MSG_DRAW, EXP_DRAW_LAMP, eLight,
                         sizeof(arguments), &arguments);
    return true;
}

} // namespace ledlamp
