#include "CallParkManager.h"

#include <holdbay/CallParkApi.h>
#include <protocol/SipEvents.h>

CCallParkManager& CCallParkManager::GetCallParkManager()
{
    static CCallParkManager s_manager;
    return s_manager;
}

CCallParkManager::CCallParkManager()
    : m_noticeWatch(PHONE_MSG_CALL_PARK_NOTIFY, [this](msgObject& msg) { m_noticeReader.ProcessParkSIPMsg(msg); }),
      m_finishWatch(CALLPARK_MSG_HELPER_FINISHED,
                    [this](msgObject& msg) { ClearCmdHelperByID(static_cast<unsigned>(msg.wParam)); })
{
}

template <class Helper>
Helper& CCallParkManager::AddHelper()
{
    const auto pHelper = std::make_shared<Helper>();
    m_listHelpers.push_back(pHelper);
    return *pHelper;
}

void CCallParkManager::CallPark(int nLocalCallId, const std::string& strExtension, const std::string& strRemoteNumber,
                                int nAccountId)
{
    AddHelper<CCallParkCmdHelper>().DoCallPark(nLocalCallId, strExtension, strRemoteNumber, nAccountId);
}

void CCallParkManager::GroupCallPark(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId)
{
    AddHelper<CGroupCallParkCmdHelper>().DoGroupCallPark(nLocalCallId, strRemoteNumber, nAccountId);
}

void CCallParkManager::RetrieveCallPark(const std::string& strExtension, int nAccountId)
{
    AddHelper<CRetrieveParkCmdHelper>().DoRetrieveParkPark(strExtension, nAccountId);
}

void CCallParkManager::ClearCmdHelperByID(unsigned uId)
{
    m_listHelpers.remove_if([uId](const auto& pHelper) { return pHelper->GetHelperID() == uId; });
}
