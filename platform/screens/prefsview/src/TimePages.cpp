#include "SettingsPages.h"

#include <prefs/DateAndTimeController.h>
#include <prefs/TimeText.h>

using namespace NS_SETTING;

namespace
{

constexpr int TM_YEAR_ZERO = 1900;
constexpr int FIRST_YEAR = 2000;
/// The phone counts its seconds in 32 bits.
constexpr int LAST_YEAR = 2037;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int LAST_DAY = 31;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

CDateAndTimeController& Calendar()
{
    return *CDateAndTimeController::GetInstance();
}

bool TimeZonePage(CSettingsForm& form)
{
    TimeZoneListData zones;
    Calendar().GetTimeZoneList(&zones);
    std::vector<FormChoice> vecZones;
    for (const std::string& strZone : zones.m_listData)
        vecZones.push_back({strZone, strZone});

    auto& data = form.Record<DateTimeGeneralData>();
    Calendar().GetGeneralData(&data);
    form.Choice("Time Zone", data.m_strTimeZone, std::move(vecZones));
    form.Choice("Daylight Saving", data.m_nDaylightSaving, {"Disabled", "Enabled", "Automatic"});
    form.Choice("Time Source", data.m_nTimeType, {"Time Server", "Manual"});
    form.Text("Time Server 1", data.m_strNtpServer1, EDIT_TYPE_URL);
    form.Text("Time Server 2", data.m_strNtpServer2, EDIT_TYPE_URL);
    return form.SaveWith([&] { Calendar().SetGeneralData(data); });
}

/// The calendar turns 30 February into a day in March.
bool IsRealDate(tm date)
{
    const int nDay = date.tm_mday;
    timegm(&date);
    return date.tm_mday == nDay;
}

bool ManualTimePage(CSettingsForm& form)
{
    auto& time = form.Record(*Calendar().GetLocalTime());
    auto& nYear = form.Record(time.tm_year + TM_YEAR_ZERO);
    std::vector<std::string> vecMonths;
    for (int nMonth = 1; nMonth <= MONTHS_PER_YEAR; ++nMonth)
        vecMonths.emplace_back(GetMonth(nMonth));

    form.Number("Year", nYear, FIRST_YEAR, LAST_YEAR);
    form.Choice("Month", time.tm_mon, vecMonths);
    form.Number("Day", time.tm_mday, 1, LAST_DAY);
    form.Number("Hour", time.tm_hour, 0, LAST_HOUR);
    form.Number("Minute", time.tm_min, 0, LAST_MINUTE);
    return form.TrySaveWith([&](CFormPage& page) {
        time.tm_year = nYear - TM_YEAR_ZERO;
        time.tm_sec = 0;
        return (IsRealDate(time) && Calendar().SetLocalTime(time)) || page.Refuse("There is no such date", "Day");
    });
}

bool TimeFormatPage(CSettingsForm& form)
{
    auto& data = form.Record<DateAndTimeFormatData>();
    Calendar().GetDateAndTimeFormat(&data);
    form.Choice("Clock", data.m_nTimeFormatType, {"12 Hour", "24 Hour"});
    form.Choice("Date", data.m_nDateFormatType,
                {"WWW MMM DD", "DD-MMM-YYYY", "YYYY-MM-DD", "DD/MM/YYYY", "MM/DD/YY", "DD MMM YYYY", "WWW DD MMM"});
    return form.SaveWith([&] { Calendar().SetDateAndTimeFormat(data); });
}

bool DhcpTimePage(CSettingsForm& form)
{
    auto& data = form.Record<DateTimeDHCPData>();
    Calendar().GetDHCPData(&data);
    form.Switch("DHCP Time", data.m_bOn);
    return form.SaveWith([&] { Calendar().SetDHCPData(data); });
}

} // namespace

void RegisterTimePages()
{
    RegisterForms({
        {"time_zone", "Time Zone", TimeZonePage},
        {"time_manual", "Set Time", ManualTimePage},
        {"time_format", "Time Format", TimeFormatPage},
        {"time_dhcp", "DHCP Time", DhcpTimePage},
    });
}
