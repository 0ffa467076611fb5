#pragma once

#include <ctime>

/// The phone's clock, in seconds since 1970 UTC; `localtime_r` breaks it down.
time_t netGetLocalTime();

/// Sets the phone's clock, never the host's. The fields are those of a local `tm`: years since 1900, months from 0.
/// False when the clock cannot hold that time.
bool netSetLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
