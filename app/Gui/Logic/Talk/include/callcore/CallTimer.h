#pragma once

#include <cstdint>

/// A repeating timer of the GUI thread that stops with its owner. The owner recognises an expiry with Is().
class CCallTimer
{
public:
    CCallTimer() = default;
    CCallTimer(const CCallTimer&) = delete;
    CCallTimer& operator=(const CCallTimer&) = delete;
    ~CCallTimer() { Cancel(); }

    /// Starts the timer, or restarts it. The interval is brought into the range 1 to INT_MAX.
    void Start(int64_t iMilliseconds);

    /// False when it was not running.
    bool Cancel();

    bool IsRunning() const { return m_iInterval != STOPPED; }
    bool Is(uintptr_t uTimerId) const { return uTimerId == reinterpret_cast<uintptr_t>(&m_iInterval); }

    /// For a timer that fires once: true, and stopped, when the id is this timer's.
    bool Expire(uintptr_t uTimerId);

private:
    static constexpr int STOPPED = -1;
    int m_iInterval = STOPPED;
};
