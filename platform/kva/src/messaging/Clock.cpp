#include <kva/Clock.h>

#include "Dispatcher.h"

#include <chrono>
#include <condition_variable>

using namespace std::chrono;
using namespace KVA_MsgQueueHelper;

namespace
{

std::atomic<KVA_BaseHelper::chClockSource*> g_pSource = nullptr;
std::atomic<int64_t> g_nWallOffsetMs = 0;

struct Sleepers
{
    std::mutex mutex;
    std::condition_variable wakeUp;
};

/// Never destroyed: a thread may be asleep when the process exits.
Sleepers& GetSleepers()
{
    static Sleepers& sleepers = *new Sleepers;
    return sleepers;
}

template <class Clock>
int64_t HostMs()
{
    return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

int64_t SourceWallMs()
{
    const auto* pSource = g_pSource.load();
    return pSource != nullptr ? pSource->GetWallClockMs() : HostMs<system_clock>();
}

} // namespace

void KVA_MsgQueueHelper::WakeSleepers()
{
    const std::lock_guard lock(GetSleepers().mutex);
    GetSleepers().wakeUp.notify_all();
}

namespace KVA_BaseHelper
{

uint64_t kvaGetTickCount()
{
    const chClockSource* pSource = g_pSource;
    return pSource != nullptr ? pSource->GetTicks() : static_cast<uint64_t>(HostMs<steady_clock>());
}

time_t kvaGetTime()
{
    return static_cast<time_t>(kvaGetTimeMs() / MS_PER_SECOND);
}

int64_t kvaGetTimeMs()
{
    return SourceWallMs() + g_nWallOffsetMs;
}

void kvaSetTime(time_t tNow)
{
    g_nWallOffsetMs = int64_t{tNow} * MS_PER_SECOND - SourceWallMs();
}

void kvaSetClockSource(chClockSource* pSource)
{
    g_pSource = pSource;
    g_nWallOffsetMs = 0;
    kvaClockJumped();
}

void kvaClockJumped()
{
    for (const ThreadTable::Entry& entry : ThreadTable::Get().GetAll())
        entry.pMailbox->QueueDueTimers();
    WakeSleepers();
}

} // namespace KVA_BaseHelper

void KVA_MiscHelper::kvaSleep(int nMilliseconds)
{
    if (nMilliseconds <= 0)
        return;

    const uint64_t uEnd = kvaGetTickCount() + static_cast<uint64_t>(nMilliseconds);
    if (auto* pSource = g_pSource.load())
        pSource->OnSleepUntil(uEnd);

    const Dispatcher* pCurrent = Dispatcher::Current();
    Sleepers& sleepers = GetSleepers();
    std::unique_lock lock(sleepers.mutex);
    for (uint64_t uNow = kvaGetTickCount(); uNow < uEnd; uNow = kvaGetTickCount())
    {
        if (pCurrent != nullptr && pCurrent->IsStopping())
            return;
        sleepers.wakeUp.wait_for(lock, milliseconds(uEnd - uNow));
    }
}
