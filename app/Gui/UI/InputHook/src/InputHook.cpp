#include <keyfilter/InputHook.h>

#include "InputHookManager.h"

#include <keyfilter/KeyMap.h>

void inputHook_EnableHook(HOOK_TYPE eType)
{
    CInputHookManager::GetInputHookManager().SetInputHook(true, eType);
}

void inputHook_DisableHook(HOOK_TYPE eType)
{
    CInputHookManager::GetInputHookManager().SetInputHook(false, eType);
}

int inputHook_RegisterKeyPadHookProc(KeyPadHookProc pfnProc)
{
    return CInputHookManager::GetInputHookManager().RegisterKeyPadHookProc(pfnProc);
}

int inputHook_UnRegisterKeyPadHookProc(KeyPadHookProc pfnProc)
{
    return CInputHookManager::GetInputHookManager().UnRegisterKeyPadHookProc(pfnProc);
}

int inputHook_RegisterMouseHookProc(MouseHookProc pfnProc)
{
    return CInputHookManager::GetInputHookManager().RegisterMouseHookProc(pfnProc);
}

int inputHook_UnRegisterMouseHookProc(MouseHookProc pfnProc)
{
    return CInputHookManager::GetInputHookManager().UnRegisterMouseHookProc(pfnProc);
}

namespace
{

void FeedKey(int iKey, bool bPressed, CKeyServer::Sender eSender)
{
    const int iUiKey = CKeyMap::GetKeyMap()->MapPhoneKeyToUiKey(iKey, bPressed);
    CKeyServer::processKeyEvent(CKeyServer::NO_UNICODE, iUiKey, Qt::NoModifier, bPressed, false, eSender);
}

} // namespace

void inputHook_SendKey(int iKey, bool bPressed)
{
    FeedKey(iKey, bPressed, CKeyServer::Sender::Program);
}

void inputHook_SendUserKey(int iKey, bool bPressed)
{
    FeedKey(iKey, bPressed, CKeyServer::Sender::User);
}
