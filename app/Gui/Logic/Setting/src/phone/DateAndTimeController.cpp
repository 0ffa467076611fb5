#include <prefs/DateAndTimeController.h>

#include "Page.h"

#include <board/Clock.h>
#include <misc/Numbers.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

namespace NS_SETTING
{
namespace
{

constexpr char ZONE_FILE[] = "/config/data/AutoDST.xml";
constexpr char FACTORY_ZONE_FILE[] = "/phone/factory/data/AutoDST.xml";

bool LoadZoneFile(pugi::xml_document& document)
{
    if (LoadXmlFile(document, ZONE_FILE))
        return true;

    app_log(LOG_MODULE, APP_LOG_WARNING, "Warning! Can't load timezone from [%s] !\n", ZONE_FILE);
    if (LoadXmlFile(document, FACTORY_ZONE_FILE))
        return true;

    app_log(LOG_MODULE, APP_LOG_WARNING, "Error !! Can't load timezone from factory config [%s] !\n",
            FACTORY_ZONE_FILE);
    return false;
}

} // namespace

class CDateAndTimeModel
{
public:
    /// A zone with its daylight-saving rule, which the system's time service applies.
    struct TimeZoneData
    {
        std::string m_strTime;
        std::string m_strZone;
        std::string m_strStart;
        std::string m_strEnd;
        std::string m_strOffset;
        int m_nType = -1;
    };

    CDateAndTimeModel() { ReloadTimeZoneList(); }

    int GetDateFormatType() const { return configParser_GetConfigInt(cfg::LocalTimeDateFormatType); }
    int GetTimeFormatType() const { return configParser_GetConfigInt(cfg::LocalTimeTimeFormatType); }
    bool IsDHCPOn() const { return IsSwitchOn(cfg::LocalTimeDhcpTimeSwitch); }
    int GetTimeType() const { return configParser_GetConfigInt(cfg::LocalTimeType); }
    int GetDaylightSavingStatus() const { return configParser_GetConfigInt(cfg::LocalTimeDaylightSaving); }
    std::string GetNtpServer1() const { return configParser_GetConfigString(cfg::LocalTimeServer1); }
    std::string GetNtpServer2() const { return configParser_GetConfigString(cfg::LocalTimeServer2); }

    void SetDateFormatType(int nType) { configParser_SetConfigInt(cfg::LocalTimeDateFormatType, nType); }
    void SetTimeFormatType(int nType) { configParser_SetConfigInt(cfg::LocalTimeTimeFormatType, nType); }
    void SetDHCPStatus(bool bOn) { configParser_SetConfigInt(cfg::LocalTimeDhcpTimeSwitch, bOn); }
    void SetTimeType(int nType) { configParser_SetConfigInt(cfg::LocalTimeType, nType); }
    void SetDaylightSavingStatus(int nStatus) { configParser_SetConfigInt(cfg::LocalTimeDaylightSaving, nStatus); }
    void SetNtpServer1(const std::string& strHost) { configParser_SetConfigString(cfg::LocalTimeServer1, strHost); }
    void SetNtpServer2(const std::string& strHost) { configParser_SetConfigString(cfg::LocalTimeServer2, strHost); }

    std::string GetCurrentTimeZone() const
    {
        return configParser_GetConfigString(cfg::CurrentTimeZoneTime) + ' ' +
               configParser_GetConfigString(cfg::CurrentTimeZoneZone);
    }

    void SetCurrentTimeZone(const std::string& strZone)
    {
        const size_t uBlank = strZone.find(' ');
        configParser_SetConfigString(cfg::CurrentTimeZoneTime, strZone.substr(0, uBlank));
        configParser_SetConfigString(cfg::CurrentTimeZoneZone,
                                     uBlank == std::string::npos ? "" : strZone.substr(uBlank + 1));
    }

    bool GetTimeZoneList(TimeZoneListData* pList) const
    {
        for (const TimeZoneData& zone : m_listZones)
            pList->m_listData.push_back(zone.m_strTime + ' ' + zone.m_strZone);
        return true;
    }

    bool ReloadTimeZoneList()
    {
        m_listZones.clear();
        pugi::xml_document document;
        if (!LoadZoneFile(document))
            return false;

        const pugi::xml_node root = document.child("DSTData");
        for (pugi::xml_node node = root.child("DST"); node; node = node.next_sibling())
            AddZone(node);
        return !root.empty();
    }

private:
    void AddZone(pugi::xml_node node)
    {
        const auto text = [node](const char* pszName) { return node.attribute(pszName).value(); };
        TimeZoneData zone{text("szTime"), text("szZone"),   text("szStart"),
                          text("szEnd"),  text("szOffset"), LeadingNumber(text("iType"), -1)};
        if (!zone.m_strTime.empty() && !zone.m_strZone.empty())
            m_listZones.push_back(std::move(zone));
    }

    std::list<TimeZoneData> m_listZones;
};

bool CDateAndTimeController::GetDateAndTimeFormat(DateAndTimeFormatData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetDateFormatType(), m_pModel->GetTimeFormatType()};
    return true;
}

void CDateAndTimeController::SetDateAndTimeFormat(const DateAndTimeFormatData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetDateFormatType(data.m_nDateFormatType);
    m_pModel->SetTimeFormatType(data.m_nTimeFormatType);
}

bool CDateAndTimeController::GetDHCPData(DateTimeDHCPData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_bOn = m_pModel->IsDHCPOn();
    return true;
}

void CDateAndTimeController::SetDHCPData(const DateTimeDHCPData& data)
{
    if (m_pModel)
        m_pModel->SetDHCPStatus(data.m_bOn);
}

bool CDateAndTimeController::GetGeneralData(DateTimeGeneralData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetTimeType(), m_pModel->GetCurrentTimeZone(), m_pModel->GetNtpServer1(),
              m_pModel->GetNtpServer2(), m_pModel->GetDaylightSavingStatus()};
    return true;
}

void CDateAndTimeController::SetGeneralData(const DateTimeGeneralData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetTimeType(data.m_nTimeType);
    m_pModel->SetCurrentTimeZone(data.m_strTimeZone);
    m_pModel->SetNtpServer1(data.m_strNtpServer1);
    m_pModel->SetNtpServer2(data.m_strNtpServer2);
    m_pModel->SetDaylightSavingStatus(data.m_nDaylightSaving);
}

const tm* CDateAndTimeController::GetLocalTime()
{
    const time_t tNow = netGetLocalTime();
    localtime_r(&tNow, &m_now);
    return &m_now;
}

bool CDateAndTimeController::SetLocalTime(const tm& time)
{
    return netSetLocalTime(time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

std::string CDateAndTimeController::GetCurrentTimeZone() const
{
    return m_pModel ? m_pModel->GetCurrentTimeZone() : "";
}

void CDateAndTimeController::SetCurrentTimeZone(const std::string& strZone)
{
    if (m_pModel)
        m_pModel->SetCurrentTimeZone(strZone);
}

bool CDateAndTimeController::GetTimeZoneList(TimeZoneListData* pList) const
{
    return CanFill(pList) && m_pModel->GetTimeZoneList(pList);
}

bool CDateAndTimeController::ReloadTimeZoneList()
{
    return m_pModel && m_pModel->ReloadTimeZoneList();
}

template class CPageController<CDateAndTimeController, CDateAndTimeModel>;

} // namespace NS_SETTING
