#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// How long each session has talked, whether or not it is on the screen. Time on hold counts.
class CTalkClock
{
public:
    /// Starts the clocks of the sessions that have begun to talk, and stops those whose call is over.
    void FollowSessions();
    void Forget(int iSessionID) { m_mapCalls.erase(iSessionID); }

    /// Nothing for a session that has not talked.
    std::optional<uint64_t> GetElapsedMs(int iSessionID) const;

private:
    struct Span
    {
        uint64_t uStart = 0;
        std::optional<uint64_t> uEnd;
    };

    std::map<int, Span> m_mapCalls;
};

/// "00:01:05". Two digits of hours are all that the call logic reads, so it stops at the last such time.
std::string FormatTalkTime(uint64_t uMilliseconds);
