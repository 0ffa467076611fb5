/*
 * Measures real waiting time on the steady clock, which changes to the system time do not move.
 */
#pragma once

#include <algorithm>
#include <chrono>

/// A moment in real time, whatever the runtime's clock does.
class Deadline
{
public:
    explicit Deadline(int nMilliseconds) : m_end(Clock::now() + std::chrono::milliseconds(nMilliseconds)) {}

    int RemainingMs() const
    {
        // Rounded up, so 0.2 ms left counts as 1 and HasPassed stays false until the moment has
        // really come.
        return std::max(0,
                        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(m_end - Clock::now()).count()));
    }
    bool HasPassed() const { return RemainingMs() == 0; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_end;
};
