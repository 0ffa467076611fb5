/*
 * Follows incoming calls from the first ring to their end: answered, refused, missed, forwarded or
 * waiting behind another call. Events from the far end and actions of the user go in through the
 * fixture, and the tests read the session state, the messages to the SIP and voice services, and
 * the call log. Time moves only by Advance and similar steps, so limits are checked to the
 * millisecond.
 */
#include "RoutineFixture.h"

#include <callcore/RingingRoutine.h>
#include <diversion/Forward.h>
#include <misc/CharField.h>

using Ringing = RoutineFixture;

TEST_F(Ringing, AnIncomingCallRingsTalksFinishesAndIsLogged)
{
    Ring(77);
    EXPECT_EQ(StateOf(77), SESSION_RINGING);
    EXPECT_THAT(Vpm().Last(VPM_MSG_RING), IsMessage(VPM_MSG_RING, 1, 1));

    Act(TALK_ACTION_ANSWER);
    // The call is not yet established, so the second press finds it still ringing; it must not
    // send a second accept.
    Act(TALK_ACTION_ANSWER);
    EXPECT_THAT(Vpm().Last(VPM_MSG_RING), IsMessage(VPM_MSG_RING, 0, 0));
    EXPECT_THAT(Sip().Of(SIP_REQ_ACCEPT), ElementsAre(IsMessage(SIP_REQ_ACCEPT, 77, 0)));

    Establish(77);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 77, 1));
    EXPECT_EQ(StateOf(77), SESSION_TALKING);

    Advance(65000 - 50);
    RemoteHangUp(77);
    EXPECT_EQ(FocusedData<DataCallFinished>().strText, "00:01:05");
    // The finished screen stays for 3000 ms: it is still there after 2999 and gone one millisecond
    // later.
    Advance(2999);
    EXPECT_EQ(StateOf(77), SESSION_FINISHED);
    Advance(1);
    EXPECT_EQ(SessionCount(), 0);
    ASSERT_THAT(CallLog(), SizeIs(1));
    EXPECT_EQ(CallLog()[0].eType, CALL_TYPE_RECEIVED);
    EXPECT_EQ(CallLog()[0].iDuration, 65);
}

TEST_F(Ringing, AnAcceptedCallTalksEvenWithoutConfirmationAndIsNoLongerRefused)
{
    Set(cfg::AutoRefuseTime, 1);
    Ring(77);
    Advance(900);
    Act(TALK_ACTION_ANSWER);
    // Nothing confirms the accepted call, so time alone moves it to talking, 500 ms after the
    // answer. By then the call is 1400 ms old, and the refusal that AutoRefuseTime asks for has
    // not gone out.
    Advance(499);
    EXPECT_EQ(StateOf(77), SESSION_RINGING);
    Advance(1);
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
    EXPECT_EQ(Sip().Count(SIP_REQ_REFUSE), 0u);
}

TEST_F(Ringing, TheLogTellsRefusedMissedAndUnansweredCallsApart)
{
    Ring(77);
    Act(TALK_ACTION_REFUSE);
    // One refusal by the user sends two requests, both with code 486.
    EXPECT_THAT(Sip().Of(SIP_REQ_REFUSE), AllOf(SizeIs(2), Each(IsMessage(SIP_REQ_REFUSE, 77, 486))));

    Ring(78);
    RemoteHangUp(78);
    Ring(79);
    Post(PHONE_MSG_CALL_FINISHED, 79, -1);
    Ring(80);
    EXPECT_TRUE(IsSentAfter(120001, SIP_REQ_REFUSE));

    EXPECT_EQ(SessionCount(), 0);
    // Four calls end in four ways but leave two entries, so the way a call ends decides whether it
    // is logged at all, not just its type.
    EXPECT_THAT(CallLog(), ElementsAre(Field(&CallLogAddItemData::eType, CALL_TYPE_RECEIVED),
                                       Field(&CallLogAddItemData::eType, CALL_TYPE_MISSED)));
}

TEST_F(Ringing, ASecondCallBeepsInsteadOfRingingUntilItsCallerGivesUp)
{
    TalkWith(77);
    // Clears the records of the first call, so that an empty ringing file means that no ring
    // message came for the second.
    Forget();
    Ring(78, "201");
    EXPECT_THAT(Spy::Calls("voice_PlayToneInTalk"), ElementsAre("voice_PlayToneInTalk(4, 0, 0)"));
    EXPECT_EQ(RingingFile(), "");

    RemoteHangUp(78);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 0, 0));

    // With call 77 on hold nobody is talking, so the next call rings with a file again instead of
    // the beep.
    Act(TALK_ACTION_HOLD);
    Ring(79, "202");
    EXPECT_NE(RingingFile(), "");
}

TEST_F(Ringing, TheForwardEntryKeepsItsRecordAndDialogTogether)
{
    Ring(77);
    auto* pRinging = RoutineOf<CRingingRoutine>(SessionOf(77));
    Act(TALK_ACTION_FORWARD);
    // The three numbers cover three readings: "12 s" behind a namespace prefix gives 12, "x" gives
    // 0, and the absent queue length stays at -1.
    pRinging->SetCallCenterInfo("<info><a:waitTime>12 s</a:waitTime><longestWaitingTime>x</longestWaitingTime>"
                                "<callCenterName>Sales</callCenterName></info>");
    pRinging->EnterCallInfo();
    Act(TALK_ACTION_FORWARD);
    EXPECT_EQ(ShownDialog(), DLG_DIALING);

    Act(TALK_ACTION_CANCEL);
    ASSERT_EQ(ShownDialog(), DLG_ACD_CALL_INFO);
    // A reference to the live data, so the check after the broken text sees that the failed call
    // has emptied the name.
    const auto& info = FocusedData<CallCenterInfo>();
    EXPECT_EQ(info.strCallCenterName, "Sales");
    EXPECT_EQ(std::tuple(info.iWaitTime, info.iLongestWaitingTime, info.iCallsInQueue), std::tuple(12, 0, -1));
    EXPECT_FALSE(pRinging->SetCallCenterInfo("<info"));
    EXPECT_EQ(info.strCallCenterName, "");

    Act(TALK_ACTION_CANCEL);
    EXPECT_EQ(ShownDialog(), DLG_RINGING);
    EXPECT_EQ(Sip().Count(SIP_REQ_REFUSE), 0u);
}

TEST_F(Ringing, AUrlAreaWithoutRoomForThePictureFetchesNone)
{
    sipua_ext_user_info_t caller = Caller("200");
    CopyToField(caller.ring_source, "Alert-Info");
    // Fills the field to its last byte, without even a terminating zero, which leaves the
    // picture's address no room.
    std::memset(caller.urls, 'x', sizeof caller.urls);
    CopyToField(caller.forwarded_by_name, "http://192.0.2.1/not-a-picture.png");
    caller.has_picture = 1;
    Ring(77, caller);
    EXPECT_EQ(CallOf(77)->GetCallerImageURL(), "");
    EXPECT_TRUE(WaitForWorkers());
}

class Forwarding : public RoutineFixture
{
    void Configure() override
    {
        // Numbers that begin with 00 are barred as targets. The delay of 2 shows as 12000 ms in
        // the tests, 6000 ms for each ring.
        Set(cfg::ForwardInternationalNumber, "00");
        Set(cfg::NoAnswerForwardSwitch, 1);
        Set(cfg::NoAnswerForwardTarget, "300");
        Set(cfg::NoAnswerForwardDelayTime, 2);
    }
};

TEST_F(Forwarding, AnUnansweredCallGoesOnAfterItsRings)
{
    Ring(77);
    EXPECT_TRUE(IsSentAfter(12000, SIP_REQ_FORWARD));
    EXPECT_EQ(LastTarget(SIP_REQ_FORWARD), "300");
    EXPECT_EQ(Sip().Count(SIP_REQ_REFUSE), 0u);
    ASSERT_THAT(CallLog(), SizeIs(1));
    EXPECT_EQ(CallLog()[0].eType, CALL_TYPE_FORWARDED);
    EXPECT_EQ(CallLog()[0].strForwardNumber, "300");
}

TEST_F(Forwarding, AnUnansweredCallNeverGoesToAHalfTypedTarget)
{
    Ring(77);
    Act(TALK_ACTION_FORWARD);
    PressKeys("4");
    fwd_DisabledFWD();
    // The full delay passes with "4" in the entry; neither 300 nor the unfinished number may be
    // sent, and the entry keeps its digit.
    Advance(12000);
    EXPECT_EQ(Sip().Count(SIP_REQ_FORWARD), 0u);
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "4");
}

TEST_F(Forwarding, ABarredTargetLeavesTheCallRinging)
{
    Ring(77);
    Act(TALK_ACTION_FORWARD);
    // The # would send the number, but 0044 starts with the barred 00.
    PressKeys("0044#");
    EXPECT_EQ(StateOf(77), SESSION_RINGING);
    EXPECT_EQ(Sip().Count(SIP_REQ_FORWARD), 0u);
}

TEST_F(Ringing, PuttingTheHandsetDownLeavesItRingingAndEarlyMediaAnswersItQuietly)
{
    Ring(77);
    // As the key reaches the call when the handset was lifted for something else.
    bool bRefresh = true;
    // True means that the key counts as handled, although the call goes on ringing.
    EXPECT_TRUE(Sessions().GetFocusedSession()->ProcessChannelKey(PHONE_KEY_ON_HOOK, bRefresh));
    Pump();
    EXPECT_EQ(StateOf(77), SESSION_RINGING);
    EXPECT_EQ(Sip().Count(SIP_REQ_REFUSE), 0u);

    Forget();
    Post(PHONE_MSG_CALL_RINGBACK, 77, RINGBACK_EARLY_MEDIA, AsExtra(Media()));
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 77, 1));
    EXPECT_THAT(ActionUrlEvents(), Not(Contains(ACTION_URL_ESTABLISHED)));
}
