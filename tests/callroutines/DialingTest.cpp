#include "RoutineFixture.h"

#include <callcore/DialRuleController.h>
#include <callcore/PredialRoutine.h>
#include <holdbay/CallParkApi.h>
#include <prefsview/SettingUI.h>

SPY_ON(bool, SettingUI_VoiceMailCallOut, (int iAccountID), (iAccountID))

using Dialing = RoutineFixture;

TEST(RoutineStates, OnlyKnownStatesHaveANameAndOnlyRealOnesARoutine)
{
    EXPECT_STREQ(GetRoutineName(RS_CONNECT_CONF), "Connect-Conf");
    EXPECT_STREQ(GetRoutineName(static_cast<ROUTINE_STATE>(17)), "");
    EXPECT_STREQ(GetDlgNameByRoutineState(static_cast<ROUTINE_STATE>(-1)), "");
    for (const int iState : {-1, 0, 9, 17, 18})
        EXPECT_EQ(GetRoutineByState(static_cast<ROUTINE_STATE>(iState)), nullptr) << iState;
}

TEST_F(Dialing, AnOutgoingCallRunsFromTheDialToneToTheRedialNumber)
{
    Press(PHONE_KEY_OFF_HOOK);
    Advance(1);
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 18, 1));

    PressKeys("200");
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 0, 0));
    ASSERT_TRUE(IsSentAfter(4001, SIP_REQ_INVITE));
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:200@pbx.example");
    EXPECT_EQ(FocusedState(), SESSION_CONNECTING);

    const int iCallID = Sip().Last(SIP_REQ_INVITE).SignedWParam();
    Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_LOCAL);
    EXPECT_EQ(FocusedState(), SESSION_RINGBACK);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TONE), IsMessage(VPM_MSG_TONE, 32, 1));

    Establish(iCallID);
    EXPECT_EQ(FocusedState(), SESSION_TALKING);
    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(Sip().Of(SIP_REQ_HANG_UP), ElementsAre(IsMessage(SIP_REQ_HANG_UP, iCallID)));
    EXPECT_EQ(configParser_GetConfigString(cfg::RedialNumber), "200");
}

TEST_F(Dialing, AnEmptyScreenDialsTheHotlineOrElseClosesUnlogged)
{
    talkLogic_EnterDialUI("");
    Advance(14999);
    EXPECT_EQ(SessionCount(), 1);
    Advance(1);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(CallLog(), IsEmpty());

    Set(cfg::HotlineNumber, "555");
    Set(cfg::HotlineDelay, 2);
    talkLogic_EnterDialUI("");
    EXPECT_TRUE(IsSentAfter(2001, SIP_REQ_INVITE));
    StartOver();

    talkLogic_EnterDialUI("");
    PressKeys("7");
    EXPECT_TRUE(IsSentAfter(4001, SIP_REQ_INVITE));
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:7@pbx.example");
}

TEST_F(Dialing, ADialNowRuleCutsTheWaitShort)
{
    Root().Write("/config/data/DialNow.xml", R"(<dialnow><Data DialNowRule="2xx" LineID=""/></dialnow>)");
    CDialRuleController::GetControllerInstance()->LoadDialRule(DIAL_RULE_DIAL_NOW);
    talkLogic_EnterDialUI("");
    PressKeys("200");
    EXPECT_TRUE(IsSentAfter(1001, SIP_REQ_INVITE));
}

TEST_F(Dialing, PoundSendsExceptWhereItBeginsACode)
{
    Set(cfg::EnableSendPoundKey, 1);
    talkLogic_EnterDialUI("");
    PressKeys("##5#");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:##5@pbx.example");
}

TEST_F(Dialing, RedialFirstReplacesADifferentNumber)
{
    Set(cfg::RedialNumber, "300");
    talkLogic_EnterDialUI("12");
    Act(TALK_ACTION_REDIAL);
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "300");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
    Act(TALK_ACTION_REDIAL);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:300@pbx.example");
}

TEST_F(Dialing, PickupPutsItsCodeBeforeTheNumber)
{
    Set(cfg::DPickupCode, "*97");
    talkLogic_EnterDialUI("");
    Act(TALK_ACTION_DIRECTED_PICKUP);
    PressKeys("200#");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "sip:*97200@pbx.example");
}

TEST_F(Dialing, PredialWaitsForTheUserUnlessToldToDial)
{
    talkLogic_EnterPredialUI('2');
    PressKeys("00");
    Advance(15000);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");

    Set(cfg::PredialAutodial, 1);
    talkLogic_EnterPredialUI('2');
    PressKeys("00");
    EXPECT_TRUE(IsSentAfter(4001, SIP_REQ_INVITE));
}

TEST_F(Dialing, AServiceCodeIsNeverCalled)
{
    Spy::Replace("TestMode_TestBegin", [] {});
    Set(cfg::PredialAutodial, 1);
    talkLogic_EnterPredialUI('#');
    PressKeys("*");
    Advance(10000);
    PressKeys("6");
    EXPECT_THAT(Spy::Calls("TestMode_TestBegin"), SizeIs(1));
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_TRUE(CPredialRoutine::IsTestModePrefix("#*"));
    for (const char* pszText : {"", "*", "#*6#"})
        EXPECT_FALSE(CPredialRoutine::IsTestModePrefix(pszText)) << pszText;
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}

TEST_F(Dialing, AProvisioningCodeOpensItsEntryInsteadOfACall)
{
    Set(cfg::PredialAutodial, 1);
    talkLogic_EnterPredialUI('*');
    PressKeys("*84");
    Advance(5000);
    EXPECT_EQ(FocusedState(), SESSION_PREDIAL) << "the beginning of a code is not dialled";
    EXPECT_EQ(Notifications().Count(TALK_NOTIFY_AUTOP_CODE), 0u);

    PressKeys("7**");
    EXPECT_EQ(Notifications().Count(TALK_NOTIFY_AUTOP_CODE), 1u);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}

TEST_F(Dialing, ActionsThatNeedAnAccountSendNothingWithoutOne)
{
    talkLogic_EnterPredialUI('#');
    Sessions().GetFocusedSession()->GetCallInfoAsSub()->m_pSipAccount = nullptr;
    Act(TALK_ACTION_GROUP_PICKUP);
    Act(TALK_ACTION_RETRIEVE_PARK);
    EXPECT_THAT(Spy::Calls("retrieve"), IsEmpty());
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(Dialing, VoiceMailIsCalledOnTheAccountOfTheScreenThatItCloses)
{
    Spy::Replace("SettingUI_VoiceMailCallOut", [](int) { return true; });
    talkLogic_EnterDialUI("12", 0);
    Act(TALK_ACTION_VOICE_MAIL);
    EXPECT_THAT(Spy::Calls("SettingUI_VoiceMailCallOut"), ElementsAre("SettingUI_VoiceMailCallOut(0)"));
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(CallLog(), IsEmpty());
}

TEST_F(Dialing, ASharedLineWithoutAFreeAppearanceFails)
{
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
    talkLogic_EnterDialUI("");
    Advance(1);
    EXPECT_EQ(FocusedData<DataCallFinished>().strText, "Share line unavailable");
    StartOver();

    talkLogic_CallOut("200");
    Advance(1);
    EXPECT_EQ(FocusedData<DataCallFinished>().strText, "Share line unavailable");
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}

TEST_F(Dialing, AParkCodeGoesToTheParkServiceAndAnEmptyOneNowhere)
{
    talkLogic_EnterRetrieveParkUI("", 0);
    Act(TALK_ACTION_CONFIRM);
    ASSERT_EQ(FocusedState(), SESSION_RETRIEVE_PARK);

    PressKeys("701");
    Advance(4001);
    EXPECT_THAT(Spy::Calls("retrieve"), ElementsAre("retrieve 701 0"));
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}

TEST_F(Dialing, AParkNoticeRemindsUntilTheCallIsRetrieved)
{
    Set(cfg::CallParkRingNotifyType, 1);
    Set(cfg::BSFTActive, 1);
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "1100");
    KvaMsgHandler_NotifyAppPayload(true, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"200", "Ann"}));
    Advance(30000);
    EXPECT_THAT(Spy::Calls("voice_PlayTone(12, 300, 5"), SizeIs(3));

    Act(TALK_ACTION_RETRIEVE_PARK);
    EXPECT_THAT(Spy::Calls("retrieve"), ElementsAre("retrieve 1100 0"));
    EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 0u);
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(Dialing, AnAppearanceIsGivenBackEvenWhenTheServerReleasesThoseOfItsCalls)
{
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
    Set(cfg::AutoReleaseLineBySrv, 1);
    Post(PHONE_MSG_SCA_CALLSTATUS_INFO, 0, 0, "<sip:pbx>;appearance-index=1;appearance-state=active,");
    EnablePasswordDialling();

    // From the dial screen, and from a call that waits for its appearance.
    for (const bool bDialScreen : {true, false})
    {
        if (bDialScreen)
            talkLogic_EnterDialUI("");
        else
            talkLogic_CallOut("94711200");
        Advance(100);
        EXPECT_THAT(Texts(), Not(Contains(HasSubstr("4711"))));
        Act(TALK_ACTION_CANCEL);
        EXPECT_THAT(Sip().Of(SIP_REQ_SEIZE_LINE),
                    ElementsAre(Field(&msgObject::lParam, 1), Field(&msgObject::lParam, 0)));
        EXPECT_EQ(LastTarget(SIP_REQ_SEIZE_LINE), "appearance-index=2");
        EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
        StartOver();
    }
}

TEST_F(Dialing, ASeizureThatTheServerRefusesEndsTheCallBeforeItGoesOut)
{
    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
    Post(PHONE_MSG_SCA_CALLSTATUS_INFO, 0, 0, "<sip:pbx>;appearance-index=1;appearance-state=active,");
    talkLogic_CallOut("200");
    Advance(100);
    ASSERT_EQ(Sip().Count(SIP_REQ_SEIZE_LINE), 1u);
    const msgObject seizure = Sip().Last(SIP_REQ_SEIZE_LINE);

    Post(PHONE_MSG_BLA_SEIZE_LINE, seizure.wParam, 0);
    EXPECT_EQ(FocusedData<DataCallFinished>().strText, "Share line unavailable");
    EXPECT_FALSE(FocusedData<DataCallFinished>().bOfferNewCall);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
    Post(PHONE_MSG_BLA_SEIZE_LINE, seizure.wParam, 1);
    EXPECT_EQ(LastTarget(SIP_REQ_INVITE), "");
}
