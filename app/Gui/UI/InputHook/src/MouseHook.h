#pragma once

#include "HookProcList.h"

#include <keyfilter/InputHook.h>

class QMouseEvent;
class QObject;

/// Shows pointer events to the registered procedures and then to the main window.
class CMouseHook : public CHookProcList<MouseHookProc>
{
public:
    void SetMouseHook(bool bOn) { m_bOn = bOn; }
    bool GetMouseHook() const { return m_bOn; }

    /// True when the main window used the event.
    bool filter(QObject* pWatched, QMouseEvent* pEvent);

private:
    bool m_bOn = false;
};
