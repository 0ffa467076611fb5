#pragma once

// The keypad lock. GUI thread only.

#include <kva/Message.h>

#include <string>

/// Notifications; for the first two, wParam is the new state.
inline constexpr unsigned KEYGUARD_NOTIFY_ENABLE_CHANGED = 2612;
inline constexpr unsigned KEYGUARD_NOTIFY_LOCK_CHANGED = 2613;
inline constexpr unsigned KEYGUARD_NOTIFY_AUTO_LOCK_TIME_CHANGED = 2614;

/// What the lock covers. Any other value covers nothing.
enum KEY_GUARD_TYPE : int
{
    KGT_UNSET = -1,
    KGT_ALL_KEYS = 0, ///< Only emergency numbers can be dialled.
    KGT_FUNCTION_KEYS = 1,
    KGT_MENU = 2,
};

/// What is asking to be used.
enum KEY_GUARD_MODULE : int
{
    KGM_MENU = 0,
    KGM_DSSKEY = 1,
    KGM_KEYPAD = 2,
    KGM_XML_BROWSER = 3,
    KGM_ALWAYS = 4,
};

/// Asks the user to unlock. True drops the make-call request that caused the question.
using CheckUnlockPswFun = bool (*)();
using PopupEmergencyNumNoteFun = void (*)(const std::string& strNote);

bool keyGuard_IsEnable();
/// Stored. Switching the guard off unlocks.
void keyGuard_Enable(bool bEnable);
bool keyGuard_IsLock();
/// Locking needs the guard to be enabled.
void keyGuard_Lock(bool bLock);
KEY_GUARD_TYPE keyGuard_GetKeyGuardType();
void keyGuard_SetKeyGuardType(KEY_GUARD_TYPE eType);

/// Comparing the PIN and counting down to the automatic lock are the screens' work. Never log the PIN.
std::string keyGuard_GetUnlockPIN();
/// In seconds; 0 or less means never.
int keyGuard_GetAutoLockTime();

/// The callbacks run inside the call that causes them. Null removes one.
void keyGuard_SetCheckUnlockPswFun(CheckUnlockPswFun pfnCheck);
void keyGuard_SetPopupEmergencyNumNoteFun(PopupEmergencyNumNoteFun pfnNote);

/// Whether the module may be used now; if not, the user is asked to unlock. For KGM_MENU, pPage points to the page's
/// click action as a std::string.
bool keyGuard_IsEnableModuld(KEY_GUARD_MODULE eModule, void* pPage);
/// Tells the user when it is not.
bool keyGuard_IsEmergencyNumber(const std::string& strNumber);
/// True if the lock swallows this make-call request.
bool keyGuard_ProcessMsg(msgObject& msg);
