#include "ParkCommands.h"

#include "ParkLog.h"

#include <holdbay/CallParkApi.h>
#include <hostedrequests/XSIActionApi.h>
#include <hostedrequests/XSIServer.h>
#include <hostedrequests/XSIXml.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/XmlFile.h>

namespace
{

std::string AddressQuery(const std::string& strExtension)
{
    return strExtension.empty() ? std::string() : "?address=" + XSIEscapeQueryValue(strExtension);
}

} // namespace

std::string CallResource(const std::string& strCallId)
{
    return "calls/" + XSIEscapeSegment(strCallId);
}

void StartParkCommand(std::unique_ptr<CXSIActionCmdBase> pCommand, int nAccountId)
{
    int nRequestId = 0;
    XSIActionHelper_DoAction(pCommand.release(), "", nRequestId, nAccountId);
}

void CParkStepCmd::OnRequestError(NS_TA::TaskActionErrorType eError)
{
    std::string strReason;
    GetFailCodeString(strReason, eError);
    const std::string strText = "Park Failed:" + strReason;
    PARK_INFO("strFail = %s\n", strText.c_str());
    KvaMsgHandler_NotifyAppText(false, CALLPARK_NOTIFY_PARK_FAILED, m_nLocalCallId, 0, strText);
}

std::string CCallParkActionCmd::GetURISuffix()
{
    return CallResource(m_strCallId) + "/Park" + AddressQuery(m_strExtension);
}

std::string CGroupCallParkActionCmd::GetURISuffix()
{
    return CallResource(m_strCallId) + "/GroupCallPark";
}

std::string CRetrieveParkActionCmd::GetURISuffix()
{
    return "calls/parkretrieve" + AddressQuery(m_strExtension);
}

bool CRetrieveParkActionCmd::SaveRequestCmdToFile(const char* pszPath)
{
    pugi::xml_document document;
    const pugi::xml_node root = XSIStartBody(document, GetCharset(), "CallStartInfo");
    XSIAddText(root, "callid", m_strExtension);
    XSIAddText(root, "externalTrackingId", "");
    return SaveXmlFile(document, pszPath);
}

void CRetrieveParkActionCmd::OnRequestError(NS_TA::TaskActionErrorType)
{
    KvaMsgHandler_NotifyAppText(false, CALLPARK_NOTIFY_RETRIEVE_FAILED, 0, 0, "Retrieve Failed.");
}
