#include "LookupCommands.h"

#include "ParkLog.h"

#include <hostedrequests/XSIXml.h>

void CAllCallsSummaryActionCmd::OnXSIActionResponse(const char* pszPath)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = XSILoadAnswer(document, pszPath); !result)
    {
        PARK_INFO("CAllCallsSummaryActionCmd::OnXSIActionResponse parse error[%d]\n", result.status);
        return;
    }

    std::list<std::string> listCallIds;
    for (const pugi::xml_node call : document.child("Calls").children("call"))
    {
        if (listCallIds.size() == MAX_PARK_CANDIDATES)
        {
            PARK_WARN("the server lists more than %zu calls; the rest are not asked about\n", MAX_PARK_CANDIDATES);
            break;
        }
        if (const std::string strCallId = call.child_value("callId"); !strCallId.empty())
            listCallIds.push_back(strCallId);
    }
    m_pLookup->OnCallsSummaryCallBack(listCallIds);
}

void CCallsDetialActionCmd::OnXSIActionResponse(const char* pszPath)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = XSILoadAnswer(document, pszPath); !result)
    {
        PARK_INFO("CCallsDetialActionCmd::OnXSIActionResponse parse error[%d]\n", result.status);
        return;
    }

    // The root is in the plural for a single call too.
    const pugi::xml_node call = document.child("Calls");
    if (const pugi::xml_node party = call.child("remoteParty"))
        m_pLookup->OnCallsDetialCallBark({call.child_value("callId"), party.child_value("userDN")});
}
