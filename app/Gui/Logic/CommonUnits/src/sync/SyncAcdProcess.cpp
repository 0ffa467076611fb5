#include "sync/SyncProcess.h"

#include <agentdesk/CallCenterApi.h>
#include <kvamsg/KvaMsgHandler.h>

namespace NS_CU
{
namespace
{

constexpr std::string_view LOGGED_ON_EVENT = "AgentLoggedOnEvent";

constexpr std::pair<std::string_view, ACD_STATUS> STATUS_EVENTS[] = {
    {"AgentReadyEvent", ACD_STATUS_AVAILABLE},
    {"AgentNotReadyEvent", ACD_STATUS_UNAVAILABLE},
    {"AgentLoggedOffEvent", ACD_STATUS_LOGGED_OFF},
    {"AgentWorkingAfterCallEvent", ACD_STATUS_WRAP_UP},
};

std::optional<ACD_STATUS> StatusOf(std::string_view elementName)
{
    for (const auto& [name, eStatus] : STATUS_EVENTS)
    {
        if (name == elementName)
            return eStatus;
    }
    return std::nullopt;
}

const char* ReasonOf(pugi::xml_node event, ACD_STATUS eStatus)
{
    if (eStatus == ACD_STATUS_UNAVAILABLE)
        return event.first_element_by_path("extensions/privateData/private/pri:AgentNotReadyReasonValue").child_value();
    return eStatus == ACD_STATUS_WRAP_UP ? "Wrap Up" : "";
}

} // namespace

bool CSyncAcdProcess::IsAgentEvent(std::string_view elementName)
{
    return elementName == LOGGED_ON_EVENT || StatusOf(elementName).has_value();
}

bool CSyncAcdProcess::ProcessXmlInfo(pugi::xml_node event, int nAccountId)
{
    if (event.name() == LOGGED_ON_EVENT)
        return ACD_ProcessAfterLogin();

    const std::optional<ACD_STATUS> eStatus = StatusOf(event.name());
    return eStatus.has_value() &&
           KvaMsgHandler_NotifyAppText(false, ACD_NOTIFY_SERVER_STATUS, static_cast<uintptr_t>(nAccountId), *eStatus,
                                       ReasonOf(event, *eStatus));
}

} // namespace NS_CU
