#include <keyfilter/InputHook.h>

void inputHook_EnableHook(HOOK_TYPE) {}
void inputHook_DisableHook(HOOK_TYPE) {}
int inputHook_RegisterKeyPadHookProc(KeyPadHookProc)
{
    return 0;
}
int inputHook_UnRegisterKeyPadHookProc(KeyPadHookProc)
{
    return 0;
}
int inputHook_RegisterMouseHookProc(MouseHookProc)
{
    return 0;
}
int inputHook_UnRegisterMouseHookProc(MouseHookProc)
{
    return 0;
}
void inputHook_SendKey(int, bool) {}
