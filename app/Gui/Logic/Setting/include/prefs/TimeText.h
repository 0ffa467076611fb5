#pragma once

// The pieces that time stamps are written with.

#include <string>

/// Shown for Tuesday 5 March 2024.
enum DATE_FORMAT_TYPE : int
{
    DATE_FORMAT_WWW_MMM_DD = 0,  ///< Tue Mar 05
    DATE_FORMAT_DD_MMM_YYYY = 1, ///< 05-Mar-2024
    DATE_FORMAT_YYYY_MM_DD = 2,  ///< 2024-03-05
    DATE_FORMAT_DD_MM_YYYY = 3,  ///< 05/03/2024
    DATE_FORMAT_MM_DD_YY = 4,    ///< 03/05/24, the year without padding
    DATE_FORMAT_SPACED = 5,      ///< 05 Mar 2024
    DATE_FORMAT_WWW_DD_MMM = 6,  ///< Tue 05 Mar
};

/// Every other time format is the 24-hour clock.
inline constexpr int TIME_FORMAT_AM_PM = 0;

/// Days count from 0 for Sunday, months from 1. Out of range the name is empty.
const char* GetWeeday(const int& nDay);
const char* GetWeedayFull(int nDay);
const char* GetMonth(const int& nMonth);

/// In the current time format.
std::string GetHourMinute(int nHour, int nMinute);
