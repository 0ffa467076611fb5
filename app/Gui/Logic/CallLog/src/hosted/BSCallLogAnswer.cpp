// Reading what the hosting server sends.
#include <history/BSCallLogModel.h>

#include "../HistoryLog.h"

#include <misc/Text.h>
#include <misc/XmlFile.h>
#include <prefs/SettingApi.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>

namespace NS_CALLLOG
{
namespace
{

constexpr int kTmBaseYear = 1900;

constexpr std::pair<std::string_view, CALL_TYPE> kCallKinds[] = {
    {"placed", CALL_TYPE_DIALED},
    {"missed", CALL_TYPE_MISSED},
    {"received", CALL_TYPE_RECEIVED},
};

constexpr std::pair<const char*, std::string CallLogDetailData::*> kEntryFields[] = {
    {"name", &CallLogDetailData::m_strDisplayName},
    {"phoneNumber", &CallLogDetailData::m_strNumber},
    {"time", &CallLogDetailData::m_strTime},
    {"countryCode", &CallLogDetailData::m_strCountryCode},
};

CALL_TYPE KindOfElement(std::string_view name)
{
    for (const auto& [prefix, eType] : kCallKinds)
    {
        if (name.starts_with(prefix))
            return eType;
    }
    return CALL_TYPE_UNKNOWN;
}

void LogCallsLeftOut(CALL_TYPE eType)
{
    HISTORY_WARN("CallLog: the server sent more than %zu calls of type %d; the rest is left out\n",
                 HOSTED_LOG_MOST_CALLS_OF_A_KIND, static_cast<int>(eType));
}

} // namespace

bool CBSCallLogModel::MyLoadDataFromFile(ListItemData& list, const std::string& strPath)
{
    list.listItem.clear();
    pugi::xml_document document;
    if (!LoadXmlFile(document, strPath))
        return false;

    const pugi::xml_node root = document.document_element();
    if (!std::string_view(root.name()).starts_with("CallLogs"))
    {
        const CALL_TYPE eType = KindOfElement(root.name());
        size_t uOfKind = 0;
        if (eType != CALL_TYPE_UNKNOWN && !MyParseXmlData(root, list, eType, uOfKind))
            LogCallsLeftOut(eType);
        return eType != CALL_TYPE_UNKNOWN;
    }

    // A kind may come in several children: its calls are counted over all of them, and its end is logged once.
    std::map<CALL_TYPE, size_t> callsOfKind;
    std::set<CALL_TYPE> fullKinds;
    for (const pugi::xml_node& kind : root.children())
    {
        const CALL_TYPE eType = KindOfElement(kind.name());
        if (!MyParseXmlData(kind, list, eType, callsOfKind[eType]) && fullKinds.insert(eType).second)
            LogCallsLeftOut(eType);
    }
    std::stable_sort(list.listItem.begin(), list.listItem.end(),
                     [](const auto& first, const auto& second) { return first.m_strTime > second.m_strTime; });
    return true;
}

bool CBSCallLogModel::MyParseXmlData(const pugi::xml_node& node, ListItemData& list, CALL_TYPE eType, size_t& uOfKind)
{
    for (const pugi::xml_node& entry : node.children("callLogsEntry"))
    {
        if (uOfKind == HOSTED_LOG_MOST_CALLS_OF_A_KIND)
            return false;
        ++uOfKind;
        CallLogDetailData& call = list.listItem.emplace_back();
        call.m_eType = eType;
        for (const auto& [pszElement, pField] : kEntryFields)
            call.*pField = entry.child_value(pszElement);

        if (EqualsNoCase(call.m_strDisplayName, "Unavailable"))
        {
            HISTORY_INFO("Using number %s instead of %s\n", call.m_strNumber.c_str(), call.m_strDisplayName.c_str());
            call.m_strDisplayName = call.m_strNumber;
        }
    }
    return true;
}

int CBSCallLogModel::TransformTime2Time_t(const char* pszTime, int bWithSeconds)
{
    std::tm local{};
    // The widths keep every field within an int.
    std::sscanf(pszTime != nullptr ? pszTime : "", "%9d-%9d-%9dT%9d:%9d:%9d", &local.tm_year, &local.tm_mon,
                &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec);
    local.tm_year -= kTmBaseYear;
    local.tm_mon = std::max(local.tm_mon, 0) - 1;
    local.tm_sec = bWithSeconds ? local.tm_sec : 0;
    local.tm_isdst = -1;
    return static_cast<int>(std::mktime(&local));
}

std::string CBSCallLogModel::CallLogTime2DisplayTime(const char* pszTime, int bWithSeconds)
{
    std::string strTime = Setting_CallLogTime2String(TransformTime2Time_t(pszTime, bWithSeconds), " ");
    HISTORY_INFO("time after transform: %s\n", strTime.c_str());
    return strTime;
}

std::string CBSCallLogModel::CallLogTime2DetailTime(const char* pszTime, int)
{
    return std::string(TextOrEmpty(pszTime));
}

} // namespace NS_CALLLOG
