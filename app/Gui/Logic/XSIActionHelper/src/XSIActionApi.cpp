#include <hostedrequests/XSIActionApi.h>

#include "XSIActionHelper.h"

#include <misc/Text.h>

int XSIActionHelper_DoAction(CXSIActionCmdBase* pCommand, const chString& strGroup, int& nId, int nLineID)
{
    return CXSIActionHelper::GetInstance().DoAction(pCommand, strGroup.str(), nId, nLineID);
}

void XSIActionHelper_SetUserInfo(const char* pszUserId, const char* pszPassword, const char* pszHost, unsigned uPort)
{
    CXSIActionHelper& helper = CXSIActionHelper::GetInstance();
    helper.SetUserId(std::string(TextOrEmpty(pszUserId)));
    helper.SetPassword(std::string(TextOrEmpty(pszPassword)));
    helper.SetHost(std::string(TextOrEmpty(pszHost)));
    helper.SetPort(uPort);
}

void XSIActionHelper_CancelSpecificRequest(int nId)
{
    CXSIActionHelper::GetInstance().CancelSpecificRequest(nId);
}

void XSIActionHelper_CancelGroupRequest(const char* pszGroup)
{
    CXSIActionHelper::GetInstance().CancelGroupRequest(TextOrEmpty(pszGroup));
}

void XSIActionHelper_CancelAllRequest()
{
    CXSIActionHelper::GetInstance().CancelAllRequest();
}
