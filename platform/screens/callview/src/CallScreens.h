#pragma once

#include "TalkClock.h"

#include <kva/Timer.h>
#include <kvamsg/KvaMsgHandler.h>

#include <QPointer>

class CTalkDialog;
struct DataLogic2UI;

/// Keeps one dialog open: that of the focused session. It is replaced whenever the session or its screen changes, so
/// all that must outlast it lives in the call logic, or in the talk clock. A dialog that is kept for reuse is cleared
/// instead, and serves the next session that needs one of its class.
class CCallScreens
{
public:
    static CCallScreens& Instance();

    void Init();
    void Show(const DataLogic2UI& data);
    /// The session's dialog no longer fits it. It stays up, deaf, until the next refresh brings its successor.
    void Invalidate(int iSessionID);

    /// Null without a call screen, and while it is out of date.
    CTalkDialog* GetDialog() const;
    CTalkClock& GetClock() { return m_clock; }

private:
    /// A closed dialog of that class when its class is kept for reuse, else a new one.
    static CTalkDialog* TakeDialog(const std::string& strClassName, CTalkDialog* pOld);

    QPointer<CTalkDialog> m_pDialog;
    CTalkClock m_clock;
    CMsgSubscription m_stateChanges;
    chThreadTimer m_timerCatchUp;
};
