#include "EventParser.h"

#include <misc/Numbers.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

#include <string_view>

namespace ledlamp
{
namespace
{

constexpr std::pair<std::string_view, LAMP_EVENTTYPE> EVENT_NAMES[] = {
    {"InCall", LE_IN_CALL},
    {"Talking", LE_TALKING},
    {"Mute", LE_MUTE},
    {"VoiceMail", LE_VOICE_MAIL},
    {"TextMessage", LE_TEXT_MESSAGE},
    {"FailUpgrade", LE_FAIL_UPGRADE},
    {"abnormalNetwork", LE_ABNORMAL_NETWORK},
    {"Upgrading", LE_UPGRADING},
    {"speaker", LE_SPEAKER},
    {"PowerOn", LE_POWER_ON},
    {"PowerOff", LE_POWER_OFF},
    {"headset", LE_HEADSET},
    {"Custom", LE_CUSTOM},
    {"PowerDown", LE_POWER_DOWN},
    {"AcdAlert", LE_ACD_ALERT},
    {"SetupAutopFinish", LE_SETUP_AUTOP_FINISH},
};

LAMP_EVENTTYPE GetEventTypeByStr(std::string_view name)
{
    for (const auto& [eventName, eEvent] : EVENT_NAMES)
    {
        if (name == eventName)
            return eEvent;
    }

    for (int nKey = 0; nKey < DSSKEY_LAMP_COUNT; ++nKey)
    {
        const std::string strNumber = std::to_string(nKey + 1);
        if (name == "DsskeyRed" + strNumber)
            return static_cast<LAMP_EVENTTYPE>(LE_DSSKEY_RED_FIRST + nKey);
        if (name == "DsskeyGreen" + strNumber)
            return static_cast<LAMP_EVENTTYPE>(LE_DSSKEY_GREEN_FIRST + nKey);
    }
    return LE_UNKNOWN;
}

int ReadNumber(const pugi::xml_node& node, const char* pszAttribute)
{
    return LeadingNumber(node.attribute(pszAttribute).value(), tEventUnit::NOT_GIVEN);
}

} // namespace

bool CEventParser::Parse(const std::string& strPath, tEventMap& mapEvents)
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, strPath))
        return false;

    const pugi::xml_node first = document.first_child().child("event");
    for (pugi::xml_node node = first; node; node = node.next_sibling())
    {
        const LAMP_EVENTTYPE eEvent = GetEventTypeByStr(node.attribute("eventname").value());
        if (eEvent != LE_UNKNOWN)
            mapEvents.emplace(eEvent, tEventUnit{ReadNumber(node, "priority"), ReadNumber(node, "lightTime"),
                                                 ReadNumber(node, "darkTime"), ReadNumber(node, "LampID")});
    }
    return !first.empty();
}

} // namespace ledlamp
