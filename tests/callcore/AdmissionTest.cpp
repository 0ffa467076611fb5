/*
 * Checks how the phone decides on an incoming call and what it leaves behind: sessions, call log
 * entries, action URLs, notifications and forward requests. Ring offers a call under a call id and
 * returns the decision, where 1 means admitted; sessions have ids of their own, which start at 1.
 * A table of cases covers the order in which the blacklist, forwarding, do-not-disturb and
 * intercom rules apply, each case on its own phone. The other tests follow calls through focus,
 * conferences, hanging up and park notices.
 */
#include "CallFixture.h"

#include <holdbay/CallParkApi.h>

namespace
{

using AdmissionTest = CallFixture;

TEST_F(AdmissionTest, AnAbandonedCallRingsAndIsLoggedAsMissed)
{
    // The caller's name arrives in quotes, while the log entry checked below holds it without
    // them.
    EXPECT_EQ(Ring(77, Caller("200", "\"Ada\"")), 1);
    EXPECT_EQ(ShownDialog(), DLG_RINGING);
    EXPECT_EQ(ScreenUpdates().back().iSessionID, 1);
    EXPECT_THAT(Notifications().Last(TALK_NOTIFY_RINGING), IsMessage(TALK_NOTIFY_RINGING, 1));
    // The work status is 0 from the moment the call rings and returns to 1 once it has gone.
    EXPECT_EQ(Send(PHONE_MSG_GET_WORK_STATUS), 0);

    RemoteHangUp(77);
    Advance(3000);
    ASSERT_THAT(CallLog(), SizeIs(1));
    EXPECT_EQ(CallLog()[0].eType, CALL_TYPE_MISSED);
    EXPECT_EQ(CallLog()[0].strRemoteName, "Ada");
    EXPECT_EQ(CallLog()[0].strLocalUser, "100");
    EXPECT_EQ(configParser_GetConfigString(cfg::CallReturnNumber), "200");
    EXPECT_EQ(Send(PHONE_MSG_GET_WORK_STATUS), 1);

    talkLogic_CallReturn();
    EXPECT_EQ(Sip().Last(SIP_REQ_INVITE).ExtraText(), "sip:200@pbx.example");
    EXPECT_EQ(talkLogic_GetFocusedSessionID(), 1) << "ids start again on an idle phone";
}

TEST_F(AdmissionTest, MalformedRequestsAndUnknownAccountsAreRefused)
{
    // Refused before any session exists: a request without data and one of 299 bytes get -1, while
    // a well-formed one for account 42, which does not exist, gets 404.
    EXPECT_EQ(Send(PHONE_MSG_CALL_INCOME, 77, 0), -1);
    EXPECT_EQ(Send(PHONE_MSG_CALL_INCOME, 77, 0, std::string(299, 'x')), -1);
    EXPECT_EQ(Ring(77, "200", 42), 404);
    EXPECT_EQ(SessionCount(), 0);

    // The size is right but every byte is '5', so no text ends by itself. The number must be cut
    // to 99 characters and not run on into the next field.
    EXPECT_EQ(Send(PHONE_MSG_CALL_INCOME, 77, 0, std::string(sizeof(sipua_ext_user_info_t), '5')), 1);
    EXPECT_EQ(CallOf(77)->m_tRemoteInfo.strNumber, std::string(99, '5')) << "no field had a terminator";
}

struct AdmissionCase
{
    const char* pszName;
    std::vector<const char*> vecSwitchedOn;
    std::vector<const char*> vecSwitchedOff;
    std::string strCaller; ///< "666" is on the blacklist, "112" may ring through DND, "700" calls as an intercom
    // 1 admits the call; other values are the refusal, or 0 when the call is forwarded on the busy
    // rule.
    int iReply;
    // CALL_TYPE_UNKNOWN stands for no log entry at all.
    CALL_TYPE eLogged;
    std::string strForwardedTo;
};

// Where two rules apply, the reply shows which came first: a blacklisted caller under DND gets 486
// and no log entry, not 480 and a missed call. In BarredForwardTarget the target "00301" begins
// with the international prefix "00", so with that switch off the call falls back to the plain DND
// refusal.
const AdmissionCase ADMISSION_CASES[] = {
    {"BlacklistBeforeDnd", {cfg::DndStatus}, {}, "666", 486, CALL_TYPE_UNKNOWN, ""},
    {"AlwaysForwardBeforeDnd", {cfg::AlwaysForwardSwitch, cfg::DndStatus}, {}, "200", 302, CALL_TYPE_FORWARDED, "300"},
    {"Dnd", {cfg::DndStatus}, {}, "200", 480, CALL_TYPE_MISSED, ""},
    {"DndWithBusyForward", {cfg::DndStatus, cfg::BusyForwardSwitch}, {}, "200", 0, CALL_TYPE_FORWARDED, "00301"},
    {"BarredForwardTarget",
     {cfg::DndStatus, cfg::BusyForwardSwitch},
     {cfg::ForwardInternationalEnable},
     "200",
     480,
     CALL_TYPE_MISSED,
     ""},
    {"EmergencyThroughDnd", {cfg::DndStatus, cfg::DNDEmergencySwitch}, {}, "112", 1, CALL_TYPE_UNKNOWN, ""},
    {"IntercomNotAllowed", {}, {cfg::IntercomAllowance}, "700", 486, CALL_TYPE_UNKNOWN, ""},
    {"DndBeforeIntercom", {cfg::DndStatus}, {cfg::IntercomAllowance}, "700", 480, CALL_TYPE_MISSED, ""},
    {"CallWaitingOffOnAnIdlePhone", {}, {cfg::CallWaitingSwitch}, "200", 1, CALL_TYPE_UNKNOWN, ""},
};

class AdmissionRulesTest : public CallFixture, public WithParamInterface<AdmissionCase>
{
    // The shared settings come first and the switches of the case last, so that a case can turn
    // off ForwardInternationalEnable, which is set to 1 here for the others.
    void Configure() override
    {
        configParser_SetConfigString(cfg::AlwaysForwardTarget, "300");
        configParser_SetConfigString(cfg::BusyForwardTarget, "00301");
        configParser_SetConfigString(cfg::ForwardInternationalNumber, "00");
        configParser_SetConfigInt(cfg::ForwardInternationalEnable, 1);
        configParser_SetConfigString(cfg::DNDEmergencyNumberList, "112");
        for (const char* pszKey : GetParam().vecSwitchedOn)
            configParser_SetConfigInt(pszKey, 1);
        for (const char* pszKey : GetParam().vecSwitchedOff)
            configParser_SetConfigInt(pszKey, 0);
    }
};

TEST_P(AdmissionRulesTest, Decide)
{
    const AdmissionCase& test = GetParam();
    Spy::Replace("Directory_IsBlackContact", [](const char* pszNumber) { return std::string(pszNumber) == "666"; });
    sipua_ext_user_info_t caller = Caller(test.strCaller);
    // A '0' in answer_mode is what makes the call an intercom; for other callers the field is left
    // empty.
    caller.answer_mode[0] = test.strCaller == "700" ? '0' : '\0';

    EXPECT_EQ(Ring(77, caller), test.iReply);
    EXPECT_EQ(SessionCount(), test.iReply == 1 ? 1 : 0);
    EXPECT_EQ(Sip().Count(SIP_REQ_FORWARD), test.strForwardedTo.empty() ? 0u : 1u);
    ASSERT_EQ(CallLog().size(), test.eLogged == CALL_TYPE_UNKNOWN ? 0u : 1u);
    if (test.eLogged == CALL_TYPE_UNKNOWN)
        return;

    EXPECT_EQ(CallLog()[0].eType, test.eLogged);
    EXPECT_EQ(CallLog()[0].strForwardNumber, test.strForwardedTo);
    // A missed call also triggers an action URL and ends here, since the checks below concern the
    // forward request.
    if (test.eLogged == CALL_TYPE_MISSED)
    {
        EXPECT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_MISSED_CALL));
        return;
    }
    EXPECT_THAT(Sip().Last(SIP_REQ_FORWARD), IsMessage(SIP_REQ_FORWARD, 77, 0));
    EXPECT_EQ(Sip().Last(SIP_REQ_FORWARD).ExtraText(), test.strForwardedTo);
}

// Each case's name becomes part of the test's name, so names must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, AdmissionRulesTest, ValuesIn(ADMISSION_CASES),
                         [](const auto& test) { return test.param.pszName; });

TEST_F(AdmissionTest, ARefusedCallIsReportedEvenWhenTheAccountKeepsNoMissedCalls)
{
    configParser_SetAccountInt(cfg::AccountMissCallLog, 0, 0);
    configParser_SetConfigInt(cfg::CallWaitingSwitch, 0);
    // Call waiting is off, which refuses a second call but not the first, so a call has to be in
    // progress. Forget then clears its traces, leaving those of the refusal.
    TalkWith(77);
    Forget();

    EXPECT_EQ(Ring(78, Caller("201", "Bo")), 486);
    EXPECT_THAT(CallLog(), IsEmpty());
    ASSERT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_MISSED_CALL));
    const ActionUrlData& data = ActionUrls()[0].data;
    EXPECT_THAT((std::vector{data.strLocal, data.strRemote, data.strDisplayRemote, data.strCallID}),
                ElementsAre("sip:100@pbx.example", "sip:201@pbx.example", "Bo", "78"));
}

TEST_F(AdmissionTest, ANewCallTakesTheFocusOnlyFromCallsOnHold)
{
    TalkWith(77);
    Ring(78);
    // The call in progress keeps the focus while another rings; after it is put on hold, the next
    // caller takes the focus.
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());

    RemoteHangUp(78);
    Act(TALK_ACTION_HOLD);
    Ring(79);
    EXPECT_TRUE(SessionOf(79)->IsFocusedSession());
}

TEST_F(AdmissionTest, TheSeventhPartyIsRefusedAndAConferenceCountsAsTwo)
{
    StartConference();
    // The conference counts as two parties, so four more calls make six and a seventh is refused,
    // whether it comes in or goes out.
    for (int iCallID = 80; iCallID < 84; ++iCallID)
        EXPECT_EQ(Ring(iCallID), 1);

    EXPECT_EQ(Ring(84), 486);
    EXPECT_FALSE(talkLogic_CallOut("300"));
    // The conference is one entry in the list, which makes five with the four ringing calls. From
    // index 3 two entries remain, and index 5 lies past the end.
    EXPECT_EQ(Sessions().GetSessionListSize(true), 5);
    EXPECT_THAT(Sessions().GetSessionData(3, -1), SizeIs(2));
    EXPECT_THAT(Sessions().GetSessionData(5, 1), IsEmpty());
}

TEST_F(AdmissionTest, ThePhoneIsBusyOnlyOnceACallIsAnswered)
{
    Ring(77);
    EXPECT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_INCOMING_CALL));
    EXPECT_EQ(Notifications().Count(TALK_NOTIFY_IN_CALL), 0u);

    Act(TALK_ACTION_ANSWER);
    Establish(77);
    // 65,000 ms of talk must be logged as a duration of 65 seconds.
    Advance(65'000);
    Post(PHONE_MSG_END_FOCUSED_CALL);
    // The change to busy is reported once, after the answer; ringing alone had triggered just the
    // incoming-call event. The change back to idle comes last, after the call's end.
    EXPECT_THAT(ActionUrlEvents(), AllOf(Contains(ACTION_URL_IDLE_TO_BUSY).Times(1), Contains(ACTION_URL_TERMINATED)));
    EXPECT_EQ(ActionUrlEvents().back(), ACTION_URL_BUSY_TO_IDLE);
    EXPECT_THAT(Notifications().Of(TALK_NOTIFY_IN_CALL),
                ElementsAre(IsMessage(TALK_NOTIFY_IN_CALL, 1), IsMessage(TALK_NOTIFY_IN_CALL, 0)));
    EXPECT_THAT(CallLog(), ElementsAre(Field(&CallLogAddItemData::iDuration, 65)));
}

TEST_F(AdmissionTest, EachParkNoticeKeepsItsOwnTextsAndLeavesCallReturnAlone)
{
    configParser_SetConfigString(cfg::CallReturnNumber, "200");
    // Both notices are queued before Pump handles either, so texts kept in a shared buffer would
    // make the two sessions show the same number.
    for (const char* pszNumber : {"501", "502"})
        KvaMsgHandler_NotifyAppPayload(false, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{pszNumber, ""}));
    Pump();
    ASSERT_EQ(SessionCount(), 2);
    EXPECT_EQ(FocusedData<DataParkNotify>().strNumber.str(), "501");

    // Each release removes the notice in focus: first 501, which brings 502 forward, then 502.
    Post(CALLPARK_MSG_PARKED, 0, 0);
    EXPECT_EQ(FocusedData<DataParkNotify>().strNumber.str(), "502");
    Post(CALLPARK_MSG_PARKED, 0, 0);
    // Sixteen bytes of plain text are not a valid park notice and must not open a session.
    Post(CALLPARK_MSG_PARKED, 0, 1, std::string(16, 'x'));
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_EQ(configParser_GetConfigString(cfg::CallReturnNumber), "200");
}

} // namespace
