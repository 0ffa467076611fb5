#pragma once

// Searches of the session list, front to back. The predicates must not add or end sessions.

#include <callcore/CallInfo.h>
#include <callcore/SessionManager.h>

#include <algorithm>

template <class Predicate>
CBaseSession* FindSession(Predicate matches)
{
    for (CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionList())
    {
        if (matches(*pSession))
            return pSession;
    }
    return nullptr;
}

template <class Predicate>
CSingleSession* FindSingleSession(Predicate matches)
{
    return static_cast<CSingleSession*>(FindSession([&matches](CBaseSession& session) {
        auto* pSingle = dynamic_cast<CSingleSession*>(&session);
        return pSingle != nullptr && matches(*pSingle);
    }));
}

/// The first single session whose call matches.
template <class Predicate>
CSingleSession* FindSessionOfCall(Predicate matches)
{
    return FindSingleSession([&matches](const CSingleSession& session) {
        return session.GetCallInfo() != nullptr && matches(*session.GetCallInfo());
    });
}

template <class Predicate>
int CountSessions(Predicate matches)
{
    const std::list<CBaseSession*>& listSessions = CSessionManager::GetInstance()->GetSessionList();
    return static_cast<int>(std::count_if(listSessions.begin(), listSessions.end(),
                                          [&matches](CBaseSession* pSession) { return matches(*pSession); }));
}
