// The phone's time: ticks, sleeps and the wall clock. Thread timers follow the same clock. Any thread may call these.
#pragma once

#include <cstdint>
#include <ctime>

inline constexpr int MS_PER_SECOND = 1000;

namespace KVA_BaseHelper
{

/// Milliseconds since some moment in the past; never goes back.
uint64_t kvaGetTickCount();

/// The wall clock, since 1970 UTC. Use these in place of `time` and `gettimeofday`.
time_t kvaGetTime();
int64_t kvaGetTimeMs();
/// Sets the wall clock of this process. The host's clock is left alone.
void kvaSetTime(time_t tNow);

/// Where time comes from. Its functions are called from any thread.
class chClockSource
{
public:
    virtual ~chClockSource() = default;
    virtual uint64_t GetTicks() const = 0;
    virtual int64_t GetWallClockMs() const = 0;
    /// The calling thread is about to wait until the ticks reach this value.
    virtual void OnSleepUntil(uint64_t /*uTicks*/) {}
};

/// Replaces the host's clock; null brings it back. The source must outlive every thread that may read it.
void kvaSetClockSource(chClockSource* pSource);
/// A source that has jumped calls this, so that timers and sleepers look at it again.
void kvaClockJumped();

} // namespace KVA_BaseHelper

namespace KVA_MiscHelper
{
/// Blocks the calling thread. Returns early when that thread is being shut down.
void kvaSleep(int nMilliseconds);
} // namespace KVA_MiscHelper

using KVA_BaseHelper::kvaGetTickCount;
using KVA_BaseHelper::kvaGetTime;
using KVA_BaseHelper::kvaGetTimeMs;
using KVA_BaseHelper::kvaSetTime;
using KVA_MiscHelper::kvaSleep;
