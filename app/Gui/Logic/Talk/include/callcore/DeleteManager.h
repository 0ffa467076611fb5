#pragma once

#include <cstdint>

/// An object that may come to its end while one of its own functions is still running.
class CBaseDeleteLater
{
public:
    CBaseDeleteLater() = default;
    CBaseDeleteLater(const CBaseDeleteLater&) = delete;
    CBaseDeleteLater& operator=(const CBaseDeleteLater&) = delete;
    virtual ~CBaseDeleteLater() = default;

    /// Gives the object, which must come from `new`, to CDeleteManager.
    void deleteLater();
};

/// Frees objects once the message that retired them has been handled.
///
/// Routines, sessions and call records all end this way. So a pointer to one of them that was good when a handler
/// began can be followed until that handler returns, whatever the handler sets off. GUI thread only.
class CDeleteManager
{
public:
    CDeleteManager() = delete;

    /// Takes the object over. Null, and an object that is already waiting, are ignored.
    static void deleteLater(CBaseDeleteLater* pTarget);
    /// True when the timer was the manager's own; the waiting objects are then freed.
    static bool OnTimer(uintptr_t uTimerID);
    /// Frees the waiting objects, oldest first, and those that their destructors hand over.
    static void DeleteTraget();
};
