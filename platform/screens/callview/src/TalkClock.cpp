#include "TalkClock.h"

#include <callcore/TalkLogic.h>
#include <kva/Clock.h>
#include <misc/Text.h>

#include <algorithm>

void CTalkClock::FollowSessions()
{
    const uint64_t uNow = kvaGetTickCount();
    for (const SessionBrief& session : talkLogic_GetSessions())
    {
        const auto it = m_mapCalls.find(session.iSessionID);
        const bool bRunning = it != m_mapCalls.end() && !it->second.uEnd;
        const bool bTalks = session.bTalking || session.eState == SESSION_RECALL;
        if (bTalks && !bRunning)
            m_mapCalls[session.iSessionID] = {uNow, std::nullopt};
        else if (!bTalks && bRunning)
            it->second.uEnd = uNow;
    }
}

std::optional<uint64_t> CTalkClock::GetElapsedMs(int iSessionID) const
{
    const auto it = m_mapCalls.find(iSessionID);
    if (it == m_mapCalls.end())
        return std::nullopt;
    return it->second.uEnd.value_or(kvaGetTickCount()) - it->second.uStart;
}

std::string FormatTalkTime(uint64_t uMilliseconds)
{
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr uint64_t LONGEST = 100 * HOUR - 1;

    const int iSeconds = static_cast<int>(std::min(uMilliseconds / MS_PER_SECOND, LONGEST));
    return CommonAPI_FormatString("%02d:%02d:%02d", iSeconds / HOUR, iSeconds % HOUR / MINUTE, iSeconds % MINUTE);
}
