// Who of the user's XMPP contacts is online. `phoneapp` does not load this library; a program with presence screens
// does. GUI thread only.
#pragma once

#include <presence/PresenceInfo.h>

class CPresenceViewer
{
public:
    virtual ~CPresenceViewer() = default;

    /// The contacts that changed since the last call, valid during this one. The first call comes five seconds after a
    /// login, so that the burst of states that follows it arrives as one.
    virtual void OnPresenceChanged(const PresenceMap* pChanged) = 0;
};

/// Clears everything and, if presence is switched on, logs in. A change of the settings does the same. A failed login
/// is not tried again.
void Presence_Init();

/// A viewer unregisters before it is destroyed, which it may do while it is being called. Null is ignored.
void Presence_RegisterViewer(CPresenceViewer* pViewer);
void Presence_UnregisterViewer(CPresenceViewer* pViewer);

/// The icon's device path; that of "offline" for a state without one.
std::string GetPresenseStatusPic(_PRESENCE_TYPE eType);
