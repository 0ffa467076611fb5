#include "BackLightManager.h"

#include <kvamsg/KvaMsgHandler.h>
#include <logsink/Log.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr int LOG_MODULE_BACKLIGHT = 52;

int OnBacklightMessage(msgObject& msg)
{
    if (msg.SignedWParam() == ST_BACKLIGHT)
        backlight_RefreshEvent();
    return 0;
}

} // namespace

void backlight_Init()
{
    BackLightManager::GetInstance();
    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnBacklightMessage);
}

void backlight_UnInit()
{
    BackLightManager::ReleaseInstance();
    KvaMsgHandler_UnregisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, OnBacklightMessage);
}

void backlight_Reset()
{
    BackLightManager::GetInstance()->AddEvent(BACKLIGHT_RESET);
}

void backlight_RegisterEvent(BACK_LIGHT_TYPE eType, bool bOn)
{
    app_log(LOG_MODULE_BACKLIGHT, APP_LOG_INFO, "backlight_RegisterEvent(%d, %d)", eType, bOn);
    if (bOn)
        BackLightManager::GetInstance()->AddEvent(eType);
    else
        BackLightManager::GetInstance()->EarseEvent(eType);
}

void backlight_RefreshEvent()
{
    BackLightManager::GetInstance()->RefreshEvent();
}

void backlight_OpenBacklightEvent(bool bOpen)
{
    BackLightManager::GetInstance()->OpenBackLightEvent(bOpen);
}

void backlight_SetBacklightLevel(int nLevel)
{
    if (!BackLightManager::GetInstance()->IsOpenBackLight())
        BackLightManager::SetBacklightLevel(nLevel);
}
