#pragma once

#include <kva/Clock.h>

#include <atomic>

/// A clock that stands still until it is moved. There is one, which lives as long as the process.
class ManualClock final : public KVA_BaseHelper::chClockSource
{
public:
    /// Friday, 15 March 2024, 10:30:00 UTC.
    static constexpr time_t START_TIME = 1'710'498'600;

    static ManualClock& Get();

    /// Becomes the runtime's clock, at `START_TIME`. Sleeps on the calling thread move it.
    void Install();
    /// Never goes back.
    void MoveTo(uint64_t uTicks);

    uint64_t GetTicks() const override { return m_uTicks; }
    int64_t GetWallClockMs() const override;
    void OnSleepUntil(uint64_t uTicks) override;

private:
    static constexpr uint64_t START_TICKS = 1'000'000;

    std::atomic<uint64_t> m_uTicks = START_TICKS;
    std::atomic<int> m_nDriverTask = 0;
};
