// A ringing call: the details of the call center queue that it came through.

#include <callcore/RingingRoutine.h>

#include <misc/Numbers.h>
#include <misc/XmlFile.h>

#include <pugixml.hpp>

namespace
{
/// Servers put a namespace prefix before the names, so an element is known by what its name contains.
void ReadField(const pugi::xml_node& element, CallCenterInfo& info)
{
    const std::string_view name = element.name();
    const auto is = [name](std::string_view field) { return name.find(field) != std::string_view::npos; };
    const char* pszText = element.child_value();

    if (is("waitTime"))
        info.iWaitTime = LeadingNumber(pszText);
    else if (is("ccUserId"))
        info.strUserId = pszText;
    else if (is("callCenterName"))
        info.strCallCenterName = pszText;
    else if (is("numCallsInQueue"))
        info.iCallsInQueue = LeadingNumber(pszText);
    else if (is("longestWaitingTime"))
        info.iLongestWaitingTime = LeadingNumber(pszText);
}
} // namespace

bool CRingingRoutine::SetCallCenterInfo(const std::string& strXml)
{
    m_dataCallCenter.Reset();
    pugi::xml_document document;
    if (!LoadXmlText(document, strXml))
        return false;

    for (const pugi::xml_node& element : document.document_element())
        ReadField(element, m_dataCallCenter);
    return true;
}

void CRingingRoutine::EnterCallInfo()
{
    m_bInCallCenterInfo = true;
    UpdateDialog();
}

void CRingingRoutine::ExitrCallInfo()
{
    m_bInCallCenterInfo = false;
    UpdateDialog();
}
