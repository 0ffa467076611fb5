#include <callcore/CallTimer.h>

#include <callcore/CallFunctions.h>

#include <algorithm>
#include <climits>

void CCallTimer::Start(int64_t iMilliseconds)
{
    m_iInterval = static_cast<int>(std::clamp<int64_t>(iMilliseconds, 1, INT_MAX));
    SetTimer(m_iInterval);
}

bool CCallTimer::Cancel()
{
    return CancelTimer(m_iInterval);
}

bool CCallTimer::Expire(uintptr_t uTimerId)
{
    if (!Is(uTimerId))
        return false;

    Cancel();
    return true;
}
