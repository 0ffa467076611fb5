#pragma once

#include <diversion/Forward.h>
#include <sundry/CodeInfo.h>

#include <string>

/// The state of one kind of forward.
struct FWDElem
{
    bool m_bOn = false;
    std::string m_strTarget;
    CCodeInfo m_codes;
    int m_nRingCount = -1; ///< Set for FWD_NO_ANSWER only.

    /// Wide enough for any count that a file or a server may give.
    long long RingSeconds() const { return static_cast<long long>(m_nRingCount) * SECONDS_PER_RING; }
};
