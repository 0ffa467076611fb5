#include <diversion/Dnd.h>

#include "DNDMng.h"

#include <paramdb/ConfigParser.h>

bool dnd_IsDNDActive()
{
    return CDNDMng::GetInstance()->IsActive();
}

bool dnd_IsCustomMode()
{
    return configParser_GetConfigInt(cfg::DndMode) == MODE_CUSTOM;
}

bool dnd_IsDNDOn(int nAccountId)
{
    return CDNDMng::GetInstance()->IsDNDOn(nAccountId);
}

bool dnd_On(int nAccountId)
{
    return CDNDMng::GetInstance()->On(nAccountId);
}

bool dnd_Off(int nAccountId)
{
    return CDNDMng::GetInstance()->Off(nAccountId, true);
}

bool dnd_OnAll()
{
    return dnd_On(DIVERSION_ALL_ACCOUNTS);
}

bool dnd_OffAll()
{
    return dnd_Off(DIVERSION_ALL_ACCOUNTS);
}

void dnd_OnProgrammableKeyPress()
{
    CDNDMng::GetInstance()->ProcessDNDKeyPress();
}

DIVERSION_KEY_RESULT dnd_OnDssKeyPress(int)
{
    return CDNDMng::GetInstance()->ProcessDNDKeyPress();
}

bool dnd_SyncDNDData(int nAccountId, int nOn)
{
    return CDNDMng::GetInstance()->SyncDNDData(nAccountId, nOn != 0);
}

bool dnd_IsDNDSync(int nAccountId)
{
    return CDNDMng::GetInstance()->IsDNDSync(nAccountId);
}

bool dnd_ResetSyncStatus(int nAccountId)
{
    CDNDMng::GetInstance()->SetSyncStatus(nAccountId, false);
    return true;
}

void dnd_EnabledDND()
{
    CDNDMng::GetInstance()->SetEnabled(true);
}

void dnd_DisabledDND()
{
    CDNDMng::GetInstance()->SetEnabled(false);
}
