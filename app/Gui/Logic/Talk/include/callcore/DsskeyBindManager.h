#pragma once

#include <callcore/CallTimer.h>

#include <cstdint>
#include <vector>

class CAccount;
class CBaseSession;
class CDssKeyBindSession;

/// The keys of one session; they stay with the key library.
struct DsskeyBindData
{
    CDssKeyBindSession* pLineKey = nullptr;
    CDssKeyBindSession* pFeatureKey = nullptr; ///< the park, pickup, paging or BLF key that the call came from
};

/// Ties sessions to programmable keys and keeps those keys' lights and statuses in step with the calls.
///
/// Every operation answers null arguments and missing ties with false or null. The manager is never destroyed, so a
/// key may untie itself at any time. GUI thread only.
class CDsskeyBindManager
{
public:
    static CDsskeyBindManager* GetInstance();

    /// False when the session has such a key already. Whether another session has this key is not checked.
    bool AddBinder(CBaseSession* pSession, CDssKeyBindSession* pKey, bool bLineKey);
    /// Ties the account's first free line key.
    bool AddBinder(CBaseSession* pSession, CAccount* pAccount);
    /// Frees every key of the session and tells each of them.
    bool DeleteBindBySession(const CBaseSession* pSession);
    /// Drops the whole tie that holds the key: its session loses both keys.
    bool DeleteBindByDsskey(CDssKeyBindSession* pKey);
    /// Hands a session's keys to another session.
    bool ModifySession(const CBaseSession* pFrom, CBaseSession* pTo);
    /// In the tie that holds `pFrom`, replaces the line key or the feature key.
    bool ModifyDsskey(const CDssKeyBindSession* pFrom, CDssKeyBindSession* pTo, bool bLineKey);

    CDssKeyBindSession* GetDsskeyBySession(const CBaseSession* pSession, bool bLineKey);
    CBaseSession* GetSessionByDsskey(const CDssKeyBindSession* pKey);
    /// The line key that shows a sub-session through its conference or pair.
    CDssKeyBindSession* GetHostDsskeyBySession(const CBaseSession* pSession);
    bool HasBindings() const { return !m_vecTies.empty(); }

    /// Refreshes the session's keys once the current message has been handled.
    void ProcessAfterBind(const CBaseSession* pSession);
    bool OnTimer(uintptr_t uTimerID);

private:
    struct Tie
    {
        CBaseSession* pSession;
        DsskeyBindData keys;
    };
    using TieIterator = std::vector<Tie>::iterator;

    CDsskeyBindManager() = default;

    TieIterator FindItemBySession(const CBaseSession* pSession);
    TieIterator FindItemByDsskey(const CDssKeyBindSession* pKey);

    std::vector<Tie> m_vecTies;
    std::vector<int> m_vecRefreshQueue; ///< session ids
    CCallTimer m_timerRefresh;
};
