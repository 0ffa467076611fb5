#pragma once

// The key filter sees every key and pointer event before the screens do. This header needs no Qt. GUI thread only.

enum HOOK_TYPE : int
{
    HOOK_ALL = 0,
    HOOK_KEYPAD = 1,
    HOOK_MOUSE = 2,
};

enum MOUSE_EVENT_TYPE : int
{
    MOUSE_EVENT_OTHER = -1,
    MOUSE_EVENT_PRESS = 0,
    MOUSE_EVENT_RELEASE = 1,
    MOUSE_EVENT_MOVE = 2,
};

/// Returns true to keep the phone key from later procedures, the logic and the screens.
using KeyPadHookProc = bool (*)(int iKey, bool bPressed);
/// Gets screen coordinates. It only watches: its result is ignored.
using MouseHookProc = bool (*)(MOUSE_EVENT_TYPE eType, int x, int y);

/// Procedures stay registered while their hook is off.
void inputHook_EnableHook(HOOK_TYPE eType);
void inputHook_DisableHook(HOOK_TYPE eType);

/// Procedures are called in the order of registration. Mind the results: registering gives 1 only when the procedure
/// was there already, removing gives 1 when it was removed.
int inputHook_RegisterKeyPadHookProc(KeyPadHookProc pfnProc);
int inputHook_UnRegisterKeyPadHookProc(KeyPadHookProc pfnProc);
int inputHook_RegisterMouseHookProc(MouseHookProc pfnProc);
int inputHook_UnRegisterMouseHookProc(MouseHookProc pfnProc);

/// Feeds a phone key in as if the keypad had produced it. The filter sees it at once, the screens from the event loop.
/// The key counts as a program's, not the user's: a question that asks for the user's own consent does not take it.
void inputHook_SendKey(int iKey, bool bPressed);
/// The same for a key that the user pressed, on a keypad whose keys come in by message.
void inputHook_SendUserKey(int iKey, bool bPressed);
