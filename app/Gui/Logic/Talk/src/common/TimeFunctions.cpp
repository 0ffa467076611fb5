#include <callcore/CallFunctions.h>

#include <board/Clock.h>
#include <kva/Clock.h>
#include <kva/Timer.h>

#include <algorithm>
#include <climits>
#include <random>

void SetTimer(int& iInterval)
{
    iInterval = std::max(iInterval, 1);
    timerSetThreadTimer(timerIdOf(iInterval), iInterval);
}

bool CancelTimer(int& iInterval)
{
    if (iInterval == TIMER_STOPPED)
        return false;

    iInterval = TIMER_STOPPED;
    timerKillThreadTimer(timerIdOf(iInterval));
    return true;
}

int GetCurrentTick()
{
    const time_t tNow = netGetLocalTime();
    tm now{};
    localtime_r(&tNow, &now);

    // Unsigned, because the year reaches the top bit in 2032.
    const auto at = [](int iField, int iShift) { return static_cast<uint32_t>(iField) << iShift; };
    return static_cast<int>(at(now.tm_year % 100, 26) | at(now.tm_mon + 1, 22) | at(now.tm_mday, 17) |
                            at(now.tm_hour, 12) | at(now.tm_min, 6) | at(now.tm_sec, 0));
}

int GetRand()
{
    // Pages and park notices have the ids below this one.
    constexpr int FIRST_CALL_ID = 11;

    // Seeded once: seeding for every call would give one id to two calls that are placed at the same instant.
    static std::minstd_rand s_generator(static_cast<uint32_t>(kvaGetTimeMs()));
    return std::uniform_int_distribution<int>(FIRST_CALL_ID, INT_MAX)(s_generator);
}
