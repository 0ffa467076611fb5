#pragma once

#include "GetCallIDHelper.h"
#include "ParkCommands.h"

/// Lists the user's calls.
class CAllCallsSummaryActionCmd : public CParkStepCmd
{
public:
    CAllCallsSummaryActionCmd(std::shared_ptr<GetCallIDHelper> pLookup, int nLocalCallId)
        : CParkStepCmd(XSI_METHOD_GET, nLocalCallId), m_pLookup(std::move(pLookup))
    {
    }

    std::string GetURISuffix() override { return "calls"; }
    void OnXSIActionResponse(const char* pszPath) override;

private:
    const std::shared_ptr<GetCallIDHelper> m_pLookup;
};

/// Asks who is at the other end of one call.
class CCallsDetialActionCmd : public CParkStepCmd
{
public:
    CCallsDetialActionCmd(std::shared_ptr<GetCallIDHelper> pLookup, int nLocalCallId, const std::string& strCallId)
        : CParkStepCmd(XSI_METHOD_GET, nLocalCallId), m_pLookup(std::move(pLookup)), m_strCallId(strCallId)
    {
    }

    std::string GetURISuffix() override { return CallResource(m_strCallId); }
    void OnXSIActionResponse(const char* pszPath) override;

private:
    const std::shared_ptr<GetCallIDHelper> m_pLookup;
    const std::string m_strCallId;
};
