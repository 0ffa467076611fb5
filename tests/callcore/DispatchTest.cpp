/*
 * Drives the running phone with messages and user actions and checks where each one ends up: at a
 * session, at another service, or nowhere. A test brings up its calls through the fixture,
 * triggers one thing and then compares session states with the recorded messages, screen updates
 * and action URLs. Setting up a call leaves records of its own, so Forget has to come between that
 * and a check for an empty or exact list.
 */
#include "CallFixture.h"

#include <audiopath/Voice.h>
#include <callcore/TalklogicManager.h>
#include <holdbay/CallParkApi.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>

namespace
{

using DispatchTest = CallFixture;

/// The service's id of the voice-mail alert, and of the text-message alert.
constexpr int VOICE_MAIL_TONE_ID = 38;
constexpr int TEXT_MESSAGE_TONE_ID = 82;

TEST_F(DispatchTest, NewMessagesSoundOnlyOnADialScreen)
{
    // Picks the two alerts out of all the tones asked for, since a dial screen or a call may ask
    // for others. It clears the record as well, so each use covers only the time since the last
    // one.
    const auto messageTones = [this] {
        std::vector<int> vecTones;
        for (const msgObject& tone : Vpm().Of(VPM_MSG_TONE))
        {
            if (tone.SignedWParam() == VOICE_MAIL_TONE_ID || tone.SignedWParam() == TEXT_MESSAGE_TONE_ID)
                vecTones.push_back(tone.SignedWParam());
        }
        Vpm().Clear();
        return vecTones;
    };

    Post(PHONE_MSG_INSTANCE_MESSAGE);
    EXPECT_THAT(messageTones(), IsEmpty());

    talkLogic_EnterDialUI("");
    Forget();
    // The last argument is the number of new messages: 0 makes no sound even on the dial screen,
    // while 3 does.
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 0);
    EXPECT_THAT(messageTones(), IsEmpty());
    Post(PHONE_MSG_INSTANCE_MESSAGE);
    EXPECT_THAT(messageTones(), ElementsAre(TEXT_MESSAGE_TONE_ID));
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 3);
    EXPECT_THAT(messageTones(), ElementsAre(VOICE_MAIL_TONE_ID));
    EXPECT_THAT(ScreenUpdates(), IsEmpty()) << "a tone changes nothing on the screen";

    TalkWith(77);
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 3);
    EXPECT_THAT(messageTones(), IsEmpty());
}

TEST_F(DispatchTest, ProvisioningRequestsArePassedOn)
{
    Broadcast(BROAD_MSG_PROVISION_UPDATE, 3, 4);
    EXPECT_THAT(Provisioning().Received().Of(AUTOP_MSG_START), ElementsAre(IsMessage(AUTOP_MSG_START, 3, 4)));
}

TEST_F(DispatchTest, AnUnknownTimerOrCallChangesNothing)
{
    TalkWith(77);
    Forget();
    Post(TM_TIMER, 12345);
    Post(PHONE_MSG_CALL_REMOTE_HOLD, 99, 1);
    // This call does exist, unlike call 99 above, so here it is the content that must leave the
    // screen alone.
    Post(PHONE_MSG_CALL_INFORMATION_UPDATE, 77, CALL_INFORMATION_CALL_CENTER, AsExtra("<x/>"));
    EXPECT_THAT(ScreenUpdates(), IsEmpty());
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
}

TEST_F(DispatchTest, RequestsEndTheFocusedCallOrRedialTheLastOne)
{
    EXPECT_EQ(Send(PHONE_MSG_GET_WORK_STATUS), 1);
    TalkWith(77);
    EXPECT_EQ(Send(PHONE_MSG_GET_WORK_STATUS), 0);

    Post(PHONE_MSG_END_FOCUSED_CALL);
    EXPECT_THAT(Sip().Last(SIP_REQ_HANG_UP), IsMessage(SIP_REQ_HANG_UP, 77));
    // A call that was hung up keeps its session for a while to show the result; five seconds are
    // enough for it to go.
    Advance(5000);
    EXPECT_EQ(SessionCount(), 0);
    // With no session left, the request has to pass without effect.
    Post(PHONE_MSG_END_FOCUSED_CALL);

    Call("300");
    Post(PHONE_MSG_EXIT_FOCUSED_SESSION);
    EXPECT_EQ(SessionCount(), 0);

    // Redial takes the last number dialled, 300, and not the 200 of the incoming call.
    Post(PHONE_MSG_REDIAL);
    EXPECT_EQ(Sip().Last(SIP_REQ_INVITE).ExtraText(), "sip:300@pbx.example");
}

TEST_F(DispatchTest, InCallCenterModeTheHookMeansNothingToTheCall)
{
    TalkWith(77);
    configParser_SetConfigInt(cfg::HeadsetTrainingSwitch, 1);
    Forget();

    DataUI2Logic onHook = {TALK_ACTION_KEY_PRESS, PHONE_KEY_ON_HOOK};
    // True means that the key was dealt with, although the call and the screen stay as they were.
    EXPECT_TRUE(CTalklogicManager::GetInstance()->ProcessAction(SessionOf(77)->GetSessionID(), &onHook));
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
    EXPECT_THAT(ScreenUpdates(), IsEmpty());
}

TEST_F(DispatchTest, SessionIdsWrapAfterThreeHundred)
{
    TalkWith(77);
    ASSERT_EQ(SessionOf(77)->GetSessionID(), 1);
    // Opening and leaving a dial screen uses up one id. The call has 1 and the loop takes 2 to
    // 300, so the next ids are 0 and then 1.
    for (int iSession = 2; iSession <= 300; ++iSession)
    {
        talkLogic_EnterDialUI("");
        talkLogic_ExitFocusSession();
    }

    for (const int iExpected : {0, 1})
    {
        talkLogic_EnterDialUI("");
        EXPECT_EQ(talkLogic_GetFocusedSessionID(), iExpected);
        talkLogic_ExitFocusSession();
    }
}

TEST_F(DispatchTest, WhenTheFocusHasNowhereToReturnARingingCallWinsOverAHeldOne)
{
    configParser_SetConfigInt(cfg::BusytoneDelay, 0);
    TalkWith(75);
    TalkWith(76);
    TalkWith(77);
    TalkWith(78);
    Ring(79);

    // 78 has the focus here, and 79 rings without taking it. Leaving 78 goes back to 77, even
    // though a call is ringing.
    talkLogic_ExitFocusSession();
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession()) << "the call that had the focus before";

    // 76 had the focus before 77, so with it gone there is no way back from 77. The choice is then
    // between 79, which rings, and 75, which is on hold.
    RemoteHangUp(76);
    talkLogic_ExitFocusSession();
    EXPECT_TRUE(SessionOf(79)->IsFocusedSession()) << "rather than the held call before it";
}

TEST_F(DispatchTest, OnlyAnUnheldCallIsMutedUnlessItIsForced)
{
    TalkWith(77);
    Forget();
    CSingleSession* pSession = SessionOf(77);
    // The result tells whether anything changed. Of these three requests the second changes
    // nothing, so only two events go out.
    EXPECT_TRUE(pSession->SetMute(MUTE_ON, false));
    EXPECT_FALSE(pSession->SetMute(MUTE_ON, false)) << "muted already";
    EXPECT_TRUE(pSession->SetMute(MUTE_TOGGLE, false));
    EXPECT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_MUTE, ACTION_URL_UNMUTE));

    Act(TALK_ACTION_HOLD);
    EXPECT_FALSE(pSession->SetMute(MUTE_TOGGLE, false));
    EXPECT_FALSE(talkLogic_GetMuteStatus());
    // Forcing gets past the hold, and the voice service is told as well: call 77, with 1 for
    // muted.
    EXPECT_TRUE(pSession->SetMute(MUTE_TOGGLE, true));
    EXPECT_TRUE(talkLogic_GetMuteStatus());
    EXPECT_THAT(Vpm().Last(VPM_MSG_MUTE), IsMessage(VPM_MSG_MUTE, 77, 1));

    configParser_SetConfigInt(cfg::AllowMute, 0);
    Act(TALK_ACTION_HOLD);
    // With AllowMute at 0 an unforced request is refused, even one to unmute.
    EXPECT_FALSE(pSession->SetMute(MUTE_OFF, false));
}

TEST_F(DispatchTest, LeavingAShownResultReportsTheEndOfTheCall)
{
    TalkWith(77);
    RemoteHangUp(77);
    ASSERT_EQ(StateOf(77), SESSION_FINISHED);
    Forget();
    // The session is still there to show its result. Forget has dropped whatever the hang-up sent,
    // so the event found below comes from leaving.
    SessionOf(77)->ExitSession(false, true);
    EXPECT_THAT(ActionUrlEvents(), Contains(ACTION_URL_TERMINATED));

    talkLogic_EnterDialUI("");
    Forget();
    // A dial screen goes the same way but never had a call, so there is no end to report.
    Sessions().GetFocusedSession()->ExitSession(false, true);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(ActionUrlEvents(), Not(Contains(ACTION_URL_TERMINATED)));
}

TEST_F(DispatchTest, TheTalkTimeIsReadFromTheScreens)
{
    TalkWith(77);
    Spy::Replace("talkUI_GetTalkTimeBySessionId", [](int) { return std::string("01:02:03"); });
    // The text is split into hours, minutes and seconds: 3600 + 2 * 60 + 3 = 3723. An empty one
    // counts as no time at all.
    EXPECT_EQ(SessionOf(77)->GetTalkDurationSec(), 3723);
    Spy::Replace("talkUI_GetTalkTimeBySessionId", [](int) { return std::string(); });
    EXPECT_EQ(SessionOf(77)->GetTalkDuration(), "00:00:00");
    EXPECT_EQ(SessionOf(77)->GetTalkDurationSec(), 0);
}

TEST_F(DispatchTest, AParkNoticeWaitsBehindACallThatTalks)
{
    TalkWith(77);
    Forget();
    // This form ends a notice. As none is shown, the talking call's screen must not be touched.
    Post(CALLPARK_MSG_PARKED, 1, 0);
    EXPECT_THAT(ScreenUpdates(), IsEmpty()) << "no notice to end";

    KvaMsgHandler_NotifyAppPayload(false, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"501", ""}));
    Pump();
    // The notice gets a session of its own, but the focus stays with the call.
    EXPECT_EQ(SessionCount(), 2);
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());
}

TEST_F(DispatchTest, AHeldAppearanceOfTheSharedLineIsReachedByCallingTheLinesOwnName)
{
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "100");
    // Tells the phone that appearance 2 of the shared line is on hold, with Ann at 300 as its far
    // party.
    Post(PHONE_MSG_SCA_CALLSTATUS_INFO, 0, 0,
         R"(<sip:pbx>;appearance-index=2;appearance-state=held;appearance-uri=""Ann"<sip:300@pbx.example>,)");
    // There is no account 42, so no call is placed.
    EXPECT_FALSE(talkLogic_CallOutBySCALine(42, 2));

    EXPECT_TRUE(talkLogic_CallOutBySCALine(0, 2));
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE), IsMessage(SIP_REQ_INVITE, _, 1 + 16));
    // The INVITE goes to the line's own name, 100, and the index says which held call is meant.
    // The screen record checked below shows the far party of that call instead, as the status text
    // gave it.
    EXPECT_EQ(Sip().Last(SIP_REQ_INVITE).ExtraText(), "sip:100@pbx.example;appearance-index=2");
    const SipUserInfo& remote = Sessions().GetFocusedSession()->GetCallInfoAsSub()->m_tRemoteInfo;
    EXPECT_EQ(remote.strName, "Ann");
    EXPECT_EQ(remote.strNumber, "300");
}

} // namespace
