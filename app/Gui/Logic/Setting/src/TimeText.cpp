/*
 * Writes times the way the user has chosen to see them. A call log time from today or the seven
 * days before becomes a day name with the hour and minute, and any other time becomes a bare date.
 * Date and clock formats are asked for at each call, so a changed setting shows in the next text
 * that is made.
 */
#include <prefs/TimeText.h>

#include "Page.h"

#include <kva/Clock.h>
#include <misc/Text.h>
#include <prefs/SettingApi.h>

namespace
{

constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int DAYS_PER_WEEK = 7;
constexpr int NOON = 12;
constexpr int TM_BASE_YEAR = 1900;

constexpr const char* WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* FULL_WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The empty first entry lets months count from 1: index 1 is "Jan", and 0 gives an empty name.
constexpr const char* MONTHS[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <size_t N>
const char* NameAt(const char* const (&names)[N], int nIndex)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // N.
    return static_cast<size_t>(nIndex) < N ? names[nIndex] : "";
}

std::string DateText(const tm& date)
{
    const int nDay = date.tm_mday;
    // tm counts months from 0 and years from 1900: 5 March 2024 arrives as month 2 and year 124.
    const int nMonth = date.tm_mon + 1;
    const int nYear = date.tm_year + TM_BASE_YEAR;
    switch (Setting_GetCurDateFormatType())
    {
    case DATE_FORMAT_WWW_MMM_DD:
        return CommonAPI_FormatString("%s %s %02d", GetWeeday(date.tm_wday), GetMonth(nMonth), nDay);
    case DATE_FORMAT_DD_MMM_YYYY:
        return CommonAPI_FormatString("%02d-%s-%d", nDay, GetMonth(nMonth), nYear);
    case DATE_FORMAT_YYYY_MM_DD:
        return CommonAPI_FormatString("%d-%02d-%02d", nYear, nMonth, nDay);
    case DATE_FORMAT_DD_MM_YYYY:
        return CommonAPI_FormatString("%02d/%02d/%d", nDay, nMonth, nYear);
    case DATE_FORMAT_MM_DD_YY:
        return CommonAPI_FormatString("%02d/%02d/%d", nMonth, nDay, nYear % 100);
    case DATE_FORMAT_SPACED:
        return CommonAPI_FormatString("%02d %s %d", nDay, GetMonth(nMonth), nYear);
    case DATE_FORMAT_WWW_DD_MMM:
        return CommonAPI_FormatString("%s %02d %s", GetWeeday(date.tm_wday), nDay, GetMonth(nMonth));
    default:
        return {};
    }
}

/// Null outside today and the seven days before. The phone's clock counts local seconds, so a day starts at a whole
/// multiple of its length.
const char* RecentDayName(int64_t nTime, int nWeekday)
{
    // The division drops the time of day. With the clock at 1000000, 11 whole days give 950400 as
    // the start of today; yesterday then starts at 864000, and weekday names reach back to 345600.
    const int64_t nToday = kvaGetTime() / SECONDS_PER_DAY * SECONDS_PER_DAY;
    // A time later today still counts as today, but one from tomorrow on gets a date. The same
    // weekday one week ago is included, so on a Tuesday the name "Tuesday" means last week's.
    if (nTime >= nToday + SECONDS_PER_DAY || nTime < nToday - DAYS_PER_WEEK * SECONDS_PER_DAY)
        return nullptr;
    if (nTime >= nToday)
        return "Today";
    return nTime >= nToday - SECONDS_PER_DAY ? "Yesterday" : GetWeedayFull(nWeekday);
}

} // namespace

const char* GetWeeday(const int& nDay)
{
    return NameAt(WEEKDAYS, nDay);
}

const char* GetWeedayFull(int nDay)
{
    return NameAt(FULL_WEEKDAYS, nDay);
}

const char* GetMonth(const int& nMonth)
{
    return NameAt(MONTHS, nMonth);
}

std::string GetHourMinute(int nHour, int nMinute)
{
    if (Setting_GetCurTimeFormatType() != TIME_FORMAT_AM_PM)
        return CommonAPI_FormatString("%02d:%02d", nHour, nMinute);

    // The dial has no 0: hour 0 becomes 12 AM, 12 stays 12 PM, and 13:05 is written "01:05 PM".
    const int nDialHour = nHour % NOON == 0 ? NOON : nHour % NOON;
    return CommonAPI_FormatString("%02d:%02d %s", nDialHour, nMinute, nHour < NOON ? "AM" : "PM");
}

std::string Setting_CallLogTime2String(long nTime, const std::string&)
{
    const time_t tTime = nTime;
    tm local{};
    if (localtime_r(&tTime, &local) == nullptr)
    {
        app_log(NS_SETTING::LOG_MODULE, APP_LOG_WARNING, "Setting_CallLogTime2String tmLocal == NULL\n");
        return "XXXX-XX-XX XX:XX:XX";
    }

    const char* pszDay = RecentDayName(nTime, local.tm_wday);
    // The inner brackets matter: they make a std::string first, whereas pszDay + " " would try to
    // add two pointers.
    return pszDay != nullptr ? pszDay + (" " + GetHourMinute(local.tm_hour, local.tm_min)) : DateText(local);
}
