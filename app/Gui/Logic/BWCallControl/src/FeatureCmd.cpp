/*
 * Carries one request of a hosted service from its start to its notification, for derived classes
 * that know the service's fields. Start hands the command to the XSI layer, SaveRequestCmdToFile
 * has WriteSettings fill the body of a set, and OnXSIActionResponse has ReadSettings take the
 * answer apart. Publish follows only if that succeeds, so a bad answer leaves the kept record
 * alone.
 */
#include "FeatureCmd.h"

#include "FeaturesLog.h"

#include <hostedrequests/XSIActionApi.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/XmlFile.h>

CFeatureCmd::CFeatureCmd(const FeatureService& service, EActionMethod eMethod, int nLineID)
    : CXSIActionCmdBase(eMethod), m_service(service), m_nLineID(nLineID)
{
    SetServiceName(service.pszName);
    SetCharset(service.pszCharset);
}

bool CFeatureCmd::Start(std::unique_ptr<CFeatureCmd> pCommand)
{
    // Service and line are taken before release() empties pCommand. The reference does not depend
    // on the command, since it names a constant.
    const FeatureService& service = pCommand->m_service;
    const int nLineID = pCommand->m_nLineID;
    FEATURE_INFO("ExecCmd(strServiceName = %s, eMethod = %d, nLineID = %d)\n", service.pszName,
                 pCommand->GetActionMethod(), nLineID);

    int nRequestId = 0;
    return XSIActionHelper_DoAction(pCommand.release(), service.pszGroup, nRequestId, nLineID) == XSI_ACTION_ACCEPTED;
}

bool CFeatureCmd::SaveRequestCmdToFile(const char* pszPath)
{
    if (IsQuery())
        return true;

    pugi::xml_document document;
    // If WriteSettings refuses, && stops here and no file is saved.
    return WriteSettings(XSIStartBody(document, GetCharset(), m_service.pszRoot)) && SaveXmlFile(document, pszPath);
}

void CFeatureCmd::OnRequestError(NS_TA::TaskActionErrorType eError)
{
    FEATURE_INFO("%s: OnRequestError(%d)\n", m_service.pszName, eError);
    KvaMsgHandler_NotifyApp(false, m_service.uFailureNotification, eError, m_nLineID);
}

void CFeatureCmd::OnXSIActionResponse(const char* pszPath)
{
    if (ParseReponseCmdFromFile(pszPath))
        Publish();
}

unsigned CFeatureCmd::GetSuccessNotification() const
{
    return IsQuery() ? m_service.uReadNotification : m_service.uSetNotification;
}

void CFeatureCmd::NotifySuccess(bool bState) const
{
    KvaMsgHandler_NotifyApp(false, GetSuccessNotification(), IsQuery() && bState, m_nLineID);
}

bool CFeatureCmd::ParseReponseCmdFromFile(const char* pszPath)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = XSILoadAnswer(document, pszPath); !result)
    {
        FEATURE_WARN("ParseReponseCmdFromFile parse xml error status[%d]\n", result.status);
        return false;
    }

    const pugi::xml_node root = document.document_element();
    // The test is against pszRoot, not pszName, and case matters: for mobility the two differ in
    // the case of one letter.
    if (std::string_view(root.name()) != m_service.pszRoot)
    {
        FEATURE_WARN("ParseReponseCmdFromFile ReponseCmd %s do not match %s\n", root.name(), m_service.pszName);
        return false;
    }
    return ReadSettings(root);
}
