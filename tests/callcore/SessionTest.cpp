/*
 * Plays short, fixed call scenarios against the call logic and checks the sessions, the screen
 * data and the requests that go out to the SIP and voice services. Many tests begin with
 * TalkWith() or StartConference(), which leaves calls 77 and 78 in a conference, then post events
 * or user actions and compare the outcome. The recorded requests pile up until Forget(), so a test
 * that expects none after some point clears them first. Time passes through Advance(), which lets
 * the tests check delays to the millisecond.
 */
#include "CallFixture.h"

#include <callcore/CallFunctions.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/LocalConfSession.h>
#include <callcore/TalklogicManager.h>
#include <keypanel/DssKeyBindSession.h>
#include <kva/Clock.h>
#include <misc/CharField.h>

namespace
{

// The ids are the message's extra data, so eight bytes give two calls, in the order in which they
// were sent. A message without extra data gives an empty list.
std::vector<int> MixedCalls(const msgObject& msg)
{
    const auto* pIDs = static_cast<const int*>(msg.GetExtraData());
    return {pIDs, pIDs + msg.GetExtraSize() / sizeof(int)};
}

class SessionTest : public CallFixture
{
protected:
    // The far end of iCallID sends the phone on to 300. The new call's id travels as the parameter
    // and the new party as the extra data.
    void BeTransferred(int iCallID, int iNewCallID)
    {
        Post(PHONE_MSG_CALL_BE_TRANSFERED, iCallID, iNewCallID, AsExtra(Party("300")));
    }

    /// Each stop of the mixer names the calls of the start before it, and a start while it runs names the same calls:
    /// the voice service stops a call's stream with the mixer only when the stop names it.
    void ExpectEveryMixedCallStopped()
    {
        // Holds the calls of the running mix and is empty while the mixer is stopped. Start 77 and
        // 78, start 77 and 78, stop 77 and 78 passes. A stop that names only 78, or a second start
        // with 79 and 78 and no stop between, fails.
        std::vector<int> vecMixing;
        int iStops = 0;
        for (const msgObject& msg : Vpm().Of(VPM_MSG_CONFERENCE))
        {
            if (msg.lParam == 0)
            {
                EXPECT_EQ(MixedCalls(msg), vecMixing) << "stop " << iStops;
                vecMixing.clear();
                ++iStops;
                continue;
            }
            if (!vecMixing.empty())
            {
                EXPECT_EQ(MixedCalls(msg), vecMixing) << "started again while mixing, before stop " << iStops;
            }
            vecMixing = MixedCalls(msg);
        }
        // Without a single stop the comparisons above would prove nothing. The next check makes
        // sure that the last start was followed by a stop.
        EXPECT_GT(iStops, 0);
        EXPECT_THAT(vecMixing, IsEmpty());
    }

    std::vector<int> HungUp()
    {
        std::vector<int> vecIDs;
        for (const msgObject& msg : Sip().Of(SIP_REQ_HANG_UP))
            vecIDs.push_back(msg.SignedWParam());
        return vecIDs;
    }
};

TEST_F(SessionTest, TwoCallsAreMixedUntilOneHangsUp)
{
    StartConference();
    EXPECT_EQ(ShownDialog(), DLG_CONFERENCE);
    // The first number is how many calls are mixed, the second is 1 for a start and 0 for a stop.
    ASSERT_THAT(Vpm().Of(VPM_MSG_CONFERENCE), ElementsAre(IsMessage(VPM_MSG_CONFERENCE, 2, 1)));
    EXPECT_THAT(MixedCalls(Vpm().Last(VPM_MSG_CONFERENCE)), ElementsAre(77, 78));
    EXPECT_THAT(FocusedData<DataLocalConf>().listCallInfo, ElementsAre(CallOf(77), CallOf(78)));
    EXPECT_FALSE(CallOf(77)->m_bLocalHold);

    RemoteHangUp(77);
    EXPECT_THAT(Vpm().Last(VPM_MSG_CONFERENCE), IsMessage(VPM_MSG_CONFERENCE, 2, 0));
    // The streams of both calls went down with the mixer, so the call that stays needs a start of
    // its own to be heard.
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 78, 1));
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_TRUE(SessionOf(78)->IsFocusedSession());
    EXPECT_EQ(FocusedState(), SESSION_TALKING);
}

TEST_F(SessionTest, AConferenceIsHeldResumedAndSplitAsOne)
{
    StartConference();
    Act(TALK_ACTION_HOLD);
    // The action goes to the conference, and both members must follow.
    EXPECT_TRUE(CallOf(77)->m_bLocalHold && CallOf(78)->m_bLocalHold);
    EXPECT_EQ(ScreenUpdates().back().eReason, UPDATE_HOLD);

    Act(TALK_ACTION_RESUME);
    EXPECT_TRUE(CallOf(77)->m_bLocalHold) << "too soon after the resume that started the conference";
    Post(PHONE_MSG_END_FOCUSED_CALL);
    EXPECT_EQ(FocusedState(), SESSION_LOCAL_CONF) << "the request spares a call on hold";

    // After this pause the phone takes a resume again, as the one before came too early and did
    // nothing.
    Advance(300);
    Act(TALK_ACTION_RESUME);
    EXPECT_FALSE(CallOf(77)->m_bLocalHold || CallOf(78)->m_bLocalHold);
    Act(TALK_ACTION_FAR_MUTE, 78, 1);
    EXPECT_TRUE(CallOf(78)->m_bFarMute);

    Act(TALK_ACTION_SPLIT);
    // The conference session is gone and its two members stand alone. Both stay on hold, since
    // nothing mixes them any more, and the first member gets the focus.
    EXPECT_EQ(Sessions().GetSessionListSize(true), 2);
    EXPECT_TRUE(Sessions().IsAllSessionHold());
    EXPECT_FALSE(CallOf(78)->m_bFarMute);
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());
    EXPECT_THAT(Vpm().Last(VPM_MSG_CONFERENCE), IsMessage(VPM_MSG_CONFERENCE, 2, 0));
}

TEST_F(SessionTest, LeavingAConferenceCanConnectItsParties)
{
    configParser_SetConfigInt(cfg::TranAfterConfExitSwitch, 1);
    StartConference();
    Act(TALK_ACTION_CANCEL);

    // Call 77 is asked to go over to the party of call 78, whose address is the extra text. Only
    // 77 is then hung up by the phone, yet no session stays.
    EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 77, 78));
    EXPECT_EQ(Sip().Last(SIP_REQ_TRANSFER).ExtraText(), "sip:201@pbx.example");
    EXPECT_THAT(HungUp(), ElementsAre(77));
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(SessionTest, AConferenceDissolvedFromOutsideStopsMixing)
{
    StartConference();
    Post(PHONE_MSG_EXIT_FOCUSED_SESSION);
    // Both calls outlive the conference as sessions of their own.
    EXPECT_EQ(Sessions().GetSessionListSize(true), 2);
    EXPECT_THAT(Vpm().Last(VPM_MSG_CONFERENCE), IsMessage(VPM_MSG_CONFERENCE, 2, 0));
}

TEST_F(SessionTest, TheMuteLastsAsLongAsAnyCallTalks)
{
    StartConference();
    Act(TALK_ACTION_MUTE);
    EXPECT_THAT(ActionUrlEvents(), Contains(ACTION_URL_MUTE));

    // A third call comes and goes while the conference talks. Its end must not lift the mute,
    // which belongs to the phone and not to one call.
    Ring(79);
    Act(TALK_ACTION_REFUSE);
    Advance(3000);
    // The refused call must really be gone, or the next check would not show that its end leaves
    // the mute alone.
    ASSERT_EQ(SessionOf(79), nullptr);
    EXPECT_TRUE(talkLogic_GetMuteStatus());

    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(HungUp(), IsSupersetOf({77, 78}));
    EXPECT_FALSE(talkLogic_GetMuteStatus());
    EXPECT_THAT(Vpm().Last(VPM_MSG_MUTE), IsMessage(VPM_MSG_MUTE, _, 0));
}

TEST_F(SessionTest, TheServerAnswersAndJoinsCallsByTheirCallIds)
{
    Ring(77);
    // Parameter 0 answers and parameter 2 joins. The answer names call 0 and still reaches the
    // ringing call 77.
    Post(PHONE_MSG_CLICK_TO_DIAL, 0, 0);
    EXPECT_THAT(Sip().Last(SIP_REQ_ACCEPT), IsMessage(SIP_REQ_ACCEPT, 77));
    Establish(77);
    TalkWith(78);

    Post(PHONE_MSG_CLICK_TO_DIAL, 78, 2);
    EXPECT_EQ(FocusedState(), SESSION_LOCAL_CONF);
}

TEST_F(SessionTest, ATransferredCallGoesOnWithTheNewPartyUntilTheCableStaysOut)
{
    TalkWith(77);
    BeTransferred(77, 78);
    EXPECT_EQ(FocusedState(), SESSION_BE_TRANSFERRED);
    EXPECT_EQ(FocusedData<DataTalking2UI>().eTransferState, TRAN_STATE_BE_TRANSFERRED);
    // The screen already shows the new party, although call 77 is still there until the new call
    // is answered.
    EXPECT_EQ(FocusedData<DataTalking2UI>().pCallInfo, CallOf(78));

    Establish(78);
    // The answer puts the old leg on hold instead of ending it. It goes when its far end hangs up,
    // and call 78 then stands alone.
    EXPECT_TRUE(CallOf(77)->m_bLocalHold);
    RemoteHangUp(77);
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_TRUE(SessionOf(78)->IsFocusedSession());
    EXPECT_EQ(FocusedState(), SESSION_TALKING);

    // Hang-ups recorded so far would spoil the check for none below.
    Forget();
    Post(SYS_MSG_CABLE_OUT);
    Advance(4999);
    // One millisecond before the five seconds are over, the cable comes back and stops the count.
    // The next time out starts from zero, so two times 4999 ms hang up nothing, and the call ends
    // only at the 5000th millisecond of the second time.
    Post(SYS_MSG_CABLE_IN);
    Advance(1000);
    Post(SYS_MSG_CABLE_OUT);
    Advance(4999);
    EXPECT_THAT(HungUp(), IsEmpty());
    Advance(1);
    EXPECT_THAT(HungUp(), ElementsAre(78));
    EXPECT_EQ(ShownDialog(), "");
}

TEST_F(SessionTest, AFailedTransferReturnsToTheOldParty)
{
    TalkWith(77);
    Post(PHONE_MSG_CALL_REMOTE_HOLD, 77, 1);
    BeTransferred(77, 78);
    // The three sessions are the two legs, 77 and 78, and the one that hosts them. Call 79 gets
    // none.
    BeTransferred(77, 79);
    EXPECT_EQ(SessionCount(), 3) << "a second transfer of the same leg is ignored";

    // The old party takes the call off hold while the new one has not answered, and the screen
    // goes back to it.
    Post(PHONE_MSG_CALL_REMOTE_HOLD, 77, 0, AsExtra(Media()));
    EXPECT_EQ(FocusedData<DataTalking2UI>().pCallInfo, CallOf(77));
    Post(PHONE_MSG_CALL_FAIL, 78, 486);
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());
}

TEST_F(SessionTest, ATransferByTheNewPartyEndsTheFirstTransfer)
{
    TalkWith(77);
    BeTransferred(77, 78);
    Establish(78);
    BeTransferred(78, 79);

    // The new party sends the phone on in its turn, so the first leg is of no more use and is hung
    // up. Calls 78 and 79 are now the two legs, and with their host there are again three
    // sessions.
    EXPECT_THAT(HungUp(), ElementsAre(77));
    EXPECT_EQ(SessionCount(), 3);
    EXPECT_EQ(SessionOf(78)->GetHostSession(), Sessions().GetFocusedSession());
    EXPECT_EQ(FocusedData<DataTalking2UI>().pCallInfo, CallOf(79));
}

TEST_F(SessionTest, ARingbackInTheTalkEndsWithItsCall)
{
    TalkWith(77);
    // The tone starts although the call is already talking, so ending the call has to stop it.
    Post(PHONE_MSG_CALL_RINGBACK, 77, RINGBACK_LOCAL);
    ASSERT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, _, 1));
    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 0, 0));
}

TEST_F(SessionTest, ATransferredMemberHandsItsPlaceInTheConferenceOn)
{
    StartConference();
    BeTransferred(77, 79);
    Establish(79);
    RemoteHangUp(77);

    ASSERT_EQ(FocusedState(), SESSION_LOCAL_CONF);
    // The sessions are calls 78 and 79 and the conference.
    EXPECT_EQ(SessionCount(), 3);
    // For a while both legs of the transferred member exist. They share one place, so no message
    // may count three calls.
    EXPECT_THAT(Vpm().Of(VPM_MSG_CONFERENCE), Each(IsMessage(VPM_MSG_CONFERENCE, 2)));
    EXPECT_THAT(Vpm().Last(VPM_MSG_CONFERENCE), IsMessage(VPM_MSG_CONFERENCE, 2, 1));
    EXPECT_THAT(MixedCalls(Vpm().Last(VPM_MSG_CONFERENCE)), UnorderedElementsAre(78, 79));
}

/// A failed park holds the member's call behind the conference's back: the conference then counts as held while it
/// still mixes, so the new call's answer does not restart the mixer.
TEST_F(SessionTest, TheMixerIsStoppedWithTheCallsItWasStartedWith)
{
    StartConference();
    Post(CALLPARK_NOTIFY_PARK_FAILED, 77, 0, AsExtra("No"));
    BeTransferred(77, 79);
    // The old leg ends before the new one is answered, so the mix still runs with a call that is
    // gone. When 78 hangs up too, the stop must name 77 and 78, the calls of the start, and not
    // the members of that moment.
    RemoteHangUp(77);
    Establish(79);
    RemoteHangUp(78);

    ExpectEveryMixedCallStopped();
}

TEST_F(SessionTest, ResumingAConferenceThatStillMixesDropsTheCallsItNoLongerHas)
{
    StartConference();
    Post(CALLPARK_NOTIFY_PARK_FAILED, 77, 0, AsExtra("No"));
    BeTransferred(77, 79);
    Establish(79);
    RemoteHangUp(77);
    // Gets past the time after a resume in which another one is ignored.
    Advance(300);
    // The case needs a conference that counts as held although its mixer was not stopped.
    ASSERT_TRUE(Sessions().GetFocusedSession()->IsInHold());
    Act(TALK_ACTION_TOGGLE_HOLD);
    // Call 79 stands in the place of 77, ahead of 78. As this start names other calls than the
    // first one, a stop for 77 and 78 must come before it, which the last check makes sure of.
    EXPECT_THAT(MixedCalls(Vpm().Last(VPM_MSG_CONFERENCE)), ElementsAre(79, 78));
    RemoteHangUp(78);

    ExpectEveryMixedCallStopped();
}

TEST_F(SessionTest, EndingAConferenceEndsBothLegsOfATransferredMember)
{
    StartConference();
    BeTransferred(77, 79);
    // The member still has two legs here, 77 and the unanswered 79, and both must be hung up along
    // with 78.
    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(HungUp(), UnorderedElementsAre(77, 78, 79));
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(SessionTest, EveryFollowerForgetsASponsorThatEnds)
{
    // With no busy tone the ended call has no reason to linger, so its followers must let go of it
    // at the hang-up.
    configParser_SetConfigInt(cfg::BusytoneDelay, 0);
    TalkWith(77);
    TalkWith(78);
    TalkWith(79);
    SessionOf(77)->SetFollowSession(SPONSOR_TRAN, SessionOf(78));
    // One sponsor has two followers for the same reason. Clearing only the one that was set last
    // would leave 78 pointing at a session that is gone.
    SessionOf(77)->SetFollowSession(SPONSOR_TRAN, SessionOf(79));

    RemoteHangUp(77);
    EXPECT_FALSE(SessionOf(78)->InTransfer());
    EXPECT_FALSE(SessionOf(79)->InTransfer());
}

TEST_F(SessionTest, GivingUpAConsultationCanResumeTheCall)
{
    configParser_SetConfigInt(cfg::ResumeAfterTran, 1);
    TalkWith(77);
    // The consultation puts call 77 on hold while 300 is dialled. With the setting above,
    // cancelling it takes the call off hold again without a resume from the user.
    talkLogic_AttendedTransfer("300");
    EXPECT_TRUE(CallOf(77)->m_bLocalHold);
    Act(TALK_ACTION_CANCEL);
    EXPECT_FALSE(CallOf(77)->m_bLocalHold);
}

TEST_F(SessionTest, TheFocusGoesRoundAndReturnsToWhereItWas)
{
    TalkWith(77);
    TalkWith(78);
    TalkWith(79);
    // The focus is on 79, the last call, and going forward wraps round to 77. The two steps back
    // then go to 79 and on to 78.
    talkLogic_SwitchFocusSession(true);
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());
    talkLogic_SwitchFocusSession(false);
    talkLogic_SwitchFocusSession(false);
    EXPECT_TRUE(SessionOf(78)->IsFocusedSession());

    // Call 78 ends, and the focus returns to 79, which had it before.
    talkLogic_ExitFocusSession();
    EXPECT_TRUE(SessionOf(79)->IsFocusedSession());

    Act(TALK_ACTION_HOLD);
    talkLogic_EnterDialUI("");
    // The dial screen is a session too and is dropped when the focus leaves it, which leaves calls
    // 77 and 79.
    Act(TALK_ACTION_FOCUS_SESSION, SessionOf(77)->GetSessionID());
    EXPECT_TRUE(SessionOf(77)->IsFocusedSession());
    EXPECT_EQ(SessionCount(), 2) << "a dial screen does not outlive its focus";
}

/// A focus by position remembers the place that it went to, not the call there: once a call before the focused one
/// ends, that place is refused although the next call stands on it, and the focused call's new place is taken. The
/// rows ask for the two places in either order.
class FocusByPosition : public CallFixture, public WithParamInterface<bool>
{
};

TEST_P(FocusByPosition, KeepsThePlaceThatTheFocusWentTo)
{
    for (int iCallID = 71; iCallID <= 74; ++iCallID)
        ASSERT_EQ(Ring(iCallID), 1);
    // Places count from zero, so place 2 is call 73. Once 71 has ended, 73 stands on place 1 and
    // 74 on place 2, while the remembered place is still 2.
    ASSERT_TRUE(Sessions().SetFocusSession(2));
    ASSERT_TRUE(SessionOf(73)->IsFocusedSession());
    RemoteHangUp(71);
    ASSERT_EQ(SessionCount(), 3);

    const bool bOldPlaceFirst = GetParam();
    if (bOldPlaceFirst)
    {
        EXPECT_FALSE(Sessions().SetFocusSession(2));
        EXPECT_TRUE(SessionOf(73)->IsFocusedSession());
    }
    // The focus is already on 73, but this request makes 1 the remembered place. That is why place
    // 2, refused before it, is accepted after it and leads to 74.
    EXPECT_TRUE(Sessions().SetFocusSession(1));
    EXPECT_TRUE(SessionOf(73)->IsFocusedSession());
    if (!bOldPlaceFirst)
    {
        EXPECT_TRUE(Sessions().SetFocusSession(2));
        EXPECT_TRUE(SessionOf(74)->IsFocusedSession());
    }
}

INSTANTIATE_TEST_SUITE_P(, FocusByPosition, Values(true, false), [](const TestParamInfo<bool>& info) {
    return info.param ? "OldPlaceFirst" : "NewPlaceFirst";
});

/// Asking for the focused call's new place moves no focus, so the call keeps the memory of the one focused before it.
TEST_F(SessionTest, TheFocusedCallsNewPlaceKeepsTheCallFocusedBeforeIt)
{
    for (int iCallID = 71; iCallID <= 74; ++iCallID)
        ASSERT_EQ(Ring(iCallID), 1);
    Sessions().SetFocusSession(3);
    ASSERT_TRUE(SessionOf(74)->IsFocusedSession());
    // The focus goes from 74 to 73, so 74 is the call to return to when 73 ends.
    ASSERT_TRUE(Sessions().SetFocusSession(2));
    ASSERT_TRUE(SessionOf(73)->IsFocusedSession());
    RemoteHangUp(71);

    // Call 73 now stands on place 1. If this counted as a move of the focus, 73 would take the
    // place of 74 as the call focused before, and the last check would fail.
    EXPECT_TRUE(Sessions().SetFocusSession(1));
    EXPECT_TRUE(SessionOf(73)->IsFocusedSession());
    RemoteHangUp(73);
    EXPECT_TRUE(SessionOf(74)->IsFocusedSession());
}

TEST_F(SessionTest, UpdatesDuringADelayBecomeOne)
{
    CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    // The updates come 10, 20 and 30 ms into the delay. Nothing is shown at 79 ms and one update
    // at 80 ms, so the last request moved the end to 50 ms after itself instead of the 200 ms
    // asked for here. The reason shown is UPDATE_NORMAL, not the one that was passed in.
    pTalk->DelayUpdateUI(200);
    for (int i = 0; i < 3; ++i)
    {
        Advance(10);
        pTalk->UpdateWnd(UPDATE_HOLD);
    }
    Advance(49);
    EXPECT_THAT(ScreenUpdates(), IsEmpty());
    Advance(1);
    EXPECT_THAT(ScreenUpdates(), ElementsAre(Field(&DataLogic2UI::eReason, UPDATE_NORMAL)));
    // This goes well past the first 200 ms, which must not bring a second update.
    Advance(500);
    EXPECT_THAT(ScreenUpdates(), SizeIs(1));
}

/// A speed-dial key that remembers what it was told.
class RecordingKey : public CDssKeyBindSession
{
public:
    RecordingKey() : CDssKeyBindSession(DT_SPEED_DIAL) {}

    bool OnKeyPress() override { return false; }
    // The number that the call logic dials when it is handed this key.
    std::string GetCallOutNumber() override { return "300"; }
    int GetRealAccount() override { return DEFAULT_ACCOUNT_ID; }
    void LightCtrl(int nLight, bool bFlashing) override
    {
        iLight = nLight;
        bFlash = bFlashing;
        ++iLightings;
    }
    void SetTalkStatus(Dsskey_Status eNew) override { eStatus = eNew; }
    // Turns the light off without counting it, so iLightings holds only what came through
    // LightCtrl().
    void ProcessUnbindDsskey() override { iLight = DL_OFF; }

    int iLight = DL_OFF;
    bool bFlash = false;
    int iLightings = 0;
    Dsskey_Status eStatus = DS_NONE;
};

TEST_F(SessionTest, AKeyShowsItsCallAndIsFreedWithIt)
{
    RecordingKey first;
    RecordingKey second;
    ASSERT_TRUE(talkLogic_CallOut(&first));
    // The phone picks the id of an outgoing call itself, so the test reads it from the request.
    const int iFirstCall = Sip().Last(SIP_REQ_INVITE).SignedWParam();
    Establish(iFirstCall);
    EXPECT_EQ(first.iLight, DL_GREEN);

    ASSERT_TRUE(talkLogic_CallOut(&second));
    // The second call puts the first on hold, and the key's light follows only once the queued
    // message is handled.
    Advance(1);
    EXPECT_EQ(first.iLight, DL_GREEN_FLASH);

    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    // Both sides are taken: the first call has its key, and the second key has its call.
    EXPECT_FALSE(pBindings->AddBinder(SessionOf(iFirstCall), &second, false));
    // The binding of the first call moves to the second one, which then holds both keys. Ending
    // that one call must therefore free both and turn their lights off.
    EXPECT_TRUE(pBindings->ModifySession(SessionOf(iFirstCall), Sessions().GetFocusedSession()));
    talkLogic_ExitFocusSession();
    for (RecordingKey* pKey : {&first, &second})
    {
        EXPECT_EQ(pBindings->GetSessionByDsskey(pKey), nullptr);
        EXPECT_EQ(pKey->iLight, DL_OFF);
    }
}

TEST_F(SessionTest, AFeatureKeyFollowsItsCallOncePerRequest)
{
    RecordingKey key;
    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    Ring(77);
    // Handles what the ringing call queued before the key is bound, so that the count below starts
    // from zero.
    Advance(1);
    ASSERT_TRUE(pBindings->AddBinder(SessionOf(77), &key, false));
    // Each request lights the key once when its message is handled: three requests make three
    // lightings and are not merged into one.
    for (int i = 0; i < 3; ++i)
        pBindings->ProcessAfterBind(SessionOf(77));
    EXPECT_EQ(key.iLightings, 0) << "not before the message has been handled";
    Advance(1);
    EXPECT_EQ(key.iLightings, 3);
    EXPECT_TRUE(key.iLight == DL_GREEN_FAST && key.bFlash);
    EXPECT_EQ(key.eStatus, DS_TALK_IN_USE);
    Advance(10);
    EXPECT_EQ(key.iLightings, 3) << "the queue is empty again";
    // The ringing call has to go before the conference is set up from calls of its own.
    talkLogic_ExitFocusSession();

    // The members of a conference are hidden behind it.
    StartConference();
    ASSERT_TRUE(SessionOf(78)->IsHide());
    ASSERT_TRUE(pBindings->AddBinder(SessionOf(78), &key, false));
    pBindings->ProcessAfterBind(SessionOf(78));
    Advance(1);
    // A hidden session leaves its key dark and marks it as held, although the call itself is
    // talking.
    EXPECT_EQ(key.iLight, DL_OFF);
    EXPECT_EQ(key.eStatus, DS_TALK_HELD);
}

TEST_F(SessionTest, OnlyTheMemberThatGaveItsLineKeyShowsTheConferenceThere)
{
    StartConference();
    const auto* pConference = dynamic_cast<const CLocalConfSession*>(Sessions().GetFocusedSession());
    ASSERT_NE(pConference, nullptr);
    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    // The key that the conference shows comes from one member, whose session id the conference
    // keeps. Asking for the host's key through that member gives this same key, and through the
    // other one null.
    CDssKeyBindSession* pKey = pBindings->GetDsskeyBySession(pConference, true);
    ASSERT_NE(pKey, nullptr);

    int iOwners = 0;
    for (const int iCallID : {77, 78})
    {
        const CSingleSession* pMember = SessionOf(iCallID);
        const bool bOwner = pMember->GetSessionID() == pConference->GetBindDsskeySessionID();
        iOwners += bOwner ? 1 : 0;
        EXPECT_EQ(pBindings->GetHostDsskeyBySession(pMember), bOwner ? pKey : nullptr) << iCallID;
    }
    // The loop alone would also pass if neither member owned the key.
    EXPECT_EQ(iOwners, 1);
    EXPECT_EQ(pBindings->GetHostDsskeyBySession(pConference), nullptr) << "it has no host";
}

TEST_F(SessionTest, ADirectIpCallLeavesTheKeysOfTheHeldCallAlone)
{
    RecordingKey key;
    talkLogic_CallOut(&key);
    const int iCallID = Sip().Last(SIP_REQ_INVITE).SignedWParam();
    Establish(iCallID);

    talkLogic_CallOut("10.0.0.1");
    // The second call must not take over the key that the first one was dialled with.
    EXPECT_EQ(CDsskeyBindManager::GetInstance()->GetSessionByDsskey(&key), SessionOf(iCallID));
    // Ends both calls while the key they are bound to is still in scope.
    Sessions().ExitAllSession(nullptr);
}

TEST_F(SessionTest, MediaDescriptionsAreComparedAndLoggedWithoutTheirKeys)
{
    VOICE_PARAM video = Media("pcmu");
    video.video_remote_rtp_port = 40002;
    VOICE_PARAM otherVideo = video;
    CopyToField(otherVideo.video_encode_codec, "H263");
    // Takes copies because the function wants addresses, and Media() returns a temporary.
    const auto agreement = [](VOICE_PARAM a, VOICE_PARAM b) {
        return NegotiationParamCodec(&a, &b, CODEC_AUDIO_AND_VIDEO);
    };
    EXPECT_EQ(agreement(Media(), Media("G722")), AGREE_NONE);
    // Only one side names a video port. When both do but their video codecs differ, the agreement
    // falls back to audio.
    EXPECT_EQ(agreement(Media(), video), AGREE_ONE_SIDED_VIDEO);
    EXPECT_EQ(agreement(video, otherVideo), AGREE_AUDIO);
    EXPECT_EQ(agreement(video, video), AGREE_VIDEO);

    // Each of the four key fields gets the same marker, so a single one that is printed is enough
    // to fail the check.
    for (char* pOption :
         {video.audio_srtp_encode, video.audio_srtp_decode, video.video_srtp_encode, video.video_srtp_decode})
        std::strcpy(pOption, "inline:secret");
    PrintVoice(&video);
    // Shows that the description was logged at all. Without it the next check would also pass on
    // an empty log.
    EXPECT_TRUE(Log().Contains("pcmu"));
    EXPECT_FALSE(Log().Contains("secret"));
}

TEST_F(SessionTest, ThePackedTimeReachesBeyond2031)
{
    kvaSetTime(1'988'150'461); // 2033-01-01 00:01:01 UTC
    // From the top the fields are the years since 2000, month, day, hour, minute and second. The
    // hour is 0 here and is left out. From year 32 on, 32 << 26 reaches the sign bit of a 32-bit
    // integer, so the values are compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(GetCurrentTick()), 33u << 26 | 1u << 22 | 1u << 17 | 1u << 6 | 1u);
}

} // namespace
