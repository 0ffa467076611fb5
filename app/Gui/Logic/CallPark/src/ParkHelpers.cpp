#include "ParkHelpers.h"

#include "GetCallIDHelper.h"
#include "ParkCommands.h"
#include "ParkLog.h"

#include <holdbay/CallParkApi.h>
#include <kvamsg/KvaMsgHandler.h>

namespace
{
unsigned s_uLastHelperId = 0;
}

CCallParkHelperBase::CCallParkHelperBase() : m_uId(++s_uLastHelperId) {}

void CCallParkHelperBase::OnProcessCmdFinish() const
{
    KvaMsgHandler_NotifyApp(false, CALLPARK_MSG_HELPER_FINISHED, m_uId, 0);
}

void CCallParkHelperBase::LookUpCall(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId)
{
    m_nLocalCallId = nLocalCallId;
    m_nAccountId = nAccountId;
    std::make_shared<GetCallIDHelper>(nLocalCallId)->GetCallID(weak_from_this(), strRemoteNumber, nAccountId);
}

void CCallParkCmdHelper::DoCallPark(int nLocalCallId, const std::string& strExtension,
                                    const std::string& strRemoteNumber, int nAccountId)
{
    m_strExtension = strExtension;
    LookUpCall(nLocalCallId, strRemoteNumber, nAccountId);
}

void CCallParkCmdHelper::ProcessCallIDCallBack(const std::string& strCallId)
{
    StartParkCommand(std::make_unique<CCallParkActionCmd>(m_nLocalCallId, strCallId, m_strExtension), m_nAccountId);
    PARK_INFO("CCallParkCmdHelper Do Call Park CallID=%s, Extension=%s, AccountID=%d\n", strCallId.c_str(),
              m_strExtension.c_str(), m_nAccountId);
}

void CGroupCallParkCmdHelper::DoGroupCallPark(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId)
{
    LookUpCall(nLocalCallId, strRemoteNumber, nAccountId);
}

void CGroupCallParkCmdHelper::ProcessCallIDCallBack(const std::string& strCallId)
{
    StartParkCommand(std::make_unique<CGroupCallParkActionCmd>(m_nLocalCallId, strCallId), m_nAccountId);
    PARK_INFO("CGroupCallParkCmdHelper Do Call Park CallID=%s, AccountID=%d\n", strCallId.c_str(), m_nAccountId);
}

void CRetrieveParkCmdHelper::DoRetrieveParkPark(const std::string& strExtension, int nAccountId)
{
    StartParkCommand(std::make_unique<CRetrieveParkActionCmd>(strExtension), nAccountId);
    PARK_INFO("CRetrieveParkCmdHelper Do Retrieve Park Extension=%s, AccountID=%d\n", strExtension.c_str(), nAccountId);
    OnProcessCmdFinish();
}
