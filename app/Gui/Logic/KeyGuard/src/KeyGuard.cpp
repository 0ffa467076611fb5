#include <padlock/KeyGuard.h>

#include "KeyGuardManager.h"

#include <paramdb/ConfigParser.h>

bool keyGuard_IsEnable()
{
    return CKeyGuardManager::GetInstance()->IsEnable();
}

void keyGuard_Enable(bool bEnable)
{
    CKeyGuardManager::GetInstance()->EnableKeyGuard(bEnable);
}

bool keyGuard_IsLock()
{
    return CKeyGuardManager::GetInstance()->IsKeyPadLock();
}

void keyGuard_Lock(bool bLock)
{
    CKeyGuardManager::GetInstance()->LockKeyPad(bLock);
}

KEY_GUARD_TYPE keyGuard_GetKeyGuardType()
{
    return CKeyGuardManager::GetInstance()->GetKeyGuardType();
}

void keyGuard_SetKeyGuardType(KEY_GUARD_TYPE eType)
{
    CKeyGuardManager::GetInstance()->SetKeyGuardType(eType);
}

std::string keyGuard_GetUnlockPIN()
{
    return configParser_GetConfigString(cfg::UnlockPIN);
}

int keyGuard_GetAutoLockTime()
{
    return CKeyGuardManager::GetInstance()->GetAutoLockTime();
}

void keyGuard_SetCheckUnlockPswFun(CheckUnlockPswFun pfnCheck)
{
    CKeyGuardManager::GetInstance()->SetCheckUnlockPswFun(pfnCheck);
}

void keyGuard_SetPopupEmergencyNumNoteFun(PopupEmergencyNumNoteFun pfnNote)
{
    CKeyGuardManager::GetInstance()->SetPopupEmergencyNumNoteFun(pfnNote);
}

bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE eModule, void* pPage)
{
    return CKeyGuardManager::GetInstance()->IsEnableModuld(eModule, pPage);
}

bool keyGuard_IsEmergencyNumber(const std::string& strNumber)
{
    return CKeyGuardManager::GetInstance()->IsEmergencyNumber(strNumber);
}

bool keyGuard_ProcessMsg(msgObject& msg)
{
    return CKeyGuardManager::GetInstance()->ProcessMsg(msg);
}
