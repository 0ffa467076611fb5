#pragma once

#include "HookProcList.h"
#include "KeyJudder.h"

#include <keyfilter/InputHook.h>
#include <viewcore/KeyServer.h>

class QKeyEvent;

/// Every key passes here twice: at the key server, where the logic may take it, and on its way to a widget, where the
/// main window and the input method come first.
class CKeypadHook : public CKeyServer::KeyboardFilter, public CHookProcList<KeyPadHookProc>
{
public:
    ~CKeypadHook() override { SetKeypadHook(false); }

    void SetKeypadHook(bool bOn);
    bool GetKeypadHook() const { return m_bOn; }

    bool filter(int nUnicode, int nKeyCode, int nModifiers, bool bPress, bool bAutoRepeat) override;
    /// While the hook is on it delivers the key itself and always answers true, so no key climbs to a parent widget.
    bool filter(QObject* pWatched, QKeyEvent* pEvent);

private:
    bool PreProcessKey(int iKey, bool bPressed);

    CKeyJudder m_judder;
    bool m_bOn = false;
};
