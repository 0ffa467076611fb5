/*
 * Checks parking and retrieving calls over the hosted server and the handling of park notices.
 * Parking first needs the server's own id for the call, so the code under test reads the list of
 * calls, then the details of single calls until the remote party fits, and then sends the park
 * request. Results come back as notifications: a finish message ends the operation, with a failure
 * message besides it if a transfer failed. Park notices take the other direction, from a SIP body
 * to a notification and the screen.
 */
#include "HostedFixture.h"

#include <callcore/RoutineData.h>
#include <holdbay/CallParkApi.h>
#include <hostedrequests/XSIActionApi.h>
#include <protocol/SipEvents.h>

namespace
{

// The constructor turns on two switches, and park notices are ignored if either is off. The phone
// itself isn't running unless a test calls StartHostedPhone.
class Park : public HostedFixture
{
protected:
    Park()
    {
        configParser_SetConfigInt(cfg::BSFTActive, 1);
        configParser_SetConfigInt(cfg::CallParkVisualNotifySwitch, 1);
        callPark_Init();
    }

    /// Each call is its id and the remote party.
    void ServeCalls(const std::string& strUser, const std::vector<std::pair<std::string, std::string>>& vecCalls)
    {
        std::string strList;
        // The list carries ids alone; the remote party is found just in the details of a call.
        // {"a", "1002"} thus becomes a list entry for "a" and a reply at "calls/a" that names
        // 1002.
        for (const auto& [strId, strParty] : vecCalls)
        {
            const std::string strCallId = "<callId>" + strId + "</callId>";
            strList += "<call>" + strCallId + "</call>";
            Serve(strUser + "/calls/" + strId,
                  "<Calls>" + strCallId + "<remoteParty><userDN>" + strParty + "</userDN></remoteParty></Calls>");
        }
        Serve(strUser + "/calls", "<Calls>" + strList + "</Calls>");
    }

    static std::string Notice(const std::string& strIdentity)
    {
        return "<x><callpark><parked>" + strIdentity + "</parked></callpark></x>";
    }

    static Matcher<const msgObject&> IsFinish() { return IsMessage(CALLPARK_MSG_HELPER_FINISHED); }
    static Matcher<const msgObject&> IsFailure(unsigned uMessage, int nCallId, const std::string& strText)
    {
        const auto text = [](const msgObject& msg) { return msg.ExtraText(); };
        // The extra data includes the terminating zero, hence one more than the length of the
        // text.
        return AllOf(IsMessage(uMessage, nCallId, 0), ResultOf(text, strText),
                     Property(&msgObject::GetExtraSize, strText.size() + 1));
    }
    static Matcher<const msgObject&> IsParked(int nParked, const std::string& strParty)
    {
        // Number and name are joined for comparison, as in "7001/Bob". A message without data
        // gives "none" and so fails the match instead of crashing the test.
        const auto party = [](const msgObject& msg) {
            const DataParkNotify* pData = msg.Payload<DataParkNotify>();
            return pData != nullptr ? pData->strNumber.str() + '/' + pData->strDisplayName.str() : "none";
        };
        return AllOf(IsMessage(CALLPARK_MSG_PARKED, 1, nParked), ResultOf(party, strParty));
    }
};

TEST_F(Park, LooksTheCallUpByItsRemoteParty)
{
    // The match ignores punctuation and compares the end of the number: "+1-555-10-02" ends in
    // 1002 and fits, "+15551003" doesn't. The search stops at the first hit, so "c" is not asked
    // for although it fits too.
    ServeCalls("u0", {{"a", "tel:+15551003"}, {"b", "tel:+1-555-10-02"}, {"c", "1002"}});
    callPark_CallPark(17, "7001", "1002", 0);
    EXPECT_THAT(TakeRequests(),
                ElementsAre("GET u0/calls", "GET u0/calls/a", "GET u0/calls/b", "PUT u0/calls/b/Park?address=7001"));
    EXPECT_EQ(TakenBody(), "");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsFinish()));
}

TEST_F(Park, RequestsOfTheSameSecondRunSideBySideWithTheirValuesEscaped)
{
    // This user has a single call, which is parked although its party isn't the "other" given
    // below.
    ServeCalls("u0", {{"half:1/x?", "1002"}});
    ServeCalls("u1", {{"one", "1002"}});
    callPark_CallPark(17, "+70 *1#&", "other", 0);
    // An empty address leaves out the whole query instead of sending "address=" without a value.
    // The same goes for the retrieval below.
    callPark_CallPark(18, "", "1002", 1);
    callPark_GroupCallPark(19, "1002", 1);
    callPark_RetrieveCallPark("", 2);
    // The operations overlap, so neither their order nor the lookups between them are checked.
    EXPECT_THAT(TakeRequests(),
                IsSupersetOf({"PUT u0/calls/half:1%2Fx%3F/Park?address=%2B70%20*1%23%26", "PUT u1/calls/one/Park",
                              "PUT u1/calls/one/GroupCallPark", "POST u2/calls/parkretrieve"}));
}

TEST_F(Park, ALookupWithoutResultParksNothingAndStillEnds)
{
    // Expects reading requests and a finish message, but no failure: a call that can't be found is
    // not reported as an error.
    const auto expectSilentEnd = [this](const char* pszRemote, size_t uRequests) {
        callPark_CallPark(17, "7001", pszRemote, 0);
        EXPECT_THAT(TakeRequests(), AllOf(SizeIs(uRequests), Each(StartsWith("GET"))));
        EXPECT_THAT(TakeOutcomes(), ElementsAre(IsFinish()));
    };
    // None of these lists yields a usable id, so the lookup ends after its first request.
    for (const char* pszList : {"<Calls><call>", "<Other/>", "<Calls><call><callId/></call></Calls>"})
    {
        Serve("u0/calls", pszList);
        expectSilentEnd("1002", 1);
    }
    // 10021 contains 1002 but doesn't end in it. Both calls are looked at, which makes three
    // requests with the list.
    ServeCalls("u0", {{"a", "1003"}, {"b", "10021"}});
    expectSilentEnd("1002", 3);
    // An empty party must not count as the end of every number, or the first call would be parked.
    expectSilentEnd("", 3);
    // Unreadable details of "a", or details without a party, end the lookup. It doesn't go on to
    // "b", though that one would fit 10021.
    for (const char* pszDetail : {"<Calls", "<Calls><callId>a</callId></Calls>"})
    {
        Serve("u0/calls/a", pszDetail);
        expectSilentEnd("10021", 2);
    }

    callPark_CallPark(17, "7001", "1003", 0);
    // Even a cancelled operation owes its finish message.
    XSIActionHelper_CancelAllRequest();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsFinish()));
}

TEST_F(Park, AServerOfEndlessCallsIsAskedAboutTheFirstSixtyFourOnly)
{
    std::vector<std::pair<std::string, std::string>> vecCalls;
    for (int nCall = 0; nCall < 100; ++nCall)
        vecCalls.emplace_back("c" + std::to_string(nCall), "2000");
    // The fitting call comes 101st. The lookup gives up after c0 to c63, so with the list there
    // are 65 requests and no park request.
    vecCalls.emplace_back("mine", "1002");
    ServeCalls("u0", vecCalls);

    callPark_CallPark(17, "7001", "1002", 0);
    const std::vector<std::string> vecRequests = TakeRequests();
    EXPECT_THAT(vecRequests, AllOf(SizeIs(1 + 64), Each(StartsWith("GET"))));
    EXPECT_EQ(vecRequests.back(), "GET u0/calls/c63");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsFinish()));
}

TEST_F(Park, AFailureAtAnyStepNamesTheLocalCall)
{
    ServeCalls("u0", {{"a", "1002"}, {"b", "1003"}});
    // Ordered from the last step back to the first: park request, details, list. A newly scripted
    // error thus comes before those of earlier rounds, and they need no undoing.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"u0/calls/a/*", 403, "Park Failed:Forbidden"},
        {"u0/calls/a", 404, "Park Failed:Unknown"},
        {"u0/calls", 401, "Park Failed:auth error"},
    };
    for (const auto& [pszPath, nStatus, pszText] : steps)
    {
        Serve(pszPath, HttpReply::Status(nStatus));
        callPark_CallPark(17, "7001", "1002", 0);
        callPark_GroupCallPark(18, "1002", 0);
        // The failure carries the local ids 17 and 18, not the server's "a". Both operations run
        // at once, so their messages may mix.
        EXPECT_THAT(TakeOutcomes(),
                    UnorderedElementsAre(IsFailure(CALLPARK_NOTIFY_PARK_FAILED, 17, pszText),
                                         IsFailure(CALLPARK_NOTIFY_PARK_FAILED, 18, pszText), IsFinish(), IsFinish()));
    }
}

TEST_F(Park, RetrievesByExtensionAndShowsAFailure)
{
    StartHostedPhone();
    callPark_RetrieveCallPark("7001", 0);
    EXPECT_THAT(TakeRequests(), ElementsAre("POST u0/calls/parkretrieve?address=7001"));
    EXPECT_THAT(TakenBody(),
                EndsWith(std::string("<CallStartInfo") + XMLNS +
                         "><callid>7001</callid><externalTrackingId></externalTrackingId></CallStartInfo>"));
    EXPECT_THAT(TakeOutcomes(), Not(Contains(IsMessage(CALLPARK_NOTIFY_RETRIEVE_FAILED))));

    UnplugCable();
    callPark_RetrieveCallPark("7001", 0);
    // The transfer can't start without the cable, yet the failure is followed by a finish message
    // as usual.
    EXPECT_THAT(TakeOutcomes(),
                ElementsAre(IsFailure(CALLPARK_NOTIFY_RETRIEVE_FAILED, 0, "Retrieve Failed."), IsFinish()));
    EXPECT_EQ(BoxText(), "Retrieve Failed.");
}

TEST_F(Park, EachNoticeKeepsItsOwnPartyWhileOthersQueueUp)
{
    // The attribute gives the name, and a missing one leaves it empty rather than keeping "Bob".
    // The "sip:" counts just at the start of the address, so the third identity stays whole.
    // Bodies that are cut off, empty or without an identity report 0 with the last known party,
    // 7004/Eve, while an empty identity element clears it.
    const std::string bodies[] = {
        Notice(R"(<identity display="Bob">sip:7001@pbx</identity>)"),
        Notice("<identity>Ann@home &lt;sip:7002@pbx&gt;</identity>"),
        Notice("<identity>x@sip:7003</identity>"),
        Notice(R"(<identity display="Eve">7004</identity>)"),
        Notice(""),
        "<x><callpark><parked><identity>7005</identity>",
        "",
        Notice("<identity/>"),
    };
    // The notices are sent without taking outcomes in between, so a later one would spoil the
    // earlier data if they shared storage. The size given leaves out the terminating zero.
    for (const std::string& strBody : bodies)
        KvaMsgHandler_NotifyAppEx(false, PHONE_MSG_CALL_PARK_NOTIFY, 1, 0, static_cast<int>(strBody.size()),
                                  strBody.data());
    EXPECT_THAT(TakeOutcomes(), ElementsAre(IsParked(1, "7001/Bob"), IsParked(1, "7002/"), IsParked(1, "x@sip:7003/"),
                                            IsParked(1, "7004/Eve"), IsParked(0, "7004/Eve"), IsParked(0, "7004/Eve"),
                                            IsParked(0, "7004/Eve"), IsParked(0, "/")));

    for (const char* pszSwitch : {cfg::BSFTActive, cfg::CallParkVisualNotifySwitch})
    {
        configParser_SetConfigInt(pszSwitch, 0);
        Post(PHONE_MSG_CALL_PARK_NOTIFY, 1, 0, bodies[0]);
        EXPECT_THAT(TakeOutcomes(), IsEmpty());
        // Turned on again so that the next round tests the other switch alone.
        configParser_SetConfigInt(pszSwitch, 1);
    }
}

TEST_F(Park, AParkedCallIsShownAndRetrievedFromTheScreen)
{
    StartHostedPhone();
    Post(PHONE_MSG_CALL_PARK_NOTIFY, 0, 0, Notice(R"(<identity display="Bob">sip:7001@pbx</identity>)"));
    Advance(100);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Bob")));
    Shot("hosted-parked");

    PressSoftKey("Retrieve");
    // The address is the line's own account, 100, not the 7001 from the notice.
    EXPECT_THAT(TakeRequests(), ElementsAre("POST u0/calls/parkretrieve?address=100"));
}

} // namespace
