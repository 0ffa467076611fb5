#pragma once

#include <hostedrequests/XSIActionCmdBase.h>

/// A step of parking a call. It sends no body and reads no answer; its failure is reported for the local call.
class CParkStepCmd : public CXSIActionCmdBase
{
public:
    CParkStepCmd(EActionMethod eMethod, int nLocalCallId) : CXSIActionCmdBase(eMethod), m_nLocalCallId(nLocalCallId) {}

    bool SaveRequestCmdToFile(const char*) override { return true; }
    void OnRequestError(NS_TA::TaskActionErrorType eError) override;
    void OnXSIActionResponse(const char*) override {}

private:
    const int m_nLocalCallId;
};

class CCallParkActionCmd : public CParkStepCmd
{
public:
    CCallParkActionCmd(int nLocalCallId, const std::string& strCallId, const std::string& strExtension)
        : CParkStepCmd(XSI_METHOD_PUT, nLocalCallId), m_strCallId(strCallId), m_strExtension(strExtension)
    {
    }

    std::string GetURISuffix() override;

private:
    const std::string m_strCallId;
    const std::string m_strExtension;
};

class CGroupCallParkActionCmd : public CParkStepCmd
{
public:
    CGroupCallParkActionCmd(int nLocalCallId, const std::string& strCallId)
        : CParkStepCmd(XSI_METHOD_PUT, nLocalCallId), m_strCallId(strCallId)
    {
    }

    std::string GetURISuffix() override;

private:
    const std::string m_strCallId;
};

class CRetrieveParkActionCmd : public CXSIActionCmdBase
{
public:
    explicit CRetrieveParkActionCmd(const std::string& strExtension)
        : CXSIActionCmdBase(XSI_METHOD_POST), m_strExtension(strExtension)
    {
    }

    std::string GetURISuffix() override;
    bool SaveRequestCmdToFile(const char* pszPath) override;
    void OnRequestError(NS_TA::TaskActionErrorType eError) override;
    void OnXSIActionResponse(const char*) override {}

private:
    const std::string m_strExtension;
};

/// The resource of a call, by the server's id for it.
std::string CallResource(const std::string& strCallId);

/// Hands the command to the runner. Whatever goes wrong comes back to the command itself.
void StartParkCommand(std::unique_ptr<CXSIActionCmdBase> pCommand, int nAccountId);
