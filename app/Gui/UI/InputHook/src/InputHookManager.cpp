#include "InputHookManager.h"

#include <QCoreApplication>
#include <QKeyEvent>

CInputHookManager& CInputHookManager::GetInputHookManager()
{
    static CInputHookManager objInputHookManager;
    return objInputHookManager;
}

void CInputHookManager::SetInputHook(bool bEnable, HOOK_TYPE eType)
{
    if (eType == HOOK_ALL || eType == HOOK_KEYPAD)
        m_keypadHook.SetKeypadHook(bEnable);
    if (eType == HOOK_ALL || eType == HOOK_MOUSE)
        m_mouseHook.SetMouseHook(bEnable);

    if (m_keypadHook.GetKeypadHook() || m_mouseHook.GetMouseHook())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool CInputHookManager::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == nullptr || pEvent == nullptr)
        return false;

    // Qt shows each input event to the window first and then to one or more widgets. The pointer is taken at the
    // window, where it comes exactly once; a key at the window is the key server's.
    switch (pEvent->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return pWatched->isWindowType() && m_mouseHook.filter(pWatched, static_cast<QMouseEvent*>(pEvent));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !pWatched->isWindowType() && m_keypadHook.filter(pWatched, static_cast<QKeyEvent*>(pEvent));
    default:
        return false;
    }
}
