/*
 * Exercises the hosted call features, from caller ID blocking to night forwarding, against a
 * server that the test controls. A query or a change goes out for one line, and its result comes
 * back as a notification, after which the state kept for that line can be read. Tests serve an
 * answer first, then send the request, and then take requests, bodies and outcomes, each of which
 * hands over what has gathered since it was last taken. Changes are kept after the server accepts
 * them, except for mobility, where only a query fills the state.
 */
#include "HostedFixture.h"

#include <hostedfeatures/CallControlApi.h>
#include <hostedfeatures/GroupNightForward.h>
#include <hostedfeatures/Mobility.h>
#include <reachme/AnyWhereApi.h>

namespace
{

using Features = HostedFixture;

// Gives the manager's method the form of a plain function, so that it fits the table of queries
// below.
bool QueryMobility(int nLineID)
{
    return CMobilityManager::GetInstance().QueryMobility(nLineID);
}

// Wrapped for the same table.
bool QueryNightForward(int nLineID)
{
    return CGroupNightForwardManager::GetInstance().QueryGroupNightForward(nLineID);
}

TEST_F(Features, BlockingIsWrittenWithTheLinesLoginAndKeptOnlyWhenAccepted)
{
    m_server.RequireLogin("u1", "secret1");
    EXPECT_TRUE(CLID_SetAnonymousCallState(true, 1));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(CLID_NOTIFY_BLOCKING_SET, 0, 1)));
    EXPECT_EQ(m_server.LastRequest().Header("content-type"), "application/xml;charset=ISO-8859-1");
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT u1/services/CallingLineIDDeliveryBlocking"));
    // The whole body is compared, the declaration with its encoding included, which matches the
    // content type above.
    EXPECT_EQ(TakenBody(), std::string(R"(<?xml version="1.0" encoding="ISO-8859-1"?><CallingLineIDDeliveryBlocking)") +
                               XMLNS + "><active>true</active></CallingLineIDDeliveryBlocking>");
    EXPECT_THAT(RequestFiles(), IsEmpty());

    Serve("u1/services/CallingLineIDDeliveryBlocking", HttpReply::Status(403));
    CLID_SetAnonymousCallState(false, 1);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(CLID_NOTIFY_FAILED, 403, 0)));
    EXPECT_TRUE(CLID_GetAnonymousCallState(1));
    EXPECT_FALSE(CLID_GetAnonymousCallState(0));
    EXPECT_FALSE(CLID_GetAnonymousCallRejectionState(1));

    CLID_SetAnonymousCallRejectonState(true, 1);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(CLID_NOTIFY_REJECTION_SET, 0, 1)));
    EXPECT_TRUE(CLID_GetAnonymousCallRejectionState(1));
}

TEST_F(Features, EveryQueryNotifiesAnAnswerAndARefusalButNotNonsense)
{
    // One row for each query: what to serve and which notification has to follow.
    struct Case
    {
        bool (*pfnQuery)(int);
        std::string strService;
        // Empty when the root element has the same name as the service.
        std::string strRoot;
        // The content of a document that is accepted.
        const char* pszGood;
        // Content in the right root that is still not accepted, as an element is absent or, for
        // blocking, has a value in capitals.
        const char* pszLacking; ///< null when nothing is required
        Matcher<const msgObject&> read;
        // Expected when the server answers with status 500.
        Matcher<const msgObject&> refused;
    };
    // The rows differ in what they require: remote office needs the active state, and simultaneous
    // ring needs the incoming calls as well. The root of mobility is spelled with a capital W,
    // unlike its path. Night forwarding accepts an empty document.
    const Case cases[] = {
        {CLID_QueryAnonymousCallState, "CallingLineIDDeliveryBlocking", "", "<active>true</active>",
         "<active>TRUE</active>", IsMessage(CLID_NOTIFY_BLOCKING_READ, 1, 2), IsMessage(CLID_NOTIFY_FAILED, 500, 0)},
        {CLID_QueryAnonymousCallRejectionState, "AnonymousCallRejection", "", "<active>false</active>", "",
         IsMessage(CLID_NOTIFY_REJECTION_READ, 0, 2), IsMessage(CLID_NOTIFY_FAILED, 500, 0)},
        {RO_QueryRemoteOffice, "RemoteOffice", "", "<active>1</active>", "<remoteOfficeNumber>5</remoteOfficeNumber>",
         IsMessage(RO_NOTIFY_READ, 0, 2), IsMessage(RO_NOTIFY_FAILED, 500, 2)},
        {SRP_QuerySimultaneousRing, "SimultaneousRingPersonal", "", "<active>true</active><incomingCalls/>",
         "<active>true</active>", IsMessage(SRP_NOTIFY_READ, 0, 2), IsMessage(SRP_NOTIFY_FAILED, 500, 2)},
        {QueryMobility, "BroadworksMobility", "BroadWorksMobility", "<active>yes</active>", nullptr,
         IsMessage(MBLT_NOTIFY_READ, 1, 2), IsMessage(MBLT_NOTIFY_FAILED, 500, 2)},
        {QueryNightForward, "GroupNightForwarding", "", "", nullptr, IsMessage(GNF_NOTIFY_READ, 0, 2),
         IsMessage(GNF_NOTIFY_FAILED, 500, 2)},
    };
    for (const Case& test : cases)
    {
        // Names the service in a failure message, since all rows share the same checks.
        SCOPED_TRACE(test.strService);
        const std::string strRoot = test.strRoot.empty() ? test.strService : test.strRoot;
        // Wraps content in the root element of this row.
        const auto document = [&](const char* pszContent) {
            return '<' + strRoot + '>' + pszContent + "</" + strRoot + '>';
        };
        const auto outcomesOf = [&](const HttpReply& reply) {
            Serve("u2/services/" + test.strService, reply);
            EXPECT_TRUE(test.pfnQuery(2));
            EXPECT_THAT(TakeRequests(), ElementsAre("GET u2/services/" + test.strService));
            return TakeOutcomes();
        };

        EXPECT_THAT(outcomesOf(document(test.pszGood)), ElementsAre(test.read));
        EXPECT_THAT(outcomesOf(HttpReply::Status(500)), ElementsAre(test.refused));
        // The root element is never closed, so the document is cut off and nothing is announced,
        // although the fields in it are good.
        EXPECT_THAT(outcomesOf('<' + strRoot + '>' + test.pszGood), IsEmpty());
        // The right fields in a foreign root do not count either.
        EXPECT_THAT(outcomesOf("<html><active>true</active><incomingCalls/></html>"), IsEmpty());
        if (test.pszLacking != nullptr)
        {
            EXPECT_THAT(outcomesOf(document(test.pszLacking)), IsEmpty());
        }
    }
}

TEST_F(Features, RemoteOfficeCarriesItsNumber)
{
    // A null number is refused before anything is sent: the one request found below belongs to the
    // next call.
    EXPECT_FALSE(RO_SetRemoteOffice(true, nullptr, 2));
    EXPECT_TRUE(RO_SetRemoteOffice(true, "5551234", 2));
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT u2/services/RemoteOffice"));
    EXPECT_THAT(TakenBody(), HasSubstr("<active>true</active><remoteOfficeNumber>5551234</remoteOfficeNumber>"));
    const std::vector<msgObject> vecOutcomes = TakeOutcomes();
    ASSERT_THAT(vecOutcomes, ElementsAre(IsMessage(RO_NOTIFY_SET, 1, 2)));
    // The number travels with the notification; 7 is the length of 5551234 without a closing zero.
    EXPECT_EQ(vecOutcomes[0].GetExtraSize(), 7);
    SRemoteOffice state;
    RO_GetRemoteOfficeInfo(state, 2);
    EXPECT_THAT(state, FieldsAre(true, "5551234"));

    // An empty number is allowed, unlike null, and is written with the nil mark.
    RO_SetRemoteOffice(false, "", 2);
    TakeRequests();
    EXPECT_THAT(TakenBody(), HasSubstr(std::string("<active>false</active><remoteOfficeNumber") + NIL));
}

TEST_F(Features, SimultaneousRingKeepsEachLinesListAsTheServerHasIt)
{
    SSimultaneousRing settings;
    // -1 stands for the line used last. No line has been queried yet, so there is nothing to give.
    EXPECT_FALSE(SRP_GetSimultaneousRingInfo(settings, -1));
    const std::string strFirst = "<simRingLocation><address>111</address><answerConfirmationRequired>true"
                                 "</answerConfirmationRequired></simRingLocation>";
    // Serves twice: as the start of the answer here and as the start of the body that is expected
    // back, which has to match it to the letter.
    const std::string strHead =
        "<active>true</active><incomingCalls>Ring for all Incoming Calls</incomingCalls><simRingLocations>" + strFirst;
    Serve("u0/services/SimultaneousRingPersonal", "<SimultaneousRingPersonal>" + strHead +
                                                      "<simRingLocation><address>222</address></simRingLocation>"
                                                      "</simRingLocations></SimultaneousRingPersonal>");
    SRP_QuerySimultaneousRing(0);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(SRP_NOTIFY_READ, 0, 0)));
    EXPECT_TRUE(SRP_CheckNumberExit("111") && SRP_CheckNumberExit("222"));
    // Whole numbers are compared, so the beginning of 111 is not found.
    EXPECT_FALSE(SRP_CheckNumberExit("11") || SRP_CheckNumberExit(nullptr));

    ASSERT_TRUE(SRP_GetSimultaneousRingInfo(settings, -1));
    // A location without an address is left out: the body closes the list right after the first
    // location.
    settings.vecLocations.at(1).strAddress.clear();
    SRP_SetSimultaneousRing(settings, -1);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(SRP_NOTIFY_SET, 0, 0)));
    TakeRequests();
    EXPECT_THAT(TakenBody(), HasSubstr(strHead + "</simRingLocations>"));
    // What is kept is the list as it was sent, with one location, not the settings that were
    // passed in with two.
    SRP_GetSimultaneousRingInfo(settings, 0);
    EXPECT_THAT(settings, FieldsAre(true, false, ElementsAre(FieldsAre(true, "111"))));

    // Without a location there is nothing to ring, so the active state is sent as false although
    // true was asked for, and the list gets the nil mark.
    SRP_SetSimultaneousRing({.bActive = true}, 1);
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT u1/services/SimultaneousRingPersonal"));
    EXPECT_THAT(TakenBody(), HasSubstr(std::string("<active>false</active><incomingCalls>Do not Ring if on a Call"
                                                   "</incomingCalls><simRingLocations") +
                                       NIL));
    EXPECT_FALSE(SRP_CheckNumberExit("111"));
}

TEST_F(Features, SimultaneousRingKeepsTheFirstLocationsOfAnEndlessList)
{
    std::string strLocations;
    // Three times the limit, numbered from 0, so that the last address kept tells which part of
    // the list survived.
    for (size_t uLocation = 0; uLocation < 3 * MAX_SIM_RING_LOCATIONS; ++uLocation)
        strLocations += "<simRingLocation><address>" + std::to_string(uLocation) + "</address></simRingLocation>";
    Serve("u0/services/SimultaneousRingPersonal", "<SimultaneousRingPersonal><active>true</active><incomingCalls/>"
                                                  "<simRingLocations>" +
                                                      strLocations + "</simRingLocations></SimultaneousRingPersonal>");
    SRP_QuerySimultaneousRing(0);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(SRP_NOTIFY_READ, 0, 0)));

    SSimultaneousRing settings;
    ASSERT_TRUE(SRP_GetSimultaneousRingInfo(settings, 0));
    ASSERT_EQ(settings.vecLocations.size(), MAX_SIM_RING_LOCATIONS);
    // With the first ones kept, the last address is one less than the limit.
    EXPECT_EQ(settings.vecLocations.back().strAddress, std::to_string(MAX_SIM_RING_LOCATIONS - 1));
}

TEST_F(Features, MobilityIsSetOnTheLineThatIsGiven)
{
    // Starts after the opening tag, which differs: the answer served has none of the namespace
    // that the request must carry. Everything behind it, order included, has to come back the
    // same.
    const std::string strSettings =
        "<active>true</active><phonesToRing>Both</phonesToRing><mobilePhoneNumber>0170</mobilePhoneNumber>"
        "<alertClickToDialCalls>true</alertClickToDialCalls><alertGroupPagingCalls>false</alertGroupPagingCalls>"
        "<enableDiversionInhibitor>true</enableDiversionInhibitor><requireAnswerConfirmation>false"
        "</requireAnswerConfirmation><broadworksCallControl>true</broadworksCallControl></BroadWorksMobility>";
    Serve("u1/services/BroadworksMobility", "<BroadWorksMobility>" + strSettings);
    CMobilityManager& manager = CMobilityManager::GetInstance();
    manager.QueryMobility(1);
    TakeRequests();
    SMobility settings;
    ASSERT_TRUE(manager.GetMobilityInfo(settings, -1));
    EXPECT_THAT(settings, FieldsAre(true, PHONES_TO_RING_BOTH, "0170", true, false, true, false, true));

    // For a change the line has to be named; -1 is refused, and no request goes out for it.
    EXPECT_FALSE(manager.SetMobility(settings, -1));
    EXPECT_TRUE(manager.SetMobility(settings, 2));
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT u2/services/BroadworksMobility"));
    EXPECT_THAT(TakenBody(), EndsWith(std::string("<BroadWorksMobility") + XMLNS + '>' + strSettings));
    // Holds the notification of the query too, as it was not taken before.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(MBLT_NOTIFY_READ, 1, 1), IsMessage(MBLT_NOTIFY_SET, 0, 2)));
    manager.GetMobilityInfo(settings, 2);
    EXPECT_FALSE(settings.bActive) << "only a query is kept";

    // The values just outside the range from 0 to 2. Each fails with a notification of its own,
    // and the check after the loop shows that nothing was sent.
    for (const int nPhones : {-1, 3})
    {
        EXPECT_FALSE(manager.SetMobility({.nPhonesToRing = nPhones}, 2));
        EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(MBLT_NOTIFY_FAILED, 80, 2)));
    }
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Features, NightForwardIsReadAndItsSetIsEmptyAndSilent)
{
    // The answer has the business hours first, while the fields below list the holiday schedule
    // first, so the values are assigned by element and not by position.
    Serve("u0/services/GroupNightForwarding",
          "<GroupNightForwarding><userNightForwardingMode>On</userNightForwardingMode><businessHours><level>Group"
          "</level><name>Office</name></businessHours><holidaySchedule><level>System</level><name>Feasts</name>"
          "</holidaySchedule></GroupNightForwarding>");
    CGroupNightForwardManager& manager = CGroupNightForwardManager::GetInstance();
    manager.QueryGroupNightForward(0);
    TakeRequests();
    SGroupNightForward values;
    ASSERT_TRUE(manager.GetGroupNightForwardInfo(values, -1));
    EXPECT_THAT(values, FieldsAre("On", "Feasts", "System", "Office", "Group", ""));

    // Here too -1 serves for reading but not for a change.
    EXPECT_FALSE(manager.SetGroupNightForward(values, -1));
    EXPECT_TRUE(manager.SetGroupNightForward(values, 1));
    EXPECT_THAT(TakeRequests(), ElementsAre("PUT u1/services/GroupNightForwarding"));
    // The request for a change goes out without a body, and no notification follows: the outcome
    // below is that of the query.
    EXPECT_EQ(TakenBody(), "");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(GNF_NOTIFY_READ, 0, 0)));
}

TEST_F(Features, ALostNetworkFailsWhatIsPendingAndLateAnswersChangeNothing)
{
    // Both answers have content that would be seen, an active office and one location, if they
    // were taken in after the failure.
    Serve("u0/services/RemoteOffice", "<RemoteOffice><active>true</active></RemoteOffice>");
    Serve("u0/services/BroadWorksAnywhere",
          "<BroadWorksAnywhere><locations><location/></locations></BroadWorksAnywhere>");
    m_server.Hold();
    RO_QueryRemoteOffice(0);
    SRP_QuerySimultaneousRing(0);
    // Cancelled before the network is lost, so it is missing among the failures below.
    SRP_CancelRequest();
    AnyWhere_SetLineID(0);
    AnyWhere_RequestAllLocationList();
    // Makes sure that a request has reached the server before the network is reported lost.
    ASSERT_TRUE(WaitForRequests(1));

    // With 1 the message fails nothing; with 0 it fails what is pending.
    Broadcast(BROAD_MSG_NETWORK_EXCEPTION, 1);
    EXPECT_EQ(Notifications().Count(RO_NOTIFY_FAILED) + Notifications().Count(ANYWHERE_NOTIFY_FAILED), 0u);
    Broadcast(BROAD_MSG_NETWORK_EXCEPTION, 0);
    // The answers are let go only now, when their requests have already failed.
    m_server.Release();

    // The order of the two features is not fixed. 41 comes first for the remote office and second
    // for Anywhere, where the first value tells the kind of request.
    EXPECT_THAT(TakeOutcomes(),
                UnorderedElementsAre(IsMessage(RO_NOTIFY_FAILED, 41, 0), IsMessage(ANYWHERE_NOTIFY_FAILED, 1, 41)));
    SRemoteOffice state;
    RO_GetRemoteOfficeInfo(state, 0);
    EXPECT_FALSE(state.bActive);
    EXPECT_EQ(AnyWhere_GetCachedLocationCount(), 0);
    EXPECT_THAT(RequestFiles(), IsEmpty());
}

TEST_F(Features, NothingIsSentWithoutAFileForTheBody)
{
    // The body is put into a file under this folder before it is sent. Without it the call returns
    // false, announces the failure and sends nothing.
    DeviceFiles::RemoveTree("/tmp");
    EXPECT_FALSE(RO_SetRemoteOffice(true, "5", 1));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsMessage(RO_NOTIFY_FAILED, 80, 1)));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(Features, ChecksNumbersAndAccounts)
{
    // The first number has exactly nine characters, which is the limit, with the plus, the space
    // and the dash counted.
    for (const char* pszValid : {"+1 555-01", "123456789"})
        EXPECT_TRUE(BWCallControl_CheckPhoneNumberValid(pszValid, 9)) << pszValid;
    // A plus may stand only at the start and only once, letters and the star are refused, and the
    // last number is one digit too long.
    for (const char* pszInvalid : {"", "1+2", "++1", "12a", "*72", "1234567890"})
        EXPECT_FALSE(BWCallControl_CheckPhoneNumberValid(pszInvalid, 9)) << pszInvalid;
    EXPECT_FALSE(BWCallControl_CheckPhoneNumberValid(nullptr, 9));
    EXPECT_FALSE(BWCallControl_CheckPhoneNumberValid("1", -1));

    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 1, "");
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 2, "");
    for (const int nLineID : {-1, 0, 1, 2})
        EXPECT_EQ(BWCallControl_IsAccountXSIEnable(nLineID), nLineID == 0);
}

} // namespace
