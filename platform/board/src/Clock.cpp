/*
 * Reads and sets the phone's clock through the kva clock.
 */
#include <board/Clock.h>

#include <kva/Clock.h>

time_t netGetLocalTime()
{
    return kvaGetTime();
}

bool netSetLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
{
    tm local = {};
    local.tm_year = nYear;
    local.tm_mon = nMonth;
    local.tm_mday = nDay;
    local.tm_hour = nHour;
    local.tm_min = nMinute;
    local.tm_sec = nSecond;
    // With -1 mktime works out whether daylight saving applies.
    local.tm_isdst = -1;

    const time_t tNow = mktime(&local);
    // Refuses mktime's failure value, -1, and also times before 1970.
    if (tNow < 0)
        return false;
    kvaSetTime(tNow);
    return true;
}
