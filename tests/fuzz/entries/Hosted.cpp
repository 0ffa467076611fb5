// The answers of the hosted service's server: to the phone's queries of its features, directories and call logs.

#include "EntryPoint.h"

#include <contacts/ContactBroadSoftModel.h>
#include <history/BSCallLogModel.h>
#include <holdbay/CallParkApi.h>
#include <hostedfeatures/CallControlApi.h>
#include <hostedfeatures/GroupNightForward.h>
#include <hostedfeatures/Mobility.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <reachme/AnyWhereApi.h>

namespace
{

// Plays the server's side of a query and lets the phone parse whatever comes back. Each feeder
// takes one byte as its choice, serves the remaining bytes under a path of user u0, starts the
// matching query, waits for the workers and reads the results through the calls that the phone
// itself offers. The setup functions come first, since they point account 0 at the local server
// and turn on the switches that a feature needs. The answer has to be served before the query
// starts, and the recorded requests are dropped at the end of each run.
constexpr char USERS[] = "/com.broadsoft.xsi-actions/v2.0/user/";

// The query is a member of a singleton, which a plain function pointer can't hold, so this wrapper
// gives it the signature of pfnQuery.
bool QueryMobility(int nLineID)
{
    return CMobilityManager::GetInstance().QueryMobility(nLineID);
}

bool QueryNightForward(int nLineID)
{
    return CGroupNightForwardManager::GetInstance().QueryGroupNightForward(nLineID);
}

// Ties the last part of a service's path to the function that asks for it. The two must belong
// together, or the input is served where the query doesn't look.
struct FeatureQuery
{
    const char* pszService;
    bool (*pfnQuery)(int nLineID);
};

// The choice byte is taken modulo the number of rows: with six rows, byte 7 gives row 1,
// AnonymousCallRejection. Adding or moving rows therefore changes what a stored input exercises.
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
    // This ID is the "u0" that the feeders put after USERS in their paths; change it in both
    // places or the served answers are not found.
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

void KeepLogsOnServer(FuzzPhone& phone)
{
    ConnectLine(phone);
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    configParser_SetConfigInt(cfg::NetworkCalllogSwitch, 1);
}

/// The first byte chooses the list; the rest is the server's answer. Each line is then read, as the screens would.
void FeedHostedCallLog(FuzzPhone& phone, const std::string& strInput)
{
    constexpr const char* LIST_NAMES[] = {"", "Placed", "Missed", "Received"};
    InputReader input(strInput);
    // The same index picks the path and, one higher, the action: byte 6 gives 6 % 4 = 2, so the
    // answer is served for "Missed" and read through broadsoft_calllog_3.
    const int nList = input.Byte() % static_cast<int>(std::size(LIST_NAMES));
    const std::string strAnswer = input.Rest();
    phone.Server().Serve(std::string(USERS) + "u0/directories/CallLogs/" + LIST_NAMES[nList], strAnswer);

    NS_CALLLOG::CBSCallLogModel& logs = *NS_CALLLOG::CBSCallLogModel::GetInstance();
    const std::string strAction = "OpenSubPage(broadsoft_calllog_" + std::to_string(nList + 1) + ")";
    CallLogSimpleListData page;
    logs.GetLogListByClickAction(&page, strAction, {}, true);
    EXPECT_TRUE(phone.WaitForWorkers());
    // The page is emptied so that the second call, made after the workers are done, doesn't add to
    // what the first one left.
    page.Reset();
    logs.GetLogListByClickAction(&page, strAction);
    CallLogDetailData detail;
    // The number of entries depends on the input, so the loop relies on the lookup to return false
    // for the first index past the end.
    for (int nIndex = 0; logs.GetLogDetailByIndex(&detail, nIndex); ++nIndex)
        NS_CALLLOG::CBSCallLogModel::CallLogTime2DetailTime(detail.m_strTime.c_str(), 1);
    for (const int bWithSeconds : {0, 1})
    {
        // The whole answer also goes in as a time text, so these converters meet arbitrary text
        // even when the answer yields no log entry.
        NS_CALLLOG::CBSCallLogModel::TransformTime2Time_t(strAnswer.c_str(), bWithSeconds);
        NS_CALLLOG::CBSCallLogModel::CallLogTime2DisplayTime(strAnswer.c_str(), bWithSeconds);
    }
    phone.Server().ClearRequests();
}

constexpr const char* DIRECTORY_NAMES[] = {"Group", "Enterprise", "GroupCommon", "EnterpriseCommon", "Personal"};

void KeepDirectoriesOnServer(FuzzPhone& phone)
{
    ConnectLine(phone);
    configParser_SetConfigInt(cfg::BSFTActive, 1);
    for (const char* pszKey :
         {cfg::BsftGroup, cfg::BsftEnterprise, cfg::BsftGroupCommon, cfg::BsftEnterpriseCommon, cfg::BsftPersonal})
        configParser_SetConfigInt(pszKey, 1);
}

/// The first byte chooses the directory; the rest is the server's answer. The others answer nothing.
void FeedHostedDirectory(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char ALL_DIRECTORIES[] = "OpenSubPage(broadsoft_phonebook_1)";
    InputReader input(strInput);
    const char* pszName = DIRECTORY_NAMES[input.Byte() % std::size(DIRECTORY_NAMES)];
    // The loop covers the chosen directory too, so the input has to be served after it; in the
    // other order it would be overwritten. It also replaces what an earlier input left under the
    // other names.
    for (const char* pszOther : DIRECTORY_NAMES)
        phone.Server().Serve(std::string(USERS) + "u0/directories/" + pszOther, "");
    phone.Server().Serve(std::string(USERS) + "u0/directories/" + pszName, input.Rest());

    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_BS_DIRECTORY);
    EXPECT_TRUE(phone.WaitForWorkers());
    NS_DIRECTORY::CContactBroadSoftModel& directories = *NS_DIRECTORY::CContactBroadSoftModel::GetInstance();
    ContactBroadSoftListData page;
    ContactBroadSoftItemData noCriteria;
    directories.GetContactListByClickAction(&page, ALL_DIRECTORIES, noCriteria, false, false);
    ContactBroadSoftListData hits;
    directories.Search(&hits, ALL_DIRECTORIES, "a");
    phone.Server().ClearRequests();
}

/// The first byte says whether the input is the list of calls or the detail of each call in it; the other answer is
/// well-formed. A park then looks the call up by its remote party.
void FeedCallList(FuzzPhone& phone, const std::string& strInput)
{
    // Two calls are listed, so an input used as the detail can be fetched for either ID through
    // the wildcard path below.
    constexpr char WELL_FORMED_LIST[] = "<Calls><call><callId>a</callId></call><call><callId>b</callId></call></Calls>";
    // The number ends in 1002, the remote party that both parks pass.
    constexpr char WELL_FORMED_DETAIL[] = "<Calls><callId>a</callId><remoteParty><userDN>tel:+1-555-1002</userDN>"
                                          "</remoteParty></Calls>";
    constexpr int LOCAL_CALL_ID = 17;

    InputReader input(strInput);
    const bool bList = input.Byte() % 2 == 0;
    const std::string strAnswer = input.Rest();
    const std::string strCalls = std::string(USERS) + "u0/calls";
    // An even byte, such as 4, puts the input at the list's path and the fixed detail behind it;
    // an odd one swaps the roles.
    phone.Server().Serve(strCalls, bList ? strAnswer : WELL_FORMED_LIST);
    phone.Server().Serve(strCalls + "/*", bList ? WELL_FORMED_DETAIL : strAnswer);

    callPark_CallPark(LOCAL_CALL_ID, "7001", "1002", 0);
    EXPECT_TRUE(phone.WaitForWorkers());
    // The group park starts only after the first park's work has ended, so the two don't overlap.
    callPark_GroupCallPark(LOCAL_CALL_ID, "1002", 0);
    EXPECT_TRUE(phone.WaitForWorkers());
    phone.Server().ClearRequests();
}

void ParkOnServer(FuzzPhone& phone)
{
    ConnectLine(phone);
    configParser_SetConfigInt(cfg::BSFTActive, 1);
}

/// The first byte says whether the input answers the query of all locations or of one; the cache is then read.
void FeedAnywhereAnswer(FuzzPhone& phone, const std::string& strInput)
{
    const std::string strList = std::string(USERS) + "u0/services/BroadWorksAnywhere";
    InputReader input(strInput);
    const bool bList = input.Byte() % 2 == 0;
    phone.Server().Serve(bList ? strList : strList + "/Location/*", input.Rest());

    AnyWhere_SetLineID(0);
    if (bList)
        AnyWhere_RequestAllLocationList();
    else
        AnyWhere_RequestLocationDetail("456");
    EXPECT_TRUE(phone.WaitForWorkers());

    SAYWLocationArray locations;
    AnyWhere_GetAllLocationsQueryResultList(locations);
    SAYWLocation location;
    // The numbers come from the parsed answer itself, so each lookup uses a key that the input
    // supplied. With no locations the loop is skipped and only the calls after it run.
    for (const SAYWLocation& cached : locations.m_locatArr)
        AnyWhere_GetCachedLocationInfoByNumber(cached.strPhoneNumber, location);
    AnyWhere_GetLocationDetailQueryResult(location);
    AnyWhere_CheckNumberExit("456");
    phone.Server().ClearRequests();
}

// Each row names an entry, its feeder and the setup it depends on; the feeders don't configure the
// account themselves.
const EntryPoints HOSTED_ENTRIES = {
    {"hosted_directory", FeedHostedDirectory, KeepDirectoriesOnServer},
    {"xsi_feature_answer", FeedFeatureAnswer, ConnectLine},
    {"hosted_call_log", FeedHostedCallLog, KeepLogsOnServer},
    {"xsi_call_list", FeedCallList, ParkOnServer},
    {"anywhere_answer", FeedAnywhereAnswer, ConnectLine},
};

} // namespace
