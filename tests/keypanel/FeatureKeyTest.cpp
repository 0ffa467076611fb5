/*
 * Feature keys are pressed on a running phone, and the tests check the lights, labels, stored
 * settings, sessions and outgoing requests that follow. Functions of other modules are wrapped by
 * SPY_ON, so a test can read how they were called or put its own behaviour in their place. Keys
 * that fetch an address talk to a local HttpServer, whose Hold and Release decide when an answer
 * comes. A large part deals with recording by URL: an answer must reach the call that asked for
 * it, even after that call has ended, been deleted or given up its id. Time moves by Advance, so
 * timers can be checked to the millisecond.
 */
#include "../callcore/BlockHandOver.h"
#include "KeyFixture.h"

#include <agentdesk/CallCenterApi.h>
#include <callcore/CallInfo.h>
#include <callcore/URLRecordHelper.h>
#include <contacts/DirectoryApi.h>
#include <contactsview/DirectoryUI.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <holdbay/CallParkApi.h>
#include <keyfilter/InputHook.h>
#include <kva/DeviceFiles.h>
#include <protocol/SipEvents.h>
#include <testsupport/Deadline.h>
#include <testsupport/HttpServer.h>
#include <workers/NetworkFileAction.h>
#include <workers/TaskActionThreadManager.h>

#include <optional>
#include <thread>

// The parameters are listed twice, once to declare the wrapper and once to pass them on.
// Spy::Calls returns the calls as text such as "inputHook_SendKey(49, true)", which is why a
// signature must show its arguments in a printable form.
SPY_ON(void, inputHook_SendKey, (int iKey, bool bPressed), (iKey, bPressed))
SPY_ON(bool, TaskAction_ExecAction, (NS_TA::CTaskAction * pAction), (pAction))
SPY_ON(int, TaskAction_DestroyNetworkFileAction, (NS_TA::CTaskAction * pAction), (pAction))
SPY_ON(int, Directory_GetLocalGroupCount, (), ())
SPY_ON(bool, DM_EnterLocalDir, (int nGroup, bool bEnter, bool bIdle), (nGroup, bEnter, bIdle))
SPY_ON(bool, DM_EnterRemoteDir, (int nGroup, bool bEnter, bool bIdle), (nGroup, bEnter, bIdle))
SPY_ON(bool, DM_EnterLDAPDir, (int nGroup, bool bEnter, bool bIdle), (nGroup, bEnter, bIdle))
SPY_ON(bool, ACD_ReqChangeACDStatus, (ACD_ACTION eAction), (eAction))
SPY_ON(bool, CallCenter_IsTraceOn, (), ())
SPY_ON(bool, CallCenter_IsDispCodeOn, (), ())
SPY_ON(bool, CallCenter_IsEmergencyEscalationOn, (), ())
SPY_ON(bool, CallCenter_OriginatedTrace, (int nCallId), (nCallId))
SPY_ON(bool, CallCenter_SendDispCode, (const std::string& strCode, int nCallId), (strCode, nCallId))
SPY_ON(bool, CallCenter_EmergencyEscalation, (const std::string& strNumber, int nCallId), (strNumber, nCallId))
SPY_ON(void, callPark_RetrieveCallPark, (const chString& strExtension, int nAccountId), (strExtension, nAccountId))

class FeatureKeys : public KeyFixture
{
protected:
    // Tests that let a call end put this value into BusytoneDelay, and CloseFinishedScreens moves
    // the clock by the same time. The two must agree, or the screens are still there when the
    // records are expected to be gone.
    static constexpr int FINISHED_SCREEN_SECONDS = 3;

    /// And deletes their call records.
    void CloseFinishedScreens()
    {
        Advance(FINISHED_SCREEN_SECONDS * 1000);
        Advance(1);
    }

    /// Waits, handling nothing on this thread meanwhile, until a worker has run the action, which must not fail for an
    /// unknown reason. Its result is then queued.
    static bool HasRun(const NS_TA::CTaskAction& action)
    {
        const Deadline deadline(DEFAULT_DEADLINE_MS);
        while (action.GetTaskActionErrorType() == NS_TA::TA_UNKNOWN_ERROR)
        {
            if (deadline.HasPassed())
                return false;
            // Yielding instead of pumping is the point: a pump would let the phone read the
            // answer, and the callers need it saved but unread. An action that fails with
            // TA_UNKNOWN_ERROR looks like one that has not run and ends at the deadline.
            std::this_thread::yield();
        }
        return true;
    }

    /// Two URL-record keys: key 0 asks m_server, whose recording starts, key 1 asks the other server, whose cannot.
    /// Both hold their answers until released; the list gathers the downloads that the presses start, in order.
    std::shared_ptr<std::vector<const NS_TA::CTaskAction*>> StartHeldUrlRecordKeys(HttpServer& other)
    {
        m_server.Serve("/go", "<IPPhoneText><Text>The recording was successfully started</Text></IPPhoneText>");
        other.Serve("/go", "<IPPhoneText><Text>The recording cannot be started</Text></IPPhoneText>");
        // Both servers hold back before a key can be pressed, so no answer slips through early.
        m_server.Hold();
        other.Hold();
        Start({{DT_URL_RECORD, m_server.Url("/go")}, {DT_URL_RECORD, other.Url("/go")}});
        // The replacement below stays in use after this function has returned, so it shares
        // ownership of the list with the caller.
        auto pRequests = std::make_shared<std::vector<const NS_TA::CTaskAction*>>();
        Spy::Replace("TaskAction_ExecAction", [pRequests](NS_TA::CTaskAction* pAction) {
            // Actions of other kinds pass through unrecorded. The pointers are not owned here;
            // they may be used while the result of the action is still waiting to be handled.
            if (dynamic_cast<NS_TA::CNetworkFileAction*>(pAction) != nullptr)
                pRequests->push_back(pAction);
            return Spy::CallReal(&TaskAction_ExecAction, pAction);
        });
        return pRequests;
    }

    /// The second answer is saved first, the first after it, and only then does the phone read either.
    void SaveBothAnswersLastFirst(HttpServer& other, const std::vector<const NS_TA::CTaskAction*>& requests)
    {
        ASSERT_THAT(requests, SizeIs(2));
        // One server is released and its answer awaited before the other is let go, which fixes
        // the order in which the answers are queued. WaitForWorkers then handles both. The
        // assertions leave this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        other.Release();
        ASSERT_TRUE(HasRun(*requests.back()));
        m_server.Release();
        ASSERT_TRUE(HasRun(*requests.front()));
        ASSERT_TRUE(WaitForWorkers());
    }

    void ClickAndWait(int nKeyIndex)
    {
        EXPECT_TRUE(dsskey_OnDssKeyClick(LineKey(nKeyIndex)));
        ASSERT_TRUE(WaitForWorkers());
    }

    HttpServer m_server;
};

TEST_F(FeatureKeys, TheDndKeySwitchesDndAndIsRemembered)
{
    Start({{}, {}, {}, {}, {}, {}, {DT_DND}});
    Click(6);
    EXPECT_EQ(configParser_GetConfigInt(cfg::DndStatus), 1);
    EXPECT_EQ(configParser_GetConfigInt(cfg::MemoryLightDND), 6);
    EXPECT_EQ(Light(6), DL_GREEN);

    // The DND key moves from key 6 to key 0 while DND is on. Its light must follow the state of
    // DND and not the remembered index 6.
    Reload({{DT_DND}});
    EXPECT_EQ(Light(0), DL_GREEN);
    Click(0);
    EXPECT_FALSE(dnd_IsDNDOn());
    EXPECT_EQ(configParser_GetConfigInt(cfg::MemoryLightDND), -1);
    EXPECT_EQ(Light(0), DL_OFF);
}

TEST_F(FeatureKeys, TheForwardKeyIsLitWhileForwardIsOnAndSwitchesItOffAndOn)
{
    Start({{}, {DT_FORWARD}});
    // Forwarding is switched on from outside, without a press, and the key lights up all the same.
    // The target 300 stays known, so the second click below can switch forwarding on again.
    fwd_SyncForwardData(0, FWD_ALWAYS, 1, "300", 0);
    EXPECT_EQ(Light(1), DL_GREEN);

    Click(1);
    EXPECT_FALSE(fwd_IsForwardOn());
    EXPECT_EQ(Light(1), DL_OFF);
    Click(1);
    EXPECT_EQ(Light(1), DL_GREEN);
    EXPECT_EQ(configParser_GetConfigInt(cfg::MemoryLightFWD), 1);

    // Switching off from outside clears the remembered key as well, just as a press would.
    fwd_SyncForwardData(0, FWD_ALWAYS, 0, "300", 0);
    EXPECT_EQ(configParser_GetConfigInt(cfg::MemoryLightFWD), -1);
}

TEST_F(FeatureKeys, DirectoryKeysOpenTheirGroupButNeverTheBlacklist)
{
    Start({{DT_LOCAL_GROUP, "", 0}, {DT_LOCAL_GROUP, "", 1}, {DT_XML_GROUP, "", 2}, {DT_LDAP}});
    // Groups 0 and 1 exist, and the last of them is the blacklist. The key for group 1 must
    // therefore open nothing.
    Spy::Replace("Directory_GetLocalGroupCount", [] { return 2; });
    for (const char* pszName : {"DM_EnterLocalDir", "DM_EnterRemoteDir", "DM_EnterLDAPDir"})
        Spy::Replace(pszName, [](int, bool, bool) { return true; });

    Click(0);
    Click(1);
    // The call changes the last argument from true to false for the keys pressed from here on.
    TalkWith(77);
    Click(2);
    Click(3);
    EXPECT_THAT(Spy::Calls("DM_Enter"),
                ElementsAre("DM_EnterLocalDir(0, true, true)", "DM_EnterRemoteDir(2, true, false)",
                            "DM_EnterLDAPDir(0, false, false)"));
}

TEST_F(FeatureKeys, CallKeysActOnTheFocusedCallAndAreRefusedWithoutOne)
{
    Start({{DT_HOLD}, {DT_TRANSFER}, {DT_RECORD}, {DT_FORWARD, "300"}, {DT_PREFIX, "9"}, {DT_PICKUP}});
    // Hold, transfer and record need a call, so their presses are refused.
    for (const int nKey : {0, 1, 2})
        EXPECT_FALSE(Click(nKey)) << nKey;

    TalkWith(77);
    Click(2);
    EXPECT_THAT(Sip().Last(SIP_REQ_RECORD), IsMessage(SIP_REQ_RECORD, 77, 1));
    EXPECT_EQ(Light(2), DL_GREEN_FLASH);
    Click(2);
    EXPECT_EQ(Light(2), DL_OFF);
    Click(1);
    EXPECT_EQ(FocusedState(), SESSION_PRE_TRAN);
    EndAllCalls();

    // With a call ringing, the forward key sends that call on to 300 instead of switching
    // forwarding.
    Ring(78);
    Click(3);
    EXPECT_THAT(Target(SIP_REQ_FORWARD), HasSubstr("300"));
    EndAllCalls();

    Click(4);
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "9");
    EndAllCalls();
    Click(5);
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
}

TEST_F(FeatureKeys, TheRetrieveParkKeyFetchesTheCallOfAFocusedParkNoticeAndElseItsOwnCode)
{
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "1100");
    Start({{DT_RETRIEVE_PARK, "", 0}, {DT_RETRIEVE_PARK, "701", 0}});
    std::vector<std::string> vecRetrieved;
    Spy::Replace("callPark_RetrieveCallPark", [&](const chString& strExtension, int nAccountId) {
        vecRetrieved.push_back(strExtension.str() + " " + std::to_string(nAccountId));
    });

    // A focused notice of a parked call makes the key fetch that call, under the account's
    // register name 1100, since the key has no code of its own. Without the notice the same key
    // opens the screen for entering a code.
    KvaMsgHandler_NotifyAppPayload(true, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"300", "Alice"}));
    ASSERT_EQ(FocusedState(), SESSION_PARK_NOTIFY);
    EXPECT_TRUE(Click(0));
    EXPECT_THAT(vecRetrieved, ElementsAre("1100 0"));
    EXPECT_EQ(SessionCount(), 0) << "the notice has ended and no entry screen opened";

    EXPECT_TRUE(Click(0));
    EXPECT_EQ(FocusedState(), SESSION_RETRIEVE_PARK);
    EndAllCalls();
    // A key with a code needs no entry screen and fetches 701 directly.
    EXPECT_TRUE(Click(1));
    EXPECT_THAT(vecRetrieved, ElementsAre("1100 0", "701 0"));
}

TEST_F(FeatureKeys, ARetrieveParkKeyOfAnotherLineRetrievesOnThatLine)
{
    AddAccount(1, "101", PBX);
    Start({{DT_RETRIEVE_PARK, "702", 1}, {DT_RETRIEVE_PARK, "", 1}});
    std::vector<std::string> vecRetrieved;
    Spy::Replace("callPark_RetrieveCallPark", [&](const chString& strExtension, int nAccountId) {
        vecRetrieved.push_back(strExtension.str() + " " + std::to_string(nAccountId));
    });

    EXPECT_TRUE(Click(0));
    EXPECT_THAT(vecRetrieved, ElementsAre("702 1"));
    EXPECT_TRUE(Click(1));
    ASSERT_EQ(FocusedState(), SESSION_RETRIEVE_PARK);
    EXPECT_EQ(Sessions().GetFocusedSession()->GetCallInfoAsSub()->GetAccountID(), 1);
}

TEST_F(FeatureKeys, APagingKeyNeedsAMulticastAddressAndPagesOneGroupAtATime)
{
    Start({{DT_PAGING, "192.168.1.1:10008"}, {DT_PAGING, "224.5.6.20:10008"}, {DT_PAGING, "224.5.6.21:10008"}});
    EXPECT_FALSE(Click(0));
    EXPECT_TRUE(Click(1));
    EXPECT_FALSE(Click(2));
    EXPECT_EQ(SessionCount(), 1);
}

TEST_F(FeatureKeys, TheDtmfKeySendsItsDigitsUntilTheCallChanges)
{
    Start({{DT_DTMF, "12x#"}});
    EXPECT_FALSE(Click(0));
    TalkWith(77);

    Spy::Clear();
    dsskey_OnDssKeyClick(LineKey(0));
    // Digits leave 180 ms apart, at 180, 360 and 540 ms. At 539 ms two have gone.
    Advance(3 * 180 - 1);
    EXPECT_THAT(Spy::Calls("inputHook"), SizeIs(2));
    Advance(1000);
    // 49, 50 and 35 are the character codes of 1, 2 and #; the x is no DTMF digit and is left out.
    EXPECT_THAT(Spy::Calls("inputHook"), ElementsAre("inputHook_SendKey(49, true)", "inputHook_SendKey(50, true)",
                                                     "inputHook_SendKey(35, true)"));

    Spy::Clear();
    Click(0);
    Advance(180);
    // The call is put on hold after the first digit, and the digits still to come must be dropped
    // with it.
    Act(TALK_ACTION_HOLD);
    Advance(1000);
    EXPECT_THAT(Spy::Calls("inputHook"), ElementsAre("inputHook_SendKey(49, true)"));
}

TEST_F(FeatureKeys, TheUrlKeyShowsTheAnswerForFiveSeconds)
{
    // This answer contains the letters OK and must still be read as a refusal.
    m_server.Serve("/no", "NOK");
    m_server.Serve("/yes", "OK");
    m_server.Serve("/what", "maybe");
    Start({{DT_URL, m_server.Url("/no"), 0, "Door"},
           {DT_URL, m_server.Url("/yes").substr(sizeof "http://" - 1)},
           {DT_URL, m_server.Url("/what")}});

    for (const int nKey : {0, 1, 2})
        ClickAndWait(nKey);
    EXPECT_EQ(Shown(0).strLabel, "Net unavailable");
    EXPECT_THAT(Spy::Calls("dsskeyUI_TurnOnLight"), Contains("dsskeyUI_TurnOnLight(0, 0, 2, 2, -1)"));
    EXPECT_EQ(Shown(1).strLabel, "Net available");
    EXPECT_EQ(Shown(2).strLabel, "Net unknow");

    // An answer that is neither yes nor no makes the light change between green and red every 300
    // ms.
    Advance(300);
    EXPECT_EQ(Light(2), DL_GREEN_FLASH);
    Advance(300);
    EXPECT_EQ(Light(2), DL_RED_FLASH);
    // 300 + 300 + 4399 is 4999 ms, so the answer is still shown and a press is refused. One
    // millisecond later the label is back, while the lights have gone out after a further second.
    Advance(4399);
    EXPECT_FALSE(dsskey_OnDssKeyClick(LineKey(0)));
    Advance(1);
    EXPECT_EQ(Shown(0).strLabel, "Door");
    Advance(1000);
    EXPECT_EQ(Light(0), DL_OFF);
    EXPECT_EQ(Light(2), DL_OFF);
}

TEST_F(FeatureKeys, TheUrlKeyShowsAFailureAtOnceWhenTooMuchBackgroundWorkWaits)
{
    m_server.Serve("/*", "OK");
    Start({{DT_URL, m_server.Url("/key")}});
    // With the server holding back, the downloads started below cannot finish, so the waiting line
    // stays full until the release.
    m_server.Hold();
    std::vector<NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>> vecWaiting;
    for (int i = 0; i < NS_TA::BACKGROUND_MOST_WAITING; ++i)
    {
        // Adopt takes over the reference that came with the new action, and the list keeps the
        // actions alive until the test ends.
        vecWaiting.push_back(NS_TA::chReferObjectT<NS_TA::CNetworkFileAction>::Adopt(
            TaskAction_CreateNetworkFileAction("/tmp/report", m_server.Url("/report").c_str())));
        vecWaiting.back()->SetSync(false);
        vecWaiting.back()->SetBackground(true);
        ASSERT_TRUE(TaskAction_ExecAction(vecWaiting.back().data()));
    }

    EXPECT_TRUE(Click(0));
    EXPECT_EQ(Shown(0).strLabel, "Net unknow");
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    // The last request is still one of the reports: the key's own download was refused and never
    // reached the server.
    EXPECT_EQ(m_server.LastRequest().strPath, "/report");
}

TEST_F(FeatureKeys, AReloadDropsTheTimersAndTheRequestsOfItsKeys)
{
    Set(cfg::EnableACDAutoAvailable, 1);
    Set(cfg::ACDAutoAvailableTime, 1);
    m_server.Serve("/*", "maybe");
    Start({{DT_DTMF, "123"}, {DT_URL, m_server.Url("/a")}, {DT_URL, m_server.Url("/b")}, {DT_ACD}});
    TalkWith(77);

    // All timers that run in the next ten seconds of a call, with the keys at rest.
    std::set<uintptr_t> setTimers;
    // The timers seen here belong to the phone itself. The exchange below keeps them for
    // comparison and empties the set, so later entries can be checked against them.
    const CMsgSubscription watch(TM_TIMER, [&](msgObject& msg) { setTimers.insert(msg.wParam); });
    Advance(10'000);
    const std::set<uintptr_t> setUsual = std::exchange(setTimers, {});

    // Key 1 gets its answer first, so the timers that show it are running. With the server held,
    // key 2's download is then still open, and the DTMF digits and the agent timer are under way
    // when the reload comes.
    ClickAndWait(1);
    m_server.Hold();
    dsskey_OnDssKeyClick(LineKey(0));
    dsskey_OnDssKeyClick(LineKey(2));
    Post(ACD_NOTIFY_STATUS_CHANGED, 0, ACD_STATUS_UNAVAILABLE);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 2; }));

    // The new key 2 is again a URL key, so a late answer to the old one could be mistaken for its
    // own and change its label.
    Reload({{}, {}, {DT_URL, "other"}, {}});
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    Advance(10'000);
    EXPECT_THAT(setTimers, IsSubsetOf(setUsual));
    EXPECT_NE(Shown(2).strLabel, "Net unknow");
}

TEST_F(FeatureKeys, TheUrlRecordKeyKeepsItsSchemeAndWorksAgainAfterAFailedStart)
{
    Start({{DT_URL_RECORD, "https://recorder.example/go"}});
    TalkWith(77);
    std::vector<std::string> vecUrls;
    // Returning false makes the start of the download fail. The second press must send a request
    // again, which it would not if the call were still marked as waiting for an answer.
    Spy::Replace("TaskAction_ExecAction", [&](NS_TA::CTaskAction* pAction) {
        if (const auto* pRequest = dynamic_cast<NS_TA::CNetworkFileAction*>(pAction))
            vecUrls.push_back(pRequest->GetFilePathRemote());
        return false;
    });

    Click(0);
    Click(0);
    EXPECT_THAT(vecUrls, AllOf(SizeIs(2), Each(StartsWith("https://recorder.example/go"))));
    // The list goes before the phone does.
    Spy::Replace("TaskAction_ExecAction", [](NS_TA::CTaskAction*) { return false; });
}

TEST_F(FeatureKeys, TheUrlRecordAnswerToAnEndedCallNeverReachesANewCallGivenItsId)
{
    struct Case
    {
        const char* pszName;
        bool bGoneBefore; ///< the ended call's record is deleted before the new call's is made, and gives it its place
    };
    static constexpr Case CASES[] = {
        {"the ended call's screen closes for the new call", false},
        {"the new record is where the ended one was", true},
    };
    // The ended call asks one recorder and the new call another, so that their answers can be let through in turn.
    HttpServer later;
    const HttpReply started("<IPPhoneText><Text>The recording was successfully started</Text></IPPhoneText>");
    m_server.Serve("/go", started);
    later.Serve("/go", started);
    Set(cfg::BusytoneDelay, FINISHED_SCREEN_SECONDS);
    Start({{DT_URL_RECORD, m_server.Url("/go")}, {DT_URL_RECORD, later.Url("/go")}});
    for (const Case& test : CASES)
    {
        SCOPED_TRACE(test.pszName);
        m_server.Hold();
        later.Hold();
        TalkWith(77);
        Click(0);
        ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));
        // After the record is deleted this pointer serves for comparing addresses and is not
        // followed.
        const CCallInfo* pEnded = CallOf(77);
        std::optional<BlockHandOver> handOver;
        RemoteHangUp(77);
        if (test.bGoneBefore)
        {
            // This must be in place before the record is deleted, so that the freed block goes to
            // the next record of the same size.
            handOver.emplace(pEnded, sizeof(CCallInfo));
            CloseFinishedScreens();
        }

        TalkWith(77, "300");
        if (test.bGoneBefore)
        {
            // If the new record were elsewhere, the case would not show that an answer is told
            // apart by more than the address and the id.
            ASSERT_EQ(CallOf(77), pEnded);
        }
        Click(1);
        ASSERT_TRUE(WaitUntil([&] { return later.Requests().size() == 1; }));
        // An answer that is dropped changes nothing on the phone, so the destruction of its action
        // is the sign that it was handled. Checking earlier would pass before the answer had
        // arrived.
        const auto answered = [] { return Spy::Calls("TaskAction_DestroyNetworkFileAction").size(); };
        const size_t uBefore = answered();
        m_server.Release();
        ASSERT_TRUE(WaitUntil([&] { return answered() == uBefore + 1; }));
        // The answer said that recording had started, but it was meant for the ended call. The new
        // call has the same id 77 and must not take it over.
        EXPECT_FALSE(CallOf(77)->m_bURLRecording);
        EXPECT_EQ(Light(0), DL_OFF);
        EXPECT_EQ(Light(1), DL_OFF);

        // The new call still waits for its own answer, and takes it.
        later.Release();
        ASSERT_TRUE(WaitForWorkers());
        EXPECT_TRUE(CallOf(77)->m_bURLRecording);
        EXPECT_EQ(Light(1), DL_GREEN_FLASH);

        EndAllCalls();
        // The waits at the top of the loop expect exactly one request on each server.
        m_server.ClearRequests();
        later.ClearRequests();
    }
}

TEST_F(FeatureKeys, TwoUrlRecordAnswersSavedBeforeEitherIsReadEachReachTheirOwnCall)
{
    HttpServer later;
    const auto pRequests = StartHeldUrlRecordKeys(later);
    TalkWith(77);
    Click(0);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));
    RemoteHangUp(77);
    TalkWith(77, "300");
    Click(1);
    ASSERT_TRUE(WaitUntil([&] { return later.Requests().size() == 1; }));

    // The ended call's answer says started and the new call's says cannot start. Matched by the id
    // 77 alone, or saved to one shared file, they could be mixed up; the new call must end with
    // its own failure. Neither answer may leave its file behind.
    ASSERT_NO_FATAL_FAILURE(SaveBothAnswersLastFirst(later, *pRequests));
    EXPECT_FALSE(CallOf(77)->m_bURLRecording);
    EXPECT_EQ(CallOf(77)->m_iURLRecordResult, URL_RECORD_CANNOT_START);
    EXPECT_EQ(Light(1), DL_OFF);
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "XmlURLRecordFile*"), IsEmpty());
}

TEST_F(FeatureKeys, TwoLiveCallsWhoseUrlRecordAnswersAreBothSavedBeforeEitherIsReadEachGetTheirOwn)
{
    HttpServer later;
    const auto pRequests = StartHeldUrlRecordKeys(later);
    TalkWith(77);
    Click(0);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));
    TalkWith(78, "300");
    Click(1);
    ASSERT_TRUE(WaitUntil([&] { return later.Requests().size() == 1; }));

    // Both calls are alive, and the answer for 78 is saved before the one for 77. The held call 77
    // must still be marked as recording and the focused 78 as failed.
    ASSERT_NO_FATAL_FAILURE(SaveBothAnswersLastFirst(later, *pRequests));
    EXPECT_TRUE(CallOf(77)->m_bURLRecording);
    EXPECT_FALSE(CallOf(78)->m_bURLRecording);
    EXPECT_EQ(CallOf(78)->m_iURLRecordResult, URL_RECORD_CANNOT_START);
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "XmlURLRecordFile*"), IsEmpty());
}

TEST_F(FeatureKeys, TheUrlRecordAnswerReachesItsCallWhileAnotherEndsAndLeavesItsIdBehind)
{
    m_server.Serve("/go", "<IPPhoneText><Text>The recording was successfully started</Text></IPPhoneText>");
    Set(cfg::BusytoneDelay, FINISHED_SCREEN_SECONDS);
    Start({{DT_URL_RECORD, m_server.Url("/go")}});
    TalkWith(77);
    TalkWith(78, "300");
    const CCallInfo* pAsker = CallOf(78);
    m_server.Hold();
    // The press asks for call 78, which is the focused one.
    Click(0);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 1; }));

    // The held call ends, and shows that it has while the stack gives its id to the call that asked.
    RemoteHangUp(77);
    ASSERT_EQ(StateOf(77), SESSION_FINISHED);
    // Now two records carry the id 77: the finished call and the one that asked. A search by id
    // could find the finished one first, so the answer has to follow the record itself.
    Post(PHONE_MSG_CALL_REPLACED, 78, 77, AsExtra(Caller("301")));
    ASSERT_EQ(pAsker->m_iCallID, 77);
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    ASSERT_TRUE(pAsker->m_bURLRecording);

    // The ended call's record goes while the next answer is on its way.
    m_server.Serve("/go", "<IPPhoneText><Text>The recording was successfully stopped</Text></IPPhoneText>");
    m_server.Hold();
    Click(0);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests().size() == 2; }));
    // The finished call's record is deleted while the request is open. This must not cancel the
    // request, which belongs to the other record although both had the same id.
    CloseFinishedScreens();
    ASSERT_EQ(SessionCount(), 1);
    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_FALSE(pAsker->m_bURLRecording);
}

TEST_F(FeatureKeys, UrlRecordAnswersSavedButNotYetReadLeaveNoFileOnceThePhoneHasEnded)
{
    m_server.Serve("/go", "<IPPhoneText><Text>The recording was successfully started</Text></IPPhoneText>");
    Start({});
    TalkWith(77);
    TalkWith(78, "300");
    // The phone's own receiver goes at the program's exit, after the phone has stopped its workers; this one goes as
    // the test says.
    auto pReceiver = std::make_unique<CHelperURLRecord>();
    // A request is set up by hand as the phone would do it: a reply file of its own, this receiver
    // as callback, and the link to the call before it starts. The result is true when the answer
    // is on disk and its notification still unread.
    const auto saveAnswerFor = [&](const CCallInfo& call) {
        NS_TA::CNetworkFileAction* pRequest =
            TaskAction_CreateNetworkFileAction(pReceiver->NewReplyFile().c_str(), m_server.Url("/go").c_str());
        pRequest->SetSync(false);
        pRequest->SetRead(true);
        pRequest->SetCallback(pReceiver.get());
        pReceiver->SetRecordCallID(pRequest, call);
        return TaskAction_ExecAction(pRequest) && HasRun(*pRequest) && DeviceFiles::Exists(pRequest->GetFilePath());
    };
    ASSERT_TRUE(saveAnswerFor(*CallOf(77)));
    // The other call's record is deleted before its answer is read.
    ASSERT_TRUE(saveAnswerFor(*CallOf(78)));
    pReceiver->Forget(*CallOf(78));

    // The phone stops first, so no worker can call the receiver while it is being destroyed. With
    // the messages never read, the two files must go at one of these steps.
    StopPhone();
    pReceiver.reset();
    EXPECT_THAT(DeviceFiles::List("/tmp", DeviceFiles::Kind::Files, "XmlURLRecordFile*"), IsEmpty());
}

TEST_F(FeatureKeys, AgentKeysShowTheStateAndEndABreakByThemselves)
{
    Set(cfg::EnableACDAutoAvailable, 1);
    Set(cfg::ACDAutoAvailableTime, 30);
    Start({{DT_ACD}, {DT_ACD}, {DT_HOTELING}});

    // The values are posted in turn to the same keys, and each must replace the light of the one
    // before.
    const std::pair<int, int> lights[] = {{1, DL_GREEN}, {3, DL_RED}, {7, DL_RED}, {0, DL_OFF}};
    for (const auto& [nStatus, nLight] : lights)
    {
        Post(ACD_NOTIFY_STATUS_CHANGED, 0, nStatus);
        EXPECT_EQ(Light(0), nLight) << nStatus;
    }
    Post(HOTELING_NOTIFY_STATUS_CHANGED, 0, 1);
    EXPECT_EQ(Light(2), DL_GREEN);

    // This update is for key 1 alone: it begins to flash, while key 0 goes dark.
    Post(PHONE_MSG_ACD_STATUS_UPDATE, 1, ACD_STATUS_UNAVAILABLE);
    EXPECT_EQ(Light(0), DL_OFF);
    EXPECT_EQ(Light(1), DL_GREEN_FLASH);
    Advance(30'000);
    EXPECT_THAT(Spy::Calls("ACD_Req"), IsEmpty());
    // Nothing is asked of the server in the first 30 seconds of the break; one request, and no
    // more, follows in the next 40.
    Advance(40'000);
    EXPECT_THAT(Spy::Calls("ACD_Req"), ElementsAre("ACD_ReqChangeACDStatus(1)"));
}

TEST_F(FeatureKeys, TheMeetMeKeyCallsTheBridgeAndKeysInTheRoomOnceItAnswers)
{
    Set(cfg::BSFTActive, 1);
    Start({{DT_MEET_ME, "800", 0, "", "4711#"}});
    ASSERT_TRUE(Click(0));
    EXPECT_EQ(Target(), "sip:800@pbx.example");

    // The phone chose the id of the call itself, so it is read from the request it sent.
    Establish(Sip().Last(SIP_REQ_INVITE).SignedWParam());
    Advance(3000);
    // One tone for each character of 4711#, sent after the bridge has answered.
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF), 5u);
}

TEST_F(FeatureKeys, CallCenterRequestsNameTheFocusedCallAndWaitWhileOneRings)
{
    Set(cfg::BSFTActive, 1);
    Start({{DT_ACD_TRACE}, {DT_DISPOSITION_CODE, "5"}, {DT_EMERGENCY_ESCALATION, "900"}});
    for (const char* pszName :
         {"CallCenter_IsTraceOn", "CallCenter_IsDispCodeOn", "CallCenter_IsEmergencyEscalationOn"})
        Spy::Replace(pszName, [] { return true; });
    const auto requestsOfAllKeys = [this] {
        Spy::Clear();
        for (const int nKey : {0, 1, 2})
            Click(nKey);
        std::vector<std::string> vecCalls = Spy::Calls("CallCenter_");
        // The questions whether a feature is on share the prefix of the requests and are left out
        // of the comparison.
        std::erase_if(vecCalls, [](const std::string& strCall) { return strCall.starts_with("CallCenter_Is"); });
        return vecCalls;
    };

    // Without a call, trace and disposition code name the call as -1, while the escalation sends
    // nothing. While a call rings all three are silent, and once it is answered they name 77.
    EXPECT_THAT(requestsOfAllKeys(),
                ElementsAre("CallCenter_OriginatedTrace(-1)", "CallCenter_SendDispCode(\"5\", -1)"));
    Ring(77);
    EXPECT_THAT(requestsOfAllKeys(), IsEmpty());
    Act(TALK_ACTION_ANSWER);
    Establish(77);
    EXPECT_THAT(requestsOfAllKeys(), ElementsAre("CallCenter_OriginatedTrace(77)", "CallCenter_SendDispCode(\"5\", 77)",
                                                 "CallCenter_EmergencyEscalation(\"900\", 77)"));
}
