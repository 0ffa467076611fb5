// The answers of the hosted service's server, to the phone's queries of its features.

#include "EntryPoint.h"

#include <hostedfeatures/CallControlApi.h>
#include <hostedfeatures/GroupNightForward.h>
#include <hostedfeatures/Mobility.h>
#include <paramdb/ConfigParser.h>

namespace
{

constexpr char USERS[] = "/com.broadsoft.xsi-actions/v2.0/user/";

bool QueryMobility(int nLineID)
{
    return CMobilityManager::GetInstance().QueryMobility(nLineID);
}

bool QueryNightForward(int nLineID)
{
    return CGroupNightForwardManager::GetInstance().QueryGroupNightForward(nLineID);
}

struct FeatureQuery
{
    const char* pszService;
    bool (*pfnQuery)(int nLineID);
};

constexpr FeatureQuery FEATURE_QUERIES[] = {
    {"CallingLineIDDeliveryBlocking", CLID_QueryAnonymousCallState},
    {"AnonymousCallRejection", CLID_QueryAnonymousCallRejectionState},
    {"RemoteOffice", RO_QueryRemoteOffice},
    {"SimultaneousRingPersonal", SRP_QuerySimultaneousRing},
    {"BroadworksMobility", QueryMobility},
    {"GroupNightForwarding", QueryNightForward},
};

void ConnectLine(FuzzPhone& phone)
{
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "100");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, 0, "http");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1");
    configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, 0, phone.Server().Port());
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "u0");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "secret0");
}

/// The first byte chooses the feature; the rest is the server's answer to its query.
void FeedFeatureAnswer(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const FeatureQuery& query = FEATURE_QUERIES[input.Byte() % std::size(FEATURE_QUERIES)];
    phone.Server().Serve(std::string(USERS) + "u0/services/" + query.pszService, input.Rest());
    query.pfnQuery(0);
    EXPECT_TRUE(phone.WaitForWorkers());
    phone.Server().ClearRequests();
}

const EntryPoints HOSTED_ENTRIES = {
    {"xsi_feature_answer", FeedFeatureAnswer, ConnectLine},
};

} // namespace
