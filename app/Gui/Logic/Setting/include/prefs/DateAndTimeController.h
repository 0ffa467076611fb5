#pragma once

#include <prefs/PageController.h>

#include <ctime>
#include <list>

/// The types are those of <prefs/TimeText.h>.
struct DateAndTimeFormatData
{
    int m_nDateFormatType = -1;
    int m_nTimeFormatType = -1;

    void Reset() { *this = {}; }
};

struct DateTimeGeneralData
{
    int m_nTimeType = 0;
    std::string m_strTimeZone;
    std::string m_strNtpServer1;
    std::string m_strNtpServer2;
    int m_nDaylightSaving = 0;
};

struct DateTimeDHCPData
{
    bool m_bOn = false;
};

struct TimeZoneListData
{
    std::list<std::string> m_listData;
};

namespace NS_SETTING
{

class CDateAndTimeModel;

/// The clock, its sources and its formats. A time zone is its offset, a blank and its name: "+8 Beijing".
class CDateAndTimeController : public CPageController<CDateAndTimeController, CDateAndTimeModel>
{
public:
    bool GetDateAndTimeFormat(DateAndTimeFormatData* pData) const;
    void SetDateAndTimeFormat(const DateAndTimeFormatData& data);
    bool GetDHCPData(DateTimeDHCPData* pData) const;
    void SetDHCPData(const DateTimeDHCPData& data);
    bool GetGeneralData(DateTimeGeneralData* pData) const;
    void SetGeneralData(const DateTimeGeneralData& data);

    /// Valid until the next call.
    const tm* GetLocalTime();
    /// False when the clock cannot hold that time.
    bool SetLocalTime(const tm& time);

    std::string GetCurrentTimeZone() const;
    void SetCurrentTimeZone(const std::string& strZone);
    bool GetTimeZoneList(TimeZoneListData* pList) const;
    /// Reads AutoDST.xml from /config/data or, when that is missing or damaged, the factory's copy.
    bool ReloadTimeZoneList();

private:
    tm m_now{};
};

extern template class CPageController<CDateAndTimeController, CDateAndTimeModel>;

} // namespace NS_SETTING
