#include <sharedline/SharedLineApi.h>

#include "SCAManager.h"

void bsSCA_Init()
{
    CSCAManager::GetInstance()->Init();
}

int bsSCA_GetFirstFreeIndex(int nAccountId)
{
    return CSCAManager::GetInstance()->GetFirstFreeIndex(nAccountId);
}

bool bsSCA_GetLineIndexCallInfo(int nAccountId, int nIndex, chString& strName, chString& strNumber)
{
    return CSCAManager::GetInstance()->GetLineIndexCallInfo(nAccountId, nIndex, strName, strNumber);
}

bool bsSCA_BeNeedToSeizeLine(int nAccountId, int nIndex)
{
    const BLF_STATUS_CODE eStatus = CSCAManager::GetInstance()->GetStatusByIndex(nIndex, nAccountId);
    const bool bNeeded = eStatus < CN_SCA_STATUS_ACTIVE || eStatus > CN_SCA_STATUS_BRIDGE_HELD;
    SCA_INFO("SCA eStatus (%d) Need Seize Line [%d] !\n", eStatus, bNeeded);
    return bNeeded;
}

void bsSCA_SeizeLine(void* pCallInfo, bool bSeize)
{
    CSCAManager::GetInstance()->SeizeLine(static_cast<CCallInfo*>(pCallInfo), bSeize);
}

int bsSCA_GetFirstIndexByStatus(BLF_STATUS_CODE eStatus, int nAccountId)
{
    return CSCAManager::GetInstance()->GetFirstIndexByStatus(eStatus, nAccountId);
}

void bsSCA_UpdateLightInfo(int nAccountId)
{
    CSCAManager::GetInstance()->UpdateLightInfo(nAccountId);
}

bool bsSCA_ShowSCAStatus(int nAccountId)
{
    return CSCAManager::GetInstance()->ShowSCAStatus(nAccountId);
}

SCA_CallIn_Info* bsSCA_GetCallInData(int nAccountId, int nIndex)
{
    return CSCAManager::GetInstance()->GetCallInData(nAccountId, nIndex);
}

CAccount* bsSCA_NewBSSCACall(CAccount* pAccount)
{
    return pAccount;
}
