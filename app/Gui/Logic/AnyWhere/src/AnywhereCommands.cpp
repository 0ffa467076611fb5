#include "AnywhereCommands.h"

#include "AnywhereLog.h"

#include <hostedrequests/XSIServer.h>
#include <misc/XmlFile.h>

namespace
{

constexpr char SERVICE_PATH[] = "services/BroadWorksAnywhere";
constexpr char LIST_ROOT[] = "BroadWorksAnywhere";
constexpr char LOCATION_ROOT[] = "BroadWorksAnywhereLocation";
constexpr char ALERT_ALL[] = "alertAllLocationsForClickToDialCalls";

/// The flags that only a single location's document has, in the order in which the server expects them.
constexpr std::pair<const char*, bool SAYWLocation::*> DETAIL_FLAGS[] = {
    {"broadworksCallControl", &SAYWLocation::bCallControl},
    {"useDiversionInhibitor", &SAYWLocation::bUseDiversionInhibitor},
    {"answerConfirmationRequired", &SAYWLocation::bAnswerConfirmationRequired},
};

std::string LocationPath(const std::string& strNumber)
{
    return SERVICE_PATH + ("/Location/" + XSIEscapeSegment(strNumber));
}

/// What a list entry and a single location's document have in common.
SAYWLocation ReadSummary(pugi::xml_node element)
{
    return {.strPhoneNumber = element.child_value("phoneNumber"),
            .strDescription = element.child_value("description"),
            .bActive = XSIIsTrue(element, "active")};
}

} // namespace

std::string CAnywhereLocationsCmdParser::GetURISuffix() const
{
    return SERVICE_PATH;
}

bool CAnywhereLocationsCmdParser::ParseReponseCmd(const std::string& strPath)
{
    pugi::xml_document document;
    return GetActionMethod() == XSI_METHOD_GET && LoadXmlFile(document, strPath) &&
           parseImpl(document.child(LIST_ROOT));
}

bool CAnywhereLocationsCmdParser::SaveRequestCmdToFile(const std::string& strPath)
{
    pugi::xml_document document;
    genXmImpl(XSIStartBody(document, GetCharset(), LIST_ROOT));
    return SaveXmlFile(document, strPath);
}

bool CAnywhereLocationsCmdParser::parseImpl(pugi::xml_node root)
{
    m_bRecognised = !root.empty();
    m_arry = {.m_bAlertAllForClickToDial = XSIIsTrue(root, ALERT_ALL)};

    const pugi::xml_node list = root.child("locations");
    for (pugi::xml_node element = list.child("location"); element; element = element.next_sibling())
    {
        if (element.type() != pugi::node_element)
            continue;
        if (m_arry.size() == MAX_ANYWHERE_LOCATIONS)
        {
            AYW_WARN("more than %zu locations; the rest are left out\n", MAX_ANYWHERE_LOCATIONS);
            break;
        }
        m_arry.m_locatArr.emplace_back(ReadSummary(element)).strLocationUri = element.child_value("locationUri");
    }
    AYW_INFO("m_arry.m_locatArr Size[%d]\n", static_cast<int>(m_arry.size()));
    return !list.empty();
}

void CAnywhereLocationsCmdParser::genXmImpl(pugi::xml_node root) const
{
    XSIAddFlag(root, ALERT_ALL, m_arry.m_bAlertAllForClickToDial);
    pugi::xml_node list = root.append_child("locations");
    for (const SAYWLocation& location : m_arry)
    {
        pugi::xml_node element = list.append_child("location");
        XSIAddText(element, "phoneNumber", location.strPhoneNumber).append_attribute("countryCode") =
            location.strCountryCode.c_str();
        XSIAddFlag(element, "active", location.bActive);
        XSIAddText(element, "description", location.strDescription);
        element.append_child("criteriaActivations");
    }
}

std::string CAnywhereAddLocationCmdParser::GetURISuffix() const
{
    return LocationPath(m_location.strPhoneNumber);
}

bool CAnywhereAddLocationCmdParser::SaveRequestCmdToFile(const std::string& strPath)
{
    pugi::xml_document document;
    genXmImpl(XSIStartBody(document, GetCharset(), LOCATION_ROOT));
    return SaveXmlFile(document, strPath);
}

void CAnywhereAddLocationCmdParser::genXmImpl(pugi::xml_node root) const
{
    XSIAddText(root, "phoneNumber", m_location.strPhoneNumber);
    AddOptionalText(root, "description", m_location.strDescription);
    XSIAddFlag(root, "active", m_location.bActive);
    AddOptionalText(root, "outboundAlternateNumber", m_location.strOutboundAlternateNumber);
    for (const auto& [pszName, pFlag] : DETAIL_FLAGS)
        XSIAddFlag(root, pszName, m_location.*pFlag);
}

/// An empty text has to be cleared on an existing location; on a new one it is left out.
void CAnywhereAddLocationCmdParser::AddOptionalText(pugi::xml_node root, const char* pszName,
                                                    const std::string& strText) const
{
    if (!strText.empty() || GetActionType() == ANYWHERE_ACTION_MODIFY)
        XSIAddTextOrNil(root, pszName, strText);
}

std::string CAnywhereModifyLoactionCmdParser::GetURISuffix() const
{
    return LocationPath(m_strServerNumber);
}

bool CAnywhereModifyLoactionCmdParser::ParseReponseCmd(const std::string& strPath)
{
    pugi::xml_document document;
    return GetActionMethod() == XSI_METHOD_GET && LoadXmlFile(document, strPath) &&
           parseXmlImpl(document.child(LOCATION_ROOT));
}

bool CAnywhereModifyLoactionCmdParser::parseXmlImpl(pugi::xml_node root)
{
    m_location = ReadSummary(root);
    m_location.strOutboundAlternateNumber = root.child_value("outboundAlternateNumber");
    for (const auto& [pszName, pFlag] : DETAIL_FLAGS)
        m_location.*pFlag = XSIIsTrue(root, pszName);
    return !root.empty();
}
