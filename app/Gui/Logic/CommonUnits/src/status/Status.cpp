#include <sundry/Status.h>

#include "status/StatusManager.h"

using NS_CU::CStatusManager;

void CommonUnits_AddStatus(int nId, const std::string& strText)
{
    CStatusManager::GetInstance()->AddStatus(nId, strText);
}

void CommonUnits_RemoveStatus(int nId)
{
    CStatusManager::GetInstance()->RemoveStatus(nId);
}

void CommonUnits_RefreshStatus(int nId, const std::string& strText)
{
    CStatusManager::GetInstance()->RefreshStatus(nId, strText);
}

int CommonUnits_GetPopupStatus(int nId)
{
    return CStatusManager::GetInstance()->GetPopupStatus(nId);
}

void CommonUnits_SetPopupStatus(int nId, int nPopupStatus)
{
    CStatusManager::GetInstance()->SetPopupStatus(nId, nPopupStatus);
}

void CommonUnits_ClearPopupFlag(int nId)
{
    CStatusManager::GetInstance()->ClearPopupFlag(nId);
}

void CommonUnits_PopupStatus(int nId)
{
    CStatusManager::GetInstance()->PopupStatus(nId);
}

void CommonUnits_ClickStatus(int /*nId*/) {}

bool CommonUnits_GetTopStateList(TopPhoneStateList* pList)
{
    return CStatusManager::GetInstance()->GetTopStateList(pList);
}

void CommonUnits_TurnOnStatusMgr()
{
    CStatusManager::GetInstance()->TurnOn();
}

void CommonUnits_TurnOffStatusMgr()
{
    CStatusManager::GetInstance()->TurnOff();
}
