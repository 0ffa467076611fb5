/*
 * Replaces the runtime's clock with one moved by hand: Install() resets it and registers it,
 * MoveTo() advances it, and a sleep on the installing thread jumps straight to its end.
 */
#include <testsupport/ManualClock.h>

#include <kva/Thread.h>

ManualClock& ManualClock::Get()
{
    // Never destroyed, so threads still running at exit can read it.
    static ManualClock& clock = *new ManualClock;
    return clock;
}

void ManualClock::Install()
{
    m_uTicks = START_TICKS;
    m_nDriverTask = kvaGetCurrentTaskId();
    KVA_BaseHelper::kvaSetClockSource(this);
}

void ManualClock::MoveTo(uint64_t uTicks)
{
    // An earlier time leaves the clock where it is.
    if (uTicks > m_uTicks)
        m_uTicks = uTicks;
    KVA_BaseHelper::kvaClockJumped();
}

int64_t ManualClock::GetWallClockMs() const
{
    return int64_t{START_TIME} * MS_PER_SECOND + static_cast<int64_t>(m_uTicks - START_TICKS);
}

void ManualClock::OnSleepUntil(uint64_t uTicks)
{
    if (kvaGetCurrentTaskId() == m_nDriverTask)
        MoveTo(uTicks);
}
