// What the rest of the phone asks of the calls, and asks them to do.

#include "RoutineFixture.h"

using OtherLibraries = RoutineFixture;

TEST_F(OtherLibraries, MayOverlookAPendingRedial)
{
    Set(cfg::AutoRedialSwitch, 1);
    Post(PHONE_MSG_CALL_FAIL, Call("200"), 486, AsExtra("Busy Here"));
    ASSERT_EQ(FocusedState(), SESSION_AUTO_REDIAL);
    EXPECT_FALSE(talkLogic_SessionExist(true));
    EXPECT_TRUE(talkLogic_SessionExist(false));

    Ring(77);
    EXPECT_TRUE(talkLogic_SessionExist(true));
}

TEST_F(OtherLibraries, MoveTheFocusOnlyWhereThereIsAChoice)
{
    TalkWith(77);
    EXPECT_FALSE(talkLogic_SetFocusSessionByID(talkLogic_GetFocusedSessionID()));
    EXPECT_TRUE(Log().Contains("Not need set focus session !"));
    Forget();
    talkLogic_SwitchFocusSession(true);
    EXPECT_THAT(ScreenUpdates(), IsEmpty()) << "with one session there is nothing to refresh";

    Ring(78);
    ASSERT_TRUE(SessionOf(77)->IsFocusedSession());
    Forget();
    EXPECT_TRUE(talkLogic_SetFocusSessionByID(SessionOf(78)->GetSessionID()));
    EXPECT_TRUE(SessionOf(78)->IsFocusedSession());
    EXPECT_THAT(ScreenUpdates(), Not(IsEmpty()));
}

TEST_F(OtherLibraries, AnswerOnlyARingingCallAndCountAConferenceAsTalking)
{
    EXPECT_FALSE(talkLogic_IsSessionInTalking());
    Ring(77);
    EXPECT_FALSE(talkLogic_IsSessionInTalking());
    EXPECT_TRUE(talkLogic_AcceptIncomingCall());
    EXPECT_THAT(Sip().Of(SIP_REQ_ACCEPT), ElementsAre(IsMessage(SIP_REQ_ACCEPT, 77)));
    Establish(77);

    Forget();
    EXPECT_FALSE(talkLogic_AcceptIncomingCall());
    EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 0u);
    EXPECT_TRUE(talkLogic_IsSessionInTalking());

    TalkWith(78);
    Act(TALK_ACTION_CONFERENCE);
    ASSERT_EQ(FocusedState(), SESSION_LOCAL_CONF);
    EXPECT_TRUE(talkLogic_IsSessionInTalking());
}

TEST_F(OtherLibraries, TellTheVolumeWhetherATalkOrAColourRingbackIsHeard)
{
    bool bTalk = true;
    bool bRingback = true;
    talkLogic_GetTalkAndColorRingbackStatus(bTalk, bRingback);
    EXPECT_FALSE(bTalk || bRingback) << "no call";

    const int iCallID = Call("200");
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_EARLY_MEDIA, AsExtra(Media()));
    talkLogic_GetTalkAndColorRingbackStatus(bTalk, bRingback);
    EXPECT_FALSE(bTalk);
    EXPECT_TRUE(bRingback);

    Establish(iCallID);
    bRingback = false;
    talkLogic_GetTalkAndColorRingbackStatus(bTalk, bRingback);
    EXPECT_TRUE(bTalk);
    EXPECT_FALSE(bRingback);
}

TEST_F(OtherLibraries, ReturnACallOnlyWhenANumberIsKept)
{
    Set(cfg::CallReturnNumber, "");
    talkLogic_CallReturn();
    EXPECT_EQ(SessionCount(), 0);

    Set(cfg::CallReturnNumber, "300");
    Set(cfg::CallReturnUser, "999");
    Set(cfg::CallReturnServer, PBX);
    talkLogic_CallReturn();
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:300@pbx.example") << "on the usable account when none took the call";
}

TEST_F(OtherLibraries, RetrieveAParkedCallWithoutAScreenWhenTheyKnowTheCode)
{
    talkLogic_EnterRetrieveParkUI("701", 0);
    EXPECT_THAT(Spy::Calls("retrieve"), ElementsAre("retrieve 701 0"));
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(ScreenUpdates(), IsEmpty());
}
