#include "BackLightEventParse.h"

#include <KVALib/_chTrace.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <optional>
#include <string_view>

namespace
{

constexpr char EVENT_TABLE_FILE[] = "/phone/resource/device-res/backLight/backLight.xml";

constexpr std::pair<std::string_view, BACK_LIGHT_TYPE> EVENT_NAMES[] = {
    {"reset", BACKLIGHT_RESET},
    {"account", BACKLIGHT_ACCOUNT},
    {"talk", BACKLIGHT_TALK},
    {"network", BACKLIGHT_NETWORK},
    {"lighten", BACKLIGHT_LIGHTEN},
    {"misscall", BACKLIGHT_MISSED_CALL},
    {"forwardcall", BACKLIGHT_FORWARDED_CALL},
};

// The values by which the file marks an entry as unusable.
constexpr int INVALID_TIME = -2;
constexpr int INVALID_VALUE = -1;

BACK_LIGHT_TYPE StringToType(std::string_view name)
{
    for (const auto& [eventName, eType] : EVENT_NAMES)
    {
        if (name == eventName)
            return eType;
    }
    BackLightWarning(__LINE__, "BackLightEventParse::StringToType string error!");
    return BACKLIGHT_UNKNOWN;
}

std::optional<BackLightEvent> ReadEvent(const pugi::xml_node& node)
{
    const int nInitLight = node.attribute("initlight").as_int();
    const BackLightEvent event{StringToType(node.attribute("eventname").value()), nInitLight == 1,
                               node.attribute("priority").as_int(), node.attribute("time").as_int()};
    if (event.eType == BACKLIGHT_UNKNOWN || event.nTimeMs == INVALID_TIME || nInitLight == INVALID_VALUE ||
        event.nPriority == INVALID_VALUE)
        return std::nullopt;
    return event;
}

} // namespace

void BackLightWarning(int nLine, const char* pszText)
{
    KVA_TraceHelper::kvaWarningMessage(0, "BackLight", nLine, pszText);
}

void BackLightEventParse::LoadEventData()
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, EVENT_TABLE_FILE))
        return BackLightWarning(__LINE__, "BackLightEventParse::LoadEventData load file error!");

    const pugi::xml_node root = document.child("backlight");
    if (!root)
        return BackLightWarning(__LINE__, "BackLightEventParse::LoadEventData find root node error!");

    for (pugi::xml_node node = root.child("event"); node; node = node.next_sibling())
    {
        if (const std::optional<BackLightEvent> event = ReadEvent(node))
            m_events.push_back(*event);
        else
            BackLightWarning(__LINE__, "BackLightEventParse::LoadEventData file data error");
    }
}

BackLightEvent BackLightEventParse::GetEventDataByType(BACK_LIGHT_TYPE eType) const
{
    for (const BackLightEvent& event : m_events)
    {
        if (event.eType == eType)
            return event;
    }
    BackLightWarning(__LINE__, "BackLightEventParse::GetEventDataByType input type error");
    return {.eType = eType};
}
