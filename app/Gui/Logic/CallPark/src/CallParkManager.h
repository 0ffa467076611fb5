#pragma once

#include "ParkHelpers.h"
#include "ParkSIPMSGHelper.h"

#include <kvamsg/KvaMsgHandler.h>

#include <list>

/// Owns the running park requests and receives the library's messages.
class CCallParkManager
{
public:
    static CCallParkManager& GetCallParkManager();

    void CallPark(int nLocalCallId, const std::string& strExtension, const std::string& strRemoteNumber,
                  int nAccountId);
    void GroupCallPark(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId);
    void RetrieveCallPark(const std::string& strExtension, int nAccountId);

private:
    CCallParkManager();

    template <class Helper>
    Helper& AddHelper();
    void ClearCmdHelperByID(unsigned uId);

    std::list<std::shared_ptr<CCallParkHelperBase>> m_listHelpers;
    ParkSIPMSGHelper m_noticeReader;
    CMsgSubscription m_noticeWatch;
    CMsgSubscription m_finishWatch;
};
