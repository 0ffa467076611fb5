#include "RoutineFixture.h"

#include <lines/LineState.h>

class Outgoing : public RoutineFixture
{
protected:
    void Fail(int iCallID, int iCode = 486) { Post(PHONE_MSG_CALL_FAIL, iCallID, iCode, AsExtra("Busy Here")); }
    int NewestCall() { return Sip().Last(SIP_REQ_INVITE).SignedWParam(); }
};

TEST_F(Outgoing, EarlyMediaBecomesTheTalkWithoutABreak)
{
    const int iCallID = Call("200");
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_EARLY_MEDIA, AsExtra(Media()));
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, iCallID, 1));
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), IsEmpty());
    PressKeys("5");
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF), 1u);

    Forget();
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_EARLY_MEDIA, AsExtra(Media()));
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_LOCAL);
    Establish(iCallID);
    EXPECT_EQ(FocusedState(), SESSION_TALKING);
    EXPECT_EQ(Vpm().Count(VPM_MSG_TALK) + Vpm().Count(VPM_MSG_SETUP_NETWORK) + Vpm().Count(VPM_MSG_TONE), 0u);
}

TEST_F(Outgoing, TheSettingsCanReplaceEarlyMediaByTheLocalTone)
{
    Set(cfg::Deal180After183, 1);
    const int iCallID = Call("200");
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_EARLY_MEDIA, AsExtra(Media()));
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_ALTERNATIVE_TONE);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, iCallID, 0));
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(14, 0, 0, 1)"));
}

TEST_F(Outgoing, ATruncatedMediaDescriptionStartsNoVoice)
{
    const int iCallID = Call("200");
    Forget();
    for (const unsigned uEvent : {PHONE_MSG_CALL_ESTABLISHED_PREVIEW, PHONE_MSG_CALL_ESTABLISHED})
        Post(uEvent, iCallID, 0, AsExtra(Media()).substr(0, 1000));
    EXPECT_EQ(Vpm().Count(VPM_MSG_TALK), 0u);
}

TEST_F(Outgoing, AFailureShowsItsReasonUnlessTheScreenIsSwitchedOff)
{
    Fail(Call("200"));
    EXPECT_EQ(FocusedData<DataCallFinished>().strText, "Busy Here");
    EXPECT_TRUE(FocusedData<DataCallFinished>().bError);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(3, 0, 0, 1)"));
    StartOver();

    Set(cfg::BusytoneDelay, 0);
    Fail(Call("200"));
    EXPECT_EQ(SessionCount(), 0);

    Set(cfg::ForceToPlayBusytone, 1);
    Fail(Call("200"));
    Advance(2999);
    EXPECT_EQ(FocusedState(), SESSION_FINISHED);
}

TEST_F(Outgoing, AutoRedialTriesAgainAsOftenAsSet)
{
    Set(cfg::AutoRedialSwitch, 1);
    Set(cfg::AutoRedialTimes, 1);
    Fail(Call("200"));
    EXPECT_THAT(ActionUrlEvents(), Contains(ACTION_URL_REMOTE_BUSY));
    ASSERT_EQ(FocusedState(), SESSION_AUTO_REDIAL);

    Act(TALK_ACTION_CONFIRM);
    EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), 1u);
    Act(TALK_ACTION_REDIAL_NOW);
    EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), 2u);

    Fail(NewestCall());
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(Outgoing, AutoRedialEndsWithoutConsentAndYieldsToAnIncomingCall)
{
    Set(cfg::AutoRedialSwitch, 1);
    Fail(Call("200"));
    Advance(5000);
    EXPECT_EQ(SessionCount(), 0);

    Fail(Call("200"));
    Act(TALK_ACTION_CONFIRM);
    Ring(77);
    Advance(20000);
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), 2u);
}

TEST_F(Outgoing, AutoRedialDialsThePasswordNotItsMask)
{
    EnablePasswordDialling();
    Set(cfg::AutoRedialSwitch, 1);
    Fail(Call("91234200"));
    Act(TALK_ACTION_CONFIRM);
    Forget();
    Act(TALK_ACTION_REDIAL_NOW);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:91234200@pbx.example");
}

TEST_F(Outgoing, TheFinishedScreenOffersANewCallOnlyWhereOneCanStart)
{
    const int iCallID = Call("200");
    Ring(77);
    Fail(iCallID);
    ASSERT_EQ(StateOf(iCallID), SESSION_FINISHED);
    EXPECT_FALSE(static_cast<const DataCallFinished*>(SessionOf(iCallID)->GetDataToUI())->bOfferNewCall)
        << "beside a ringing call";
    StartOver();

    Set(cfg::EnableDirectIPCall, 0);
    ReportLineState(0, LS_REGISTER_FAIL);
    talkLogic_EnterDialUI("", 0);
    Pump();
    ASSERT_EQ(FocusedState(), SESSION_FINISHED);
    ASSERT_EQ(FocusedData<DataCallFinished>().strText, "Invalid account");
    EXPECT_TRUE(FocusedData<DataCallFinished>().bInvalidAccount);
    EXPECT_FALSE(Act(TALK_ACTION_NEW_CALL));
    EXPECT_EQ(FocusedState(), SESSION_FINISHED);
}

TEST_F(Outgoing, TheAlternativeRingbackLastsAsLongAsItsCallRingsBack)
{
    const int iCallID = Call("200");
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_ALTERNATIVE_TONE);
    Ring(77);
    const int iOwnSession = talkLogic_GetFocusedSessionID();
    ASSERT_EQ(StateOf(iCallID), SESSION_RINGBACK);

    Act(TALK_ACTION_FOCUS_SESSION, SessionOf(77)->GetSessionID());
    ASSERT_EQ(StateOf(iCallID), SESSION_RINGBACK) << "a ringing call may take the focus";
    Act(TALK_ACTION_FOCUS_SESSION, iOwnSession);
    EXPECT_THAT(Spy::Calls("voice_PlayTone(14"), SizeIs(2));
    StartOver();

    // An automatic redial is a new leg of the same call.
    Set(cfg::AutoRedialSwitch, 1);
    Post(PHONE_MSG_CALL_RINGBACK, Call("201"), RINGBACK_ALTERNATIVE_TONE);
    Fail(NewestCall());
    Act(TALK_ACTION_CONFIRM);
    Act(TALK_ACTION_REDIAL_NOW);
    const int iRedialID = NewestCall();
    Forget();
    Post(PHONE_MSG_CALL_RINGBACK, iRedialID, RINGBACK_LOCAL);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(1, 0, 0, 1)"));
}
