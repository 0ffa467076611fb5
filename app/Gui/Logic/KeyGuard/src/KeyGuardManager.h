#pragma once

#include <kvamsg/KvaMsgHandler.h>
#include <padlock/KeyGuard.h>

/// The state of the keypad lock: disabled, enabled and unlocked, or enabled and locked. An enabled guard with an
/// auto-lock time starts locked, so that pulling the plug does not open the phone.
class CKeyGuardManager
{
public:
    static CKeyGuardManager* GetInstance();
    static void ReleaseInstance();

    bool IsEnable() const { return m_bEnable; }
    bool IsKeyPadLock() const { return m_bKeyPadLock; }
    KEY_GUARD_TYPE GetKeyGuardType() const { return m_eKeyGuardType; }
    int GetAutoLockTime() const { return m_nAutoLockTime; }

    void EnableKeyGuard(bool bEnable);
    void LockKeyPad(bool bLock);
    void SetKeyGuardType(KEY_GUARD_TYPE eType);
    void SetAutoLockTime(int nSeconds);
    void ReloadConfig();

    void SetCheckUnlockPswFun(CheckUnlockPswFun pfnCheck) { m_pfnCheckUnlockPsw = pfnCheck; }
    void SetPopupEmergencyNumNoteFun(PopupEmergencyNumNoteFun pfnNote) { m_pfnPopupEmergencyNumNote = pfnNote; }

    bool IsEnableModuld(KEY_GUARD_MODULE eModule, void* pPage) const;
    bool IsEmergencyNumber(const std::string& strNumber) const;
    bool ProcessMsg(msgObject& msg) const;

private:
    CKeyGuardManager();

    static CKeyGuardManager* m_pOneSelf;
    bool m_bEnable = false;
    bool m_bKeyPadLock = false;
    int m_nAutoLockTime = -1;
    KEY_GUARD_TYPE m_eKeyGuardType = KGT_UNSET;
    CheckUnlockPswFun m_pfnCheckUnlockPsw = nullptr;
    PopupEmergencyNumNoteFun m_pfnPopupEmergencyNumNote = nullptr;
    CMsgSubscription m_configChanges;
};
