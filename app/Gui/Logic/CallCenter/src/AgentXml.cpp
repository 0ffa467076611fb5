#include "AgentXml.h"

#include <misc/XmlFile.h>
#include <protocol/Csta.h>

#include <pugixml.hpp>

namespace
{

// The server has only ever been sent this layout, white space and empty elements included.
constexpr char BODY_INDENT[] = "\t\t\t\t\t\t\t\t\t\t\t\t ";
constexpr char BODY_NEW_LINE[] = "\r\n \t\t\t\t\t\t\t\t\t\t\t\t ";
constexpr char PRIVATE_NEW_LINE[] = "\r\n \t\t\t\t\t\t\t\t\t\t\t\t\t   ";

/// By ACD_ACTION.
constexpr const char* REQUESTED_STATES[] = {"loggedOn", "ready", "notReady", "loggedOff", "workingAfterCall"};

constexpr std::pair<std::string_view, QUEUE_STATUS> QUEUE_STATES[] = {
    {"Empty", QUEUE_STATUS_EMPTY},
    {"Normal", QUEUE_STATUS_NORMAL},
    {"Threshold Exceeded", QUEUE_STATUS_THRESHOLD_EXCEEDED},
};

std::string JoinLines(std::initializer_list<std::string> lines, const char* pszNewLine)
{
    std::string strText;
    for (const std::string& strLine : lines)
        strText.append(strText.empty() ? "" : pszNewLine).append(strLine);
    return strText + "\r\n";
}

std::string MakeReasonBlock(int nReason)
{
    return JoinLines({"<extensions>", "<privateData>",
                      std::string("<private xmlns:pri=\"") + CSTA_PRIVATE_NAMESPACE + "\">",
                      "<pri:AgentNotReadyReasonValue>" + std::to_string(nReason) + "</pri:AgentNotReadyReasonValue>",
                      "</private>", "</privateData>", "</extensions>"},
                     PRIVATE_NEW_LINE);
}

/// The first element of that name, cut out of a multipart body; a null node when there is none that parses.
pugi::xml_node LoadElement(pugi::xml_document& document, std::string_view body, const std::string& strName)
{
    const std::string strEndTag = "</" + strName + ">";
    const size_t uStart = body.find("<" + strName);
    const size_t uEnd = body.find(strEndTag);
    if (uEnd == std::string_view::npos || uStart > uEnd ||
        !LoadXmlText(document, body.substr(uStart, uEnd + strEndTag.size() - uStart)))
        return {};
    return document.first_child();
}

} // namespace

std::string MakeAgentStateBody(ACD_ACTION eAction, std::optional<int> nReason)
{
    const bool bKnown = static_cast<size_t>(eAction) < std::size(REQUESTED_STATES);
    const std::string strState = bKnown ? REQUESTED_STATES[eAction] : "";
    const std::string strPrivate = nReason ? MakeReasonBlock(*nReason) : "";
    return JoinLines({CSTA_DECLARATION, std::string("<SetAgentState xmlns=\"") + CSTA_NAMESPACE + "\">",
                      "<device></device>", "<requestedAgentState>" + strState + "</requestedAgentState>",
                      strPrivate + BODY_INDENT + "<agentID></agentID>", "<password></password>", "</SetAgentState>"},
                     BODY_NEW_LINE);
}

CallCenterQueueStatus ParseQueueStatus(std::string_view body)
{
    CallCenterQueueStatus queue;
    pugi::xml_document document;
    queue.strName = LoadElement(document, body, "list").child("resource").child_value("name");

    const pugi::xml_node status = LoadElement(document, body, "CallCenterStatus");
    queue.strUserId = status.child_value("ccUserId");
    for (const auto& [text, eStatus] : QUEUE_STATES)
    {
        if (text == status.child_value("status"))
            queue.eStatus = eStatus;
    }
    return queue;
}
