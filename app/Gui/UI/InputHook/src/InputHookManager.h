#pragma once

#include "KeypadHook.h"
#include "MouseHook.h"

/// Owns both hooks, and filters the application's events for as long as either is on.
class CInputHookManager : public QObject
{
public:
    static CInputHookManager& GetInputHookManager();

    void SetInputHook(bool bEnable, HOOK_TYPE eType);

    int RegisterKeyPadHookProc(KeyPadHookProc pfnProc) { return m_keypadHook.RegisterHookProc(pfnProc); }
    int UnRegisterKeyPadHookProc(KeyPadHookProc pfnProc) { return m_keypadHook.UnRegisterHookProc(pfnProc); }
    int RegisterMouseHookProc(MouseHookProc pfnProc) { return m_mouseHook.RegisterHookProc(pfnProc); }
    int UnRegisterMouseHookProc(MouseHookProc pfnProc) { return m_mouseHook.UnRegisterHookProc(pfnProc); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CKeypadHook m_keypadHook;
    CMouseHook m_mouseHook;
};
