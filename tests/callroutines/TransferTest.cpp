/*
 * Follows a call that is handed on, either blindly to a number or to a consultation call. Consult
 * prepares the second kind and answers with the id that the transfer request must then name; a
 * blind request carries -1 instead. The tests post the result, 0 for success and 1 for failure,
 * and check whether the call ends, comes back as a recall or shows the failure. Others try what
 * must not be transferred, and what hanging up does under each setting.
 */
#include "RoutineFixture.h"

#include <kva/Clock.h>

class Transfer : public RoutineFixture
{
protected:
    /// The on-hook key, as it reaches the focused call when the handset was lifted for something else.
    static void PutDown()
    {
        bool bRefresh = true;
        Sessions().GetFocusedSession()->ProcessChannelKey(PHONE_KEY_ON_HOOK, bRefresh);
    }

    /// Call 77 on hold and a consultation call that rings back; answers with the id of that one.
    int Consult(const std::string& strNumber = "300")
    {
        TalkWith(77);
        talkLogic_AttendedTransfer(strNumber);
        // The phone chooses the id of an outgoing call, so it is taken from the INVITE.
        const int iCallID = Sip().Last(SIP_REQ_INVITE).SignedWParam();
        Post(PHONE_MSG_CALL_RINGBACK, iCallID, RINGBACK_LOCAL);
        EXPECT_EQ(StateOf(iCallID), SESSION_TRAN_RINGBACK);
        return iCallID;
    }
};

TEST_F(Transfer, AFailedBlindTransferRingsAgainAndResumes)
{
    TalkWith(77);
    Forget();
    const uint64_t uStart = kvaGetTickCount();
    talkLogic_BlindTransfer("300");
    // The blind transfer itself lets 1000 ms pass on the test's clock, as the call is first put on
    // hold and then transferred.
    EXPECT_EQ(kvaGetTickCount() - uStart, 1000u);
    EXPECT_THAT(Sip().All(), ElementsAre(IsMessage(SIP_REQ_HOLD, 77, 1), IsMessage(SIP_REQ_TRANSFER, 77, -1)));
    EXPECT_EQ(LastTarget(SIP_REQ_TRANSFER), "sip:300@pbx.example");
    EXPECT_THAT(ActionUrlEvents(), IsSupersetOf({ACTION_URL_TRANSFER_CALL, ACTION_URL_BLIND_TRANSFER}));
    // The call still waits for its result but is hidden, so it does not count as an existing
    // session.
    EXPECT_FALSE(talkLogic_SessionExist());

    Post(PHONE_MSG_TRANSFER_RESULT, 77, 1);
    EXPECT_EQ(FocusedState(), SESSION_RECALL);
    EXPECT_NE(RingingFile(), "");

    Act(TALK_ACTION_ANSWER);
    // The call was accepted long ago, so answering the recall takes it off hold instead of sending
    // another accept.
    EXPECT_THAT(Sip().Last(SIP_REQ_HOLD), IsMessage(SIP_REQ_HOLD, 77, 0));
    EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 0u);
    EXPECT_EQ(FocusedState(), SESSION_TALKING);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 77, 1));
}

TEST_F(Transfer, AHiddenCallEndsWithTheResultOrWithoutOne)
{
    TalkWith(77);
    talkLogic_BlindTransfer("300");
    Post(PHONE_MSG_TRANSFER_RESULT, 77, 0);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 0u);

    TalkWith(78);
    talkLogic_BlindTransfer("300");
    // Without a result the hidden call is hung up after two minutes, so it cannot stay behind
    // unseen.
    EXPECT_TRUE(IsSentAfter(120000, SIP_REQ_HANG_UP));

    // A hidden call that fails must not start a redial either.
    Set(cfg::AutoRedialSwitch, 1);
    TalkWith(79);
    talkLogic_BlindTransfer("300");
    Post(PHONE_MSG_CALL_FAIL, 79, 500);
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(Transfer, AnAttendedTransferNamesTheConsultationCall)
{
    const int iConsultation = Consult();
    Establish(iConsultation);
    Forget();
    Act(TALK_ACTION_TRANSFER);
    EXPECT_THAT(Sip().All(), ElementsAre(IsMessage(SIP_REQ_TRANSFER, 77, iConsultation)));
    EXPECT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_TRANSFER_CALL, ACTION_URL_ATTENDED_TRANSFER));
    EXPECT_EQ(FocusedState(), SESSION_TRAN_TALKING);
    EXPECT_EQ(SessionCount(), 1);
}

TEST_F(Transfer, AFailedAttendedTransferAlertsTwelveTimesMore)
{
    Press(PHONE_KEY_OFF_HOOK);
    Establish(Consult());
    Act(TALK_ACTION_TRANSFER);
    Forget();
    Post(PHONE_MSG_TRANSFER_RESULT, 77, 1);
    EXPECT_TRUE(FocusedData<DataTalking2UI>().bTranFailed);

    Advance(120000);
    // One alert at the failure and twelve more in 120000 ms, which is one every 10000 ms.
    EXPECT_THAT(Spy::Calls("voice_PlayTone(11, 300"), SizeIs(13));
    EXPECT_EQ(FocusedState(), SESSION_TALKING);
}

TEST_F(Transfer, WithoutSemiAttendedTransferTheRealNumberIsTransferredToBlindly)
{
    EnablePasswordDialling();
    // The consultation call has only rung so far. With the switch off it is hung up, and its
    // number becomes the target of a blind transfer.
    Set(cfg::SemiAttendedTranSwitch, 0);
    const int iConsultation = Consult("91234200");
    Forget();
    Act(TALK_ACTION_TRANSFER);
    EXPECT_THAT(Sip().Last(SIP_REQ_HANG_UP), IsMessage(SIP_REQ_HANG_UP, iConsultation));
    EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 77, -1));
    EXPECT_EQ(LastTarget(SIP_REQ_TRANSFER), "sip:91234200@pbx.example");
    // The request needs the number as it was dialled, while the log gets the masked form.
    EXPECT_TRUE(Log().Contains("BlindTransfer strNumber=9****200"));
    EXPECT_FALSE(Log().Contains("91234200"));
}

TEST_F(Transfer, HangingUpCompletesItOnlyWhenSet)
{
    for (const int iSwitch : {1, 0})
    {
        Set(cfg::OnhookAttendTranSwitch, iSwitch);
        Press(PHONE_KEY_OFF_HOOK);
        Consult();
        Press(PHONE_KEY_ON_HOOK);
        // A switch of 1 expects one transfer and no hang-up, a switch of 0 the reverse.
        EXPECT_EQ(Sip().Count(SIP_REQ_TRANSFER), static_cast<size_t>(iSwitch));
        EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), static_cast<size_t>(1 - iSwitch));
        StartOver();
    }
}

TEST_F(Transfer, TheTargetEntryBecomesADialScreenWhenItsCallEnds)
{
    TalkWith(77);
    Act(TALK_ACTION_TRANSFER);
    PressKeys("30");
    RemoteHangUp(77);
    // The entry outlives the call that it was opened for and keeps the digits typed so far.
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "30");
}

TEST_F(Transfer, DigitsCanStandInForIt)
{
    Set(cfg::EnableDTMFReplaceTran, 1);
    Set(cfg::TransferDTMF, "*-2");
    TalkWith(77);
    Act(TALK_ACTION_TRANSFER);
    // Of the three characters in "*-2" two go out as digits. No target entry opens, so there is
    // still one session.
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF), 2u);
    EXPECT_EQ(SessionCount(), 1);
}

TEST_F(Transfer, ACallIsNeverHandedToItselfOrToANumberStillBeingTyped)
{
    TalkWith(77);
    const int iOwnID = SessionOf(77)->GetSessionID();
    Act(TALK_ACTION_TRANSFER_TO_SESSION, iOwnID);
    Act(TALK_ACTION_TRANSFER);
    Act(TALK_ACTION_TRANSFER, 77);
    // The target entry has the focus by now, so this offers the call to a session that has no call
    // yet.
    talkLogic_UIEvent(iOwnID, TALK_ACTION_TRANSFER_TO_SESSION, talkLogic_GetFocusedSessionID());

    EXPECT_EQ(Sip().Count(SIP_REQ_TRANSFER), 0u);
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
    EXPECT_EQ(FocusedState(), SESSION_PRE_TRAN);
}

TEST_F(Transfer, ACallOnItsWayCannotBeSwappedBack)
{
    TalkWith(77);
    talkLogic_BlindTransfer("300");
    TalkWith(78, "201");
    Forget();

    Act(TALK_ACTION_SWAP);
    // The hidden call 77 is no partner for a swap; taking it off hold would pull it back from its
    // transfer.
    EXPECT_EQ(Sip().Count(SIP_REQ_HOLD), 0u);
}

TEST_F(Transfer, ARecallIsTakenBackOrDroppedButNeverRefused)
{
    enum Way
    {
        FAR_END_HANGS_UP,
        REFUSED,
        CANCELLED,
        PUT_DOWN,
    };
    for (const Way eWay : {FAR_END_HANGS_UP, REFUSED, CANCELLED, PUT_DOWN})
    {
        SCOPED_TRACE(eWay);
        TalkWith(77);
        talkLogic_BlindTransfer("300");
        Post(PHONE_MSG_TRANSFER_RESULT, 77, 1);
        ASSERT_EQ(StateOf(77), SESSION_RECALL);
        Forget();

        if (eWay == FAR_END_HANGS_UP)
            RemoteHangUp(77);
        else if (eWay == PUT_DOWN)
            PutDown();
        else
            Act(eWay == REFUSED ? TALK_ACTION_REFUSE : TALK_ACTION_CANCEL);

        EXPECT_EQ(Sip().Count(SIP_REQ_REFUSE), 0u);
        EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 0u);
        if (eWay == PUT_DOWN)
        {
            EXPECT_EQ(StateOf(77), SESSION_RECALL);
        }
        else
        {
            // The far end's hang-up needs no answer, while refusing or cancelling a recall sends a
            // hang-up, because the call was accepted before.
            EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), eWay == FAR_END_HANGS_UP ? 0u : 1u);
            EXPECT_EQ(SessionCount(), 0) << "no finished screen";
        }
        StartOver();
    }
}

TEST_F(Transfer, HangingUpOnTheTargetEntryTransfersWhatWasTypedOnlyWhenSet)
{
    for (const int iSwitch : {1, 0})
    {
        SCOPED_TRACE(iSwitch);
        Set(cfg::OnhookBlindTranSwitch, iSwitch);
        Press(PHONE_KEY_OFF_HOOK);
        TalkWith(77);
        Act(TALK_ACTION_TRANSFER);
        ASSERT_EQ(FocusedState(), SESSION_PRE_TRAN);
        PressKeys("300");
        Forget();

        Press(PHONE_KEY_ON_HOOK);
        // With the switch at 0 the typed 300 is dropped and no transfer goes out. In both cases
        // the call itself stays on hold.
        EXPECT_EQ(LastTarget(SIP_REQ_TRANSFER), iSwitch != 0 ? "sip:300@pbx.example" : "");
        EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 0u);
        EXPECT_EQ(SessionCount(), 1) << "the call to be transferred stays";
        EXPECT_TRUE(CallOf(77)->m_bLocalHold);
        StartOver();
    }
}
