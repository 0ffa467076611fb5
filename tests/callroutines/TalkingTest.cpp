/*
 * Covers what can happen in a call that is already talking: digits, hold and resume, parking,
 * recording, door phone commands, server conferences and hanging up. TalkWith brings a call into
 * that state, Act or a key triggers the action, and the tests compare the messages to the SIP and
 * voice services with the data on the call. Many tests call Forget after the setup, because the
 * message checks would otherwise count the setup's own messages. Where a call must not do
 * something, the test often shows the allowed case beside it.
 */
#include "RoutineFixture.h"

#include <holdbay/CallParkApi.h>
#include <lines/LineState.h>
#include <misc/CharField.h>

using Talking = RoutineFixture;

TEST_F(Talking, ADigitTakesTheWayThatTheAccountAsksFor)
{
    Set(cfg::LocalDtmfTone, 0);
    TalkWith(77);
    PressKeys("5");
    EXPECT_THAT(Vpm().Of(VPM_MSG_REMOTE_DTMF), ElementsAre(IsMessage(VPM_MSG_REMOTE_DTMF, 77, 69)));
    EXPECT_EQ(Vpm().Last(VPM_MSG_REMOTE_DTMF).ExtraRecord<int32_t>(), DTMF_DIR_REMOTE);

    Act(TALK_ACTION_HOLD);
    Forget();
    PressKeys("5");
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF) + Sip().Count(SIP_REQ_DTMF), 0u);

    // The call is still on hold, yet with this type the digit goes out through SIP. The voice
    // service gets a message too, with -1 in place of the call's id.
    configParser_SetAccountInt(cfg::AccountDTMFType, 0, DTMF_SIP_INFO_WITH_TONE);
    PressKeys("5");
    EXPECT_THAT(Sip().Of(SIP_REQ_DTMF), ElementsAre(IsMessage(SIP_REQ_DTMF, 77, 5)));
    EXPECT_THAT(Vpm().Of(VPM_MSG_REMOTE_DTMF), ElementsAre(IsMessage(VPM_MSG_REMOTE_DTMF, -1)));
}

TEST_F(Talking, PreDialledDigitsGoOutOnceAndStayOutOfTheLog)
{
    CallOut_Param param;
    // Six characters but five digits to send, as the x is skipped. None has gone out 149 ms after
    // the call is established.
    param.strPreDTMF = "8642x#";
    talkLogic_CallOut("200", "", 0, &param);
    Establish(Sip().Last(SIP_REQ_INVITE).SignedWParam());
    Advance(149);
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF), 0u);
    Advance(2000);
    EXPECT_EQ(Vpm().Count(VPM_MSG_REMOTE_DTMF), 5u);
    // Proves that the step was logged at all; without it, the missing digits would say nothing
    // about masking.
    EXPECT_TRUE(Log().Contains("SendPreDTMF("));
    EXPECT_FALSE(Log().Contains("8642x"));
}

TEST_F(Talking, TheOnlyCallKeepsItsChannelOnHoldAndRestartsOnResume)
{
    TalkWith(77);
    Forget();
    Act(TALK_ACTION_HOLD);
    EXPECT_THAT(Sip().Last(SIP_REQ_HOLD), IsMessage(SIP_REQ_HOLD, 77, 1));
    EXPECT_THAT(Vpm().Last(VPM_MSG_HOLD), IsMessage(VPM_MSG_HOLD, 77, 1));

    Act(TALK_ACTION_RESUME);
    EXPECT_THAT(Sip().Last(SIP_REQ_HOLD), IsMessage(SIP_REQ_HOLD, 77, 0));
    // The list begins after Forget and holds nothing from the hold itself, so the channel stayed
    // up until the resume, which stops and starts it.
    EXPECT_THAT(Vpm().Of(VPM_MSG_TALK), ElementsAre(IsMessage(VPM_MSG_TALK, 77, 0), IsMessage(VPM_MSG_TALK, 77, 1)));
    EXPECT_THAT(ActionUrlEvents(), ElementsAre(ACTION_URL_HOLD, ACTION_URL_UNHOLD));

    Act(TALK_ACTION_HOLD);
    Act(TALK_ACTION_RESUME);
    // The hold in between took effect, but this resume follows the one before too closely and is
    // dropped. After 300 ms the same action works.
    EXPECT_TRUE(CallOf(77)->m_bLocalHold) << "a second resume within 300 ms";
    Advance(300);
    Act(TALK_ACTION_RESUME);
    EXPECT_FALSE(CallOf(77)->m_bLocalHold);
}

TEST_F(Talking, AnEncryptedCallWaitsForItsNewKeysAfterAResume)
{
    VOICE_PARAM media = Media();
    // A key in the media is what marks the call as encrypted here; the second Establish hands it
    // to the call.
    CopyToField(media.audio_srtp_encode, "first");
    TalkWith(77);
    Establish(77, media);
    Act(TALK_ACTION_HOLD);
    Act(TALK_ACTION_RESUME);
    // The resume has stopped the channel but not started it; the start waits until the call is
    // established again with its media.
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 77, 0));

    Establish(77, media);
    EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 77, 1));
}

TEST_F(Talking, ACallHeldByTheFarEndOnlyListens)
{
    TalkWith(77);
    Post(PHONE_MSG_CALL_REMOTE_HOLD, 77, 1);
    EXPECT_EQ(Vpm().Last(VPM_MSG_SETUP_NETWORK).ExtraRecord<VOICE_PARAM>()->audio_send_recv, MEDIA_RECEIVE_ONLY);
    EXPECT_FALSE(FocusedData<DataTalking2UI>().bAllowTran);
    EXPECT_FALSE(FocusedData<DataTalking2UI>().bAllowConf);

    Post(PHONE_MSG_CALL_REMOTE_HOLD, 77, 0);
    // The end of the remote hold is followed by a fresh Establish, and its media is what puts the
    // direction back to 0.
    Establish(77);
    EXPECT_EQ(Vpm().Last(VPM_MSG_SETUP_NETWORK).ExtraRecord<VOICE_PARAM>()->audio_send_recv, 0);
}

TEST_F(Talking, AHeldCallRemindsAndSurvivesHangingUp)
{
    Set(cfg::PlayHoldToneSwitch, 1);
    Set(cfg::PlayHoldToneDelay, 10);
    Press(PHONE_KEY_OFF_HOOK);
    TalkWith(77);
    Act(TALK_ACTION_HOLD);
    Press(PHONE_KEY_ON_HOOK);
    // Neither the handset nor a requested cancel ends a call on hold.
    Act(TALK_ACTION_CANCEL, CANCEL_BY_REQUEST);
    // With a delay of 10 the reminder comes about every 10000 ms, so two fit into this time.
    Advance(20002);
    EXPECT_THAT(Spy::Calls("voice_PlayToneInTalk(12, 300, 5)"), SizeIs(2));
    EXPECT_EQ(StateOf(77), SESSION_TALKING);
}

TEST_F(Talking, ParkingDefaultsToTheOwnExtensionAndAFailureHoldsTheCall)
{
    configParser_SetAccountString(cfg::AccountRegisterName, 0, "1100");
    TalkWith(77);
    Act(TALK_ACTION_PARK);
    // The first request is still open, so the second press must not send another.
    Act(TALK_ACTION_PARK);
    // Call 77, the account's own name 1100 as the extension, the far end 200 and account 0.
    EXPECT_THAT(Spy::Calls("park"), ElementsAre("park 77 1100 200 0"));

    KvaMsgHandler_NotifyAppText(true, CALLPARK_NOTIFY_PARK_FAILED, 77, 0, "Occupied");
    EXPECT_TRUE(CallOf(77)->m_bLocalHold);
    EXPECT_EQ(FocusedData<DataTalking2UI>().strNotice, "Occupied");
}

TEST_F(Talking, ACallWithoutAnAccountNeitherParksNorFlashesNorTransfers)
{
    // A second real session gives the transfer a valid target, so that the missing account is what
    // stops it. Call 77 comes last to have the focus.
    TalkWith(78);
    TalkWith(77);
    CallOf(77)->m_pSipAccount = nullptr;
    Forget();
    Act(TALK_ACTION_PARK);
    Act(TALK_ACTION_PARK);
    Act(TALK_ACTION_FLASH);
    Act(TALK_ACTION_TRANSFER_TO_SESSION, SessionOf(78)->GetSessionID());
    EXPECT_THAT(Spy::Calls("park"), IsEmpty());
    EXPECT_THAT(Sip().All(), IsEmpty());
    EXPECT_EQ(SessionCount(), 2);
}

TEST_F(Talking, TheRecordingServersReplySetsStateAndNotice)
{
    const struct
    {
        const char* pszReply;
        bool bRecording;
        URL_RECORD_RESULT eNotice;
    } replies[] = {
        {"Sorry, the recording box is full.", false, URL_RECORD_BOX_FULL},
        {"The recording was successfully started", true, URL_RECORD_NONE},
        {"anything else", true, URL_RECORD_NONE},
        {"It cannot be stopped", true, URL_RECORD_CANNOT_STOP},
        {"successfully stopped", false, URL_RECORD_NONE},
        {"This call cannot be recorded", false, URL_RECORD_CANNOT_RECORD},
    };
    TalkWith(77);
    // The replies run on one call, so each starts from the state that the one before left. "It
    // cannot be stopped" keeps the recording on, while a full box or a call that cannot be
    // recorded leaves it off.
    for (const auto& reply : replies)
    {
        SessionOf(77)->ProcessURLRecord(77, true, reply.pszReply);
        EXPECT_EQ(CallOf(77)->m_bURLRecording, reply.bRecording) << reply.pszReply;
        EXPECT_EQ(CallOf(77)->m_iURLRecordResult, reply.eNotice) << reply.pszReply;
        // The notice clears itself within a second, whereas the recording state stays.
        Advance(1000);
        EXPECT_EQ(CallOf(77)->m_iURLRecordResult, URL_RECORD_NONE);
    }
}

TEST_F(Talking, OnlyADoorPhoneTakesCameraCommands)
{
    TalkWith(77);
    Act(TALK_ACTION_CAMERA_CONTROL, CAMERA_UP);
    CallOf(77)->m_eVideoPhoneType = VIDEO_PHONE_DOOR;
    // The call is a door phone by now, so it is the value 5 that is turned down.
    Act(TALK_ACTION_CAMERA_CONTROL, 5);
    EXPECT_EQ(Sip().Count(SIP_REQ_INFO), 0u);

    Act(TALK_ACTION_CAMERA_CONTROL, CAMERA_UP);
    const msgObject request = Sip().Last(SIP_REQ_INFO);
    // The extra data has a fixed size of 512 bytes: the content type stands at its start and the
    // body at offset 64, so a change to this layout must change both reads.
    EXPECT_EQ(request.GetExtraSize(), 512);
    EXPECT_EQ(request.ExtraText(), "application/gs-key-event");
    EXPECT_EQ(request.ExtraText(64), "Signal=UP");
}

class ServerConference : public RoutineFixture
{
protected:
    /// Merges call 77, on hold, with 78, and answers with the id of the conference call.
    int Merge()
    {
        // With type 2 and an address the conference is set up on the server, by a request of its
        // own, instead of being mixed in the phone.
        configParser_SetAccountInt(cfg::AccountConfType, 0, 2);
        configParser_SetAccountString(cfg::AccountConfURI, 0, "sip:conference@pbx.example");
        TalkWith(77);
        TalkWith(78);
        Act(TALK_ACTION_CONFERENCE);
        return Sip().Last(SIP_REQ_CONFERENCE_CREATE).SignedWParam();
    }
};

TEST_F(ServerConference, TakesOverTwoCallsAndThenAThird)
{
    const int iConference = Merge();
    const msgObject request = Sip().Last(SIP_REQ_CONFERENCE_CREATE);
    // The number of call ids in the extra data, which follow in the order in which the calls were
    // made.
    EXPECT_EQ(request.lParam, 2);
    EXPECT_THAT((request.ExtraRecord<std::array<int32_t, 2>>()), Optional(ElementsAre(77, 78)));
    EXPECT_EQ(FocusedState(), SESSION_NETWORK_CONF_CONNECTING);

    Establish(iConference);
    // The server ends the two single calls once it has taken them over. The conference alone
    // stays, and the phone sends no hang-up itself.
    RemoteHangUp(77);
    RemoteHangUp(78);
    EXPECT_EQ(FocusedState(), SESSION_NETWORK_CONF);
    EXPECT_EQ(SessionCount(), 1);
    EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 0u);

    // Neither action applies to a server conference: the talking screen stays and no target entry
    // opens.
    Act(TALK_ACTION_PARK);
    Act(TALK_ACTION_TRANSFER);
    EXPECT_EQ(ShownDialog(), DLG_TALKING);

    TalkWith(79);
    Act(TALK_ACTION_CONFERENCE);
    EXPECT_THAT(Sip().Last(SIP_REQ_CONFERENCE_ADD), IsMessage(SIP_REQ_CONFERENCE_ADD, iConference, 79));
    RemoteHangUp(79);
    // The conference was on hold while the user talked with 79, and it is resumed when that call
    // leaves.
    EXPECT_THAT(Sip().Last(SIP_REQ_HOLD), IsMessage(SIP_REQ_HOLD, iConference, 0));
}

TEST_F(ServerConference, GivesTheCallsBackWhenItFails)
{
    // Redial is on to show that a failed conference is not dialled again as an ordinary call would
    // be.
    Set(cfg::AutoRedialSwitch, 1);
    for (const int iBusyToneSeconds : {3, 0})
    {
        Set(cfg::BusytoneDelay, iBusyToneSeconds);
        Post(PHONE_MSG_CALL_FAIL, Merge(), 503);
        EXPECT_THAT(Vpm().Last(VPM_MSG_TALK), IsMessage(VPM_MSG_TALK, 78, 1));

        // Long enough for the busy tone of 3 seconds to end; with 0 there is none to wait for.
        // Both calls must be there in either case, with 78 in focus and a voice channel open.
        Advance(3000);
        EXPECT_EQ(Sessions().GetSessionListSize(true), 2);
        EXPECT_TRUE(SessionOf(78)->IsFocusedSession());
        EXPECT_NE(voice_GetCurrentChannel(), CHANNEL_IDLE);
        EXPECT_THAT(CallLog(), IsEmpty());
        StartOver();
    }
}

TEST_F(Talking, TheDoorOpensOnlyForAListedDoorPhoneAndItsCodeStaysOutOfTheLog)
{
    Root().Write("/config/data/doorphonedata.xml",
                 R"(<DoorPhone><item phone_number="700" unlock_pin="47*1"/></DoorPhone>)");
    // The file was written behind the phone's back, so the broadcast is needed to have it read.
    Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_DOOR_PHONE);
    TalkWith(77, "200");
    Act(TALK_ACTION_OPEN_DOOR);
    EXPECT_EQ(Sip().Count(SIP_REQ_DTMF) + Vpm().Count(VPM_MSG_REMOTE_DTMF), 0u);
    StartOver();

    TalkWith(78, "700");
    PressSoftKey("Open Door");
    const auto code = [](int iCode) { return IsMessage(SIP_REQ_DTMF, 78, iCode); };
    // The pin 47*1 goes out digit by digit, with the star as 10.
    EXPECT_THAT(Sip().Of(SIP_REQ_DTMF), ElementsAre(code(4), code(7), code(10), code(1)));
    EXPECT_FALSE(Log().Contains("47*1"));
}

TEST_F(Talking, PublicAndPrivateHoldNameTheAppearanceOnlyOnASharedLine)
{
    TalkWith(77);
    Act(TALK_ACTION_PRIVATE_HOLD);
    // Without a shared line a private hold is an ordinary hold.
    EXPECT_THAT(Sip().Of(SIP_REQ_HOLD), ElementsAre(IsMessage(SIP_REQ_HOLD, 77, 1)));

    configParser_SetAccountInt(cfg::AccountBLAType, 0, BLA_TYPE_APPEARANCES);
    CallOf(77)->m_iBLAIndex = 3;
    Act(TALK_ACTION_PUBLIC_HOLD);
    Act(TALK_ACTION_PRIVATE_HOLD);
    EXPECT_THAT(Sip().Of(SIP_REQ_PUBLIC_HOLD), ElementsAre(IsMessage(SIP_REQ_PUBLIC_HOLD, 77, 0)));
    EXPECT_THAT(Sip().Of(SIP_REQ_PRIVATE_HOLD), ElementsAre(IsMessage(SIP_REQ_PRIVATE_HOLD, 77, 1)));
    EXPECT_EQ(LastTarget(SIP_REQ_PRIVATE_HOLD), "appearance-index=3");
    // Still the one from before the line was shared, so the two special holds sent no ordinary
    // hold beside their own request.
    EXPECT_EQ(Sip().Count(SIP_REQ_HOLD), 1u);
}

TEST_F(Talking, OnlyACallThatTalksEndsByTheHookOrByTheEndRequest)
{
    Press(PHONE_KEY_OFF_HOOK);
    TalkWith(77);
    Act(TALK_ACTION_HOLD);
    Press(PHONE_KEY_ON_HOOK);
    EXPECT_EQ(StateOf(77), SESSION_TALKING);

    Press(PHONE_KEY_OFF_HOOK);
    // A cancel by request is turned down for a held call and reports false, while the user's own
    // cancel below ends the same call.
    EXPECT_FALSE(Act(TALK_ACTION_CANCEL, CANCEL_BY_REQUEST));
    EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 0u);
    Act(TALK_ACTION_CANCEL);
    EXPECT_THAT(Sip().Of(SIP_REQ_HANG_UP), ElementsAre(IsMessage(SIP_REQ_HANG_UP, 77)));
    StartOver();

    // With the switch at 0 the headset's closing key leaves the call alone; with 1 the same key
    // ends it.
    Set(cfg::HeadSetKeyInTalkSwitch, 0);
    Press(PHONE_KEY_HEADSET);
    TalkWith(78);
    ASSERT_EQ(voice_GetCurrentChannel(), CHANNEL_HEADSET);
    Press(PHONE_KEY_WIRELESS_CLOSE);
    EXPECT_EQ(StateOf(78), SESSION_TALKING) << "the headset's keys are dead in its calls";
    Set(cfg::HeadSetKeyInTalkSwitch, 1);
    Press(PHONE_KEY_WIRELESS_CLOSE);
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(Talking, TheServerCanHoldAndResumeACallOnce)
{
    TalkWith(77);
    Forget();
    // Each order comes twice, but a repeated one changes nothing and sends nothing, so four
    // messages give one hold and one resume.
    for (const int iHold : {1, 1, 0, 0})
        Post(PHONE_MSG_CLICK_TO_DIAL, 77, iHold);
    EXPECT_THAT(Sip().Of(SIP_REQ_HOLD), ElementsAre(IsMessage(SIP_REQ_HOLD, 77, 1), IsMessage(SIP_REQ_HOLD, 77, 0)));
}
