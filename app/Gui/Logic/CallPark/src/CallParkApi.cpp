#include <holdbay/CallParkApi.h>

#include "CallParkManager.h"

void callPark_Init()
{
    CCallParkManager::GetCallParkManager();
}

void callPark_CallPark(int nLocalCallId, const chString& strParkExtension, const chString& strRemoteNumber,
                       int nAccountId)
{
    CCallParkManager::GetCallParkManager().CallPark(nLocalCallId, strParkExtension.str(), strRemoteNumber.str(),
                                                    nAccountId);
}

void callPark_GroupCallPark(int nLocalCallId, const chString& strRemoteNumber, int nAccountId)
{
    CCallParkManager::GetCallParkManager().GroupCallPark(nLocalCallId, strRemoteNumber.str(), nAccountId);
}

void callPark_RetrieveCallPark(const chString& strParkExtension, int nAccountId)
{
    CCallParkManager::GetCallParkManager().RetrieveCallPark(strParkExtension.str(), nAccountId);
}
