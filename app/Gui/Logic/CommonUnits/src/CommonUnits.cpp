#include <sundry/CommonUnits.h>

#include "CallWaiting.h"
#include "WatchDog.h"
#include "keys/ProgrammableKeyManager.h"
#include "media/ContactImageManager.h"
#include "media/RingFileManager.h"
#include "media/WallpaperManager.h"
#include "status/StatusManager.h"
#include "sync/FeatureSyncManager.h"

#include <diversion/Diversion.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/LineState.h>
#include <misc/DefaultIcons.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

using namespace NS_CU;

namespace
{

CDefaultIconTable g_defaultIcons;

int ProcessConfigChangeMSG(msgObject& msg)
{
    switch (msg.SignedWParam())
    {
    case ST_CALL_WAITING:
        ProcessCallWaitingConfig();
        return 1;
    case ST_FEATURE_SYNC:
        CFeatureSyncManager::GetInstance()->OnConfigChange();
        break;
    case ST_RING_FILES:
        CRingFileManager::GetInstance()->Rebuild();
        break;
    case ST_WALLPAPER:
        CWallpaperManager::GetInstance()->OnConfigChange(msg);
        break;
    }
    return 0;
}

int ProcessAccountMSG(msgObject& msg)
{
    ProcessCallWaitingAccount(msg.SignedWParam(), msg.SignedLParam());
    return 1;
}

} // namespace

void CommonUnits_Init()
{
    CWatchDog::CreateWatchDogThread();
    CFeatureSyncManager::GetInstance();
    CStatusManager::GetInstance();
    fwd_dnd_Init();
    CContactImageManager::GetInstance();
    CProgrammableKeyManager::GetInstance();

    KvaMsgHandler_RegisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, ProcessConfigChangeMSG);
    KvaMsgHandler_RegisterMsgHandle(ACCOUNT_STATUS_CHANGED, ACCOUNT_STATUS_CHANGED, ProcessAccountMSG);
}

void CommonUnits_Final()
{
    KvaMsgHandler_UnregisterMsgHandle(BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_CONFIG_CHANGE, ProcessConfigChangeMSG);
    KvaMsgHandler_UnregisterMsgHandle(ACCOUNT_STATUS_CHANGED, ACCOUNT_STATUS_CHANGED, ProcessAccountMSG);

    CFeatureSyncManager::ReleaseInstance();
    CContactImageManager::ReleaseInstance();
    CStatusManager::ReleaseInstance();
    CWatchDog::DestoryWatchDogThread();
}

void CommonUnits_SetDefaultIcon(ECommonUnitsDefaultIconType eType, const std::string& strPath)
{
    g_defaultIcons.Set(eType, strPath);
}

std::string CommonUnits_GetDefaultIcon(ECommonUnitsDefaultIconType eType)
{
    return g_defaultIcons.Get(eType);
}
