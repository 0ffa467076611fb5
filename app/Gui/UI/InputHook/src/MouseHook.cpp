#include "MouseHook.h"

#include <dimmer/Backlight.h>
#include <logsink/Log.h>
#include <mainframe/MainWnd.h>
#include <windowmgr/UIManager.h>

#include <QMouseEvent>

bool CMouseHook::filter(QObject* pWatched, QMouseEvent* pEvent)
{
    if (!m_bOn || pWatched == nullptr || pEvent == nullptr)
        return false;

    MOUSE_EVENT_TYPE eType = pEvent->type() == QEvent::MouseMove ? MOUSE_EVENT_MOVE : MOUSE_EVENT_OTHER;
    if (pEvent->type() == QEvent::MouseButtonPress)
    {
        backlight_Reset();
        app_log(LOG_MODULE_INPUT_HOOK, APP_LOG_INFO, "Global MouseButtonPress\n");
        eType = MOUSE_EVENT_PRESS;
    }
    else if (pEvent->type() == QEvent::MouseButtonRelease)
    {
        app_log(LOG_MODULE_INPUT_HOOK, APP_LOG_INFO, "Global MouseButtonRelease\n");
        eType = MOUSE_EVENT_RELEASE;
    }

    const QPoint point = pEvent->globalPosition().toPoint();
    VisitProcs([&](MouseHookProc pfnProc) {
        pfnProc(eType, point.x(), point.y());
        return false;
    });

    CMainWnd* pMainWnd = UIManager_GetMainWnd();
    return pMainWnd != nullptr && pMainWnd->eventFilter(pWatched, pEvent);
}
