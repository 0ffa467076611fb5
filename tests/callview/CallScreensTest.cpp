// Calls as a person makes them: by keys, reading the screen.

#include "../callcore/CallFixture.h"

#include <callcore/RingingRoutine.h>
#include <callcore/TalklogicManager.h>
#include <callview/TalkUI.h>
#include <contacts/ContactGeneralModel.h>
#include <holdbay/CallParkApi.h>
#include <windowmgr/UIManager.h>

// There is no hosted server here, so the request goes no further.
void callPark_CallPark(int nCallId, const chString& strExtension, const chString&, int)
{
    Spy::Detail::Record(fmtString("park %d on %s", nCallId, strExtension.c_str()).str());
}

// The short forms read the top screen and the newest INVITE. The phone gives outgoing calls their
// ids, so tests ask NewestCall for them, and it changes with every call placed.
class CallScreens : public CallFixture
{
protected:
    std::string Title() { return Screen().strTitle; }
    // Calling back() on an empty list is undefined, hence the check.
    std::string LastBox() { return BoxesShown().empty() ? "" : BoxesShown().back(); }
    std::string Invited() { return Sip().Last(SIP_REQ_INVITE).ExtraText(); }
    int NewestCall() { return Sip().Last(SIP_REQ_INVITE).SignedWParam(); }

    // Brings a call to talking by way of the screen. The soft key just accepts it; Establish
    // stands for the far end's confirmation, and the talking time counts from there.
    void Answer(int iCallID, const std::string& strNumber, const std::string& strName)
    {
        Ring(iCallID, Caller(strNumber, strName));
        PressSoftKey("Answer");
        Establish(iCallID);
    }
};

TEST_F(CallScreens, ACallIsAnsweredMutedHeldAndEnded)
{
    Ring(77, Caller("200", "Ann Berg"));
    Shot("ringing");
    EXPECT_EQ(TopDialog(), DLG_RINGING);
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann Berg", "200"}));
    EXPECT_THAT(SoftKeys(), ElementsAre("Answer", "Forward", "Silence", "Reject"));

    // Lifting the handset is enough to answer; no soft key is needed.
    Press(PHONE_KEY_OFF_HOOK);
    EXPECT_EQ(Sip().Count(SIP_REQ_ACCEPT), 1u);
    Establish(77, Media("G722"));
    Advance(65000);
    Press(PHONE_KEY_MUTE);
    Shot("talking");
    // The G722 media given to Establish brings the HD mark, which shares one text with the mute
    // state.
    EXPECT_THAT(Texts(), IsSupersetOf({"00:01:05", "Muted  HD"}));
    EXPECT_THAT(SoftKeys(), ElementsAre("Transfer", "Hold", "End Call", "More"));

    PressSoftKey("Hold");
    EXPECT_EQ(Title(), "Hold");
    Press(PHONE_KEY_HOLD);
    EXPECT_EQ(Title(), "Talking");

    Press(PHONE_KEY_ON_HOOK);
    EXPECT_EQ(Sip().Count(SIP_REQ_HANG_UP), 1u);
    EXPECT_TRUE(UIManager_IsInIdle());
    // The call ended while muted, and the next one must not start that way.
    EXPECT_FALSE(talkLogic_GetMuteStatus());
}

TEST_F(CallScreens, ADigitOnTheIdleScreenBeginsACall)
{
    PressKeys("2009");
    EXPECT_EQ(FocusedState(), SESSION_PREDIAL);
    // Takes the 9 off again, so 200 is what gets dialled.
    PressSoftKey("Delete");
    Shot("dialing");
    EXPECT_THAT(Texts(), Contains("200"));

    PressSoftKey("Send");
    EXPECT_EQ(Invited(), "sip:200@pbx.example");
    Post(PHONE_MSG_CALL_RINGBACK, NewestCall(), RINGBACK_LOCAL);
    Shot("connecting");
    EXPECT_THAT(Texts(), Contains("Ringing..."));

    // The reason sent along with the code is what the finished screen shows.
    Post(PHONE_MSG_CALL_FAIL, NewestCall(), 486, AsExtra("Busy Here"));
    Shot("finished");
    EXPECT_THAT(Texts(), Contains("Busy Here"));
    // The new dial screen starts empty; "200" may still be offered among the numbers called most.
    PressSoftKey("New Call");
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_EQ(TopDialog(), DLG_DIALING);
    EXPECT_EQ(talkUI_GetInputContent(), "");
    EXPECT_EQ(FocusedData<DataDial>().strNumber, "");
    EXPECT_THAT(SoftKeys(), Not(Contains("Delete")));

    Press(PHONE_KEY_CANCEL);
    EXPECT_TRUE(UIManager_IsInIdle());
}

TEST_F(CallScreens, ThePhoneBookKeyOnTheDialScreenPicksTheNumberToDial)
{
    // The contact has a single number, so opening it dials at once.
    ASSERT_GE(NS_DIRECTORY::CContactGeneralModel::GetInstance()->AddContact(
                  {.m_strDisplayName = "Ann Berg", .m_strGroupName = "All Contacts", .m_strMobileNumber = "2040"}),
              0);
    Press(PHONE_KEY_OFF_HOOK);
    ASSERT_EQ(TopDialog(), DLG_DIALING);
    Press(PHONE_KEY_PHONEBOOK);
    Shot("dialing-phonebook");
    EXPECT_EQ(Title(), "Directory");

    Open("Local Directory");
    Open("All Contacts");
    Open("Ann Berg");
    EXPECT_EQ(Invited(), "sip:2040@pbx.example");
    // The call takes the place of the dial screen's session instead of adding a second one.
    EXPECT_EQ(SessionCount(), 1);
}

TEST_F(CallScreens, ACallersNameIsShownWithoutControlOrDirectionCharacters)
{
    Ring(77, Caller("20\u202E07", "Evil\x01\x07Red\tTab\nNew\u2067line\u2069 \u202Egnp.exe"));
    Shot("ringing-control-characters");
    // The characters are dropped without a space in their place, so "Tab" and "New" join, while
    // the real space before "gnp" stays. Left in, the direction marks could show the end of the
    // name reversed.
    EXPECT_THAT(Texts(), IsSupersetOf({"EvilRedTabNewline gnp.exe", "2007"}));
    // The call keeps the name as it came; the filter works on the display alone.
    EXPECT_EQ(CallOf(77)->m_tRemoteInfo.strName, "Evil\x01\x07Red\tTab\nNew\u2067line\u2069 \u202Egnp.exe");
}

// The dial screen is built once and serves every call after.
TEST_F(CallScreens, TheNextCallsDialScreenShowsNothingOfTheLastOne)
{
    Ring(77, Caller("200", "Ann Berg"));
    PressSoftKey("Forward");
    PressKeys("300");
    // Switches the input mode, after which the key reads "abc". The next call must start with
    // "123" again.
    PressSoftKey("123");
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann Berg", "300"}));
    EXPECT_THAT(SoftKeys(), IsSupersetOf({"Forward", "abc"}));
    const CBaseDialog* pFirst = UIManager_GetTopWindow();
    Press(PHONE_KEY_CANCEL);
    PressSoftKey("Reject");
    ASSERT_TRUE(UIManager_IsInIdle());

    Press(PHONE_KEY_OFF_HOOK);
    // Proves that the window is the same one. Were it built anew, the checks below would pass
    // without testing any clearing.
    EXPECT_EQ(UIManager_GetTopWindow(), pFirst);
    EXPECT_EQ(Title(), "Dial");
    EXPECT_EQ(talkUI_GetInputContent(), "");
    EXPECT_THAT(Texts(), AllOf(Not(Contains("Ann Berg")), Not(Contains("300"))));
    EXPECT_THAT(SoftKeys(), AllOf(Contains("123"), Not(Contains("abc")), Not(Contains("Forward"))));
}

TEST_F(CallScreens, ATransferTargetChosenBeforeIsNotTheNextTransfersChoice)
{
    TalkWith(77, "200");
    TalkWith(78, "201");
    TalkWith(79, "202");
    PressSoftKey("Transfer");
    // Moves the choice from 77 to 78, and the cancel must forget it: the next transfer goes to 77,
    // the first in the list.
    Press(PHONE_KEY_DOWN);
    PressSoftKey("Cancel");
    ASSERT_EQ(TopDialog(), DLG_TALKING);

    PressSoftKey("Transfer");
    PressSoftKey("Transfer");
    EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 79, 77));
}

TEST_F(CallScreens, GoingOffHookDialsWhatWasTyped)
{
    for (const int iKey : {PHONE_KEY_HANDFREE, PHONE_KEY_OFF_HOOK})
    {
        // Invited reads the newest INVITE, so the second round must not find the one from the
        // first.
        Forget();
        PressKeys("200");
        Press(iKey);
        EXPECT_EQ(Invited(), "sip:200@pbx.example");
        // The hands-free key switches itself off again, but a lifted handset has to be put down.
        Press(iKey == PHONE_KEY_OFF_HOOK ? PHONE_KEY_ON_HOOK : iKey);
        EXPECT_EQ(SessionCount(), 0);
    }
}

TEST_F(CallScreens, ARingingCallIsSilencedAndForwarded)
{
    Ring(77);
    PressSoftKey("Silence");
    EXPECT_THAT(Vpm().Last(VPM_MSG_RING), IsMessage(VPM_MSG_RING, 0, 0));
    // The volume key brings a silenced ring back.
    Press(PHONE_KEY_VOLUME_UP);
    EXPECT_THAT(Vpm().Last(VPM_MSG_RING), IsMessage(VPM_MSG_RING, 1, 1));

    PressSoftKey("Forward");
    PressKeys("300");
    PressSoftKey("Forward");
    EXPECT_EQ(Sip().Last(SIP_REQ_FORWARD).ExtraText(), "300");
    EXPECT_TRUE(UIManager_IsInIdle());
}

TEST_F(CallScreens, AWaitingCallIsAnsweredSwappedAndJoined)
{
    Answer(77, "200", "Ann");
    Advance(10000);
    Ring(78, Caller("201", "Bob"));
    Shot("waiting");
    EXPECT_THAT(Texts(), Contains("Incoming: Bob"));
    PressSoftKey("Answer");
    Establish(78);
    EXPECT_THAT(Texts(), IsSupersetOf({"Bob", "00:00:00", "Hold: Ann"}));

    PressSoftKey("Swap");
    // Each call has its own clock: Ann has talked for 10 seconds, while Bob started at zero a
    // moment ago.
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "00:00:10", "Hold: Bob"}));

    Press(PHONE_KEY_CONFERENCE);
    Shot("conference");
    ASSERT_EQ(TopDialog(), DLG_CONFERENCE);
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "Bob"}));

    PressSoftKey("Manage");
    // Moves from Ann to Bob, so both the mute and the removal apply to call 78.
    Press(PHONE_KEY_DOWN);
    PressSoftKey("Far Mute");
    Shot("members");
    EXPECT_THAT(Texts(), ElementsAre("Ann", "Bob (Muted)"));
    PressSoftKey("Remove");
    // Removing Bob ends his call alone, and with one call left the talking screen returns.
    EXPECT_THAT(Sip().Of(SIP_REQ_HANG_UP), ElementsAre(IsMessage(SIP_REQ_HANG_UP, 78)));
    EXPECT_EQ(TopDialog(), DLG_TALKING);
}

TEST_F(CallScreens, AConferenceIsBuiltFromOneCallAndSplit)
{
    Answer(77, "200", "Ann");
    PressSoftKey("Conference");
    EXPECT_EQ(Title(), "Conference with");
    // The # sends the number without a soft key.
    PressKeys("201#");
    Establish(NewestCall());
    PressSoftKey("Conference");
    EXPECT_THAT(Vpm().Last(VPM_MSG_CONFERENCE), IsMessage(VPM_MSG_CONFERENCE, 2, 1));

    PressSoftKey("Split");
    // After the split the first call talks and the second is on hold; the down key swaps them.
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "Hold: 201"}));
    Press(PHONE_KEY_DOWN);
    EXPECT_THAT(Texts(), IsSupersetOf({"201", "Hold: Ann"}));
}

TEST_F(CallScreens, ABlindTransferThatFailsComesBack)
{
    Answer(77, "200", "Ann");
    Press(PHONE_KEY_TRANSFER);
    PressKeys("300");
    // The same key opens the target entry and then sends what was typed.
    Press(PHONE_KEY_TRANSFER);
    EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 77, -1));
    // The call still waits for its result but no longer takes up the screen.
    EXPECT_TRUE(UIManager_IsInIdle());

    Post(PHONE_MSG_TRANSFER_RESULT, 77, 1);
    EXPECT_EQ(Title(), "Recall");
    EXPECT_THAT(Vpm().Last(VPM_MSG_RING), IsMessage(VPM_MSG_RING, 1, 1));
    PressSoftKey("Answer");
    EXPECT_EQ(Title(), "Talking");
}

TEST_F(CallScreens, ATransferIsCompletedWhileTheTargetRingsOrTalks)
{
    for (const bool bAnswered : {false, true})
    {
        Answer(77, "200", "Ann");
        PressSoftKey("Transfer");
        PressKeys("300");
        PressSoftKey("Send");
        Post(PHONE_MSG_CALL_RINGBACK, NewestCall(), RINGBACK_LOCAL);
        if (bAnswered)
            Establish(NewestCall());

        PressSoftKey("Transfer");
        // Whether the target rings or talks, the request names the consultation call by its id and
        // not by its number.
        EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 77, NewestCall()));
        EXPECT_EQ(Title(), "Transferring");
        Post(PHONE_MSG_TRANSFER_RESULT, 77, 0);
        EXPECT_TRUE(UIManager_IsInIdle());
    }
}

TEST_F(CallScreens, ACallIsTransferredToOneChosenFromTheOthers)
{
    TalkWith(77, "200");
    TalkWith(78, "201");
    TalkWith(79, "202");
    PressSoftKey("Transfer");
    Press(PHONE_KEY_DOWN);
    Shot("transfer");
    PressSoftKey("Transfer");
    // The other calls are listed as 77 and 78. The down key chooses the second, and 79, which has
    // the focus, is the one transferred.
    EXPECT_THAT(Sip().Last(SIP_REQ_TRANSFER), IsMessage(SIP_REQ_TRANSFER, 79, 78));

    Post(PHONE_MSG_TRANSFER_RESULT, 79, 1);
    EXPECT_THAT(Texts(), Contains("Transfer failed"));
    PressSoftKey("Resume");
    EXPECT_EQ(Title(), "Talking");
    // The notice belongs to the failed attempt and must go once the call talks again.
    EXPECT_THAT(Texts(), Not(Contains("Transfer failed")));
}

TEST_F(CallScreens, ACallIsParkedAndAParkedOneAnnounced)
{
    Answer(77, "200", "Ann");
    PressSoftKey("Park");
    PressKeys("701#");
    EXPECT_THAT(Spy::Calls("park"), ElementsAre("park 77 on 701"));
    EXPECT_EQ(TopDialog(), DLG_TALKING);
    PressSoftKey("End Call");

    // The notice comes from the server after the user's own call has ended, so it opens its screen
    // from idle.
    KvaMsgHandler_NotifyAppPayload(true, CALLPARK_MSG_PARKED, 0, 1, msgPayload::Of(DataParkNotify{"200", "Ann"}));
    Shot("parked");
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "200"}));
    PressSoftKey("Exit");
    EXPECT_TRUE(UIManager_IsInIdle());
}

TEST_F(CallScreens, TheRedialCountdownPlacesTheCall)
{
    configParser_SetConfigInt(cfg::AutoRedialSwitch, 1);
    Post(PHONE_MSG_CALL_FAIL, Call("200"), 486);
    // Accepts the offer to redial and starts the countdown.
    PressSoftKey("OK");
    for (const size_t uInvites : {2u, 3u})
    {
        // The countdown runs for 10000 ms. One millisecond before its end it still shows 1 s and
        // no call has gone out. Each failure starts it anew, so the INVITE count goes from 1 to 2
        // and then 3.
        Advance(9999);
        Shot("redial");
        EXPECT_THAT(Texts(), Contains("Redial in 1 s"));
        Advance(1);
        EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), uInvites);
        Post(PHONE_MSG_CALL_FAIL, NewestCall(), 486);
    }

    PressSoftKey("Cancel");
    // Time for two more countdowns, to show that the cancel has stopped them.
    Advance(20000);
    EXPECT_EQ(Sip().Count(SIP_REQ_INVITE), 3u);
}

TEST_F(CallScreens, QueueDetailsCanBeLeftAndCalledUpAgain)
{
    Ring(77);
    auto* pRinging = RoutineOf<CRingingRoutine>(SessionOf(77));
    pRinging->SetCallCenterInfo("<i><callCenterName>Sales</callCenterName><numCallsInQueue>4</numCallsInQueue></i>");
    pRinging->SetShowCallInfo(true);
    // The details were set on the routine directly, so the screen has to be told to read them.
    CTalklogicManager::GetInstance()->UpdateWnd();

    PressSoftKey("Call Info");
    EXPECT_THAT(Texts(), ElementsAre("Sales", "Calls in queue: 4"));
    PressSoftKey("Back");
    EXPECT_EQ(TopDialog(), DLG_RINGING);
}

// The call logic writes its texts in GB2312; the screens have words of their own only for the errors it sends bare.
// The Cyrillic text, which GB2312 holds too, is one that the screens have no copy of.
TEST_F(CallScreens, AConferenceErrorShowsTheTextThatTheLogicSends)
{
    // A bare error code is shown in the screen's own words.
    CTalklogicManager::GetInstance()->ShowInfo(CONF_ERROR_CODECS_DIFFER);
    EXPECT_EQ(LastBox(), "The audio codecs is different, can\u2019t set up a conference!");
    // The same code with a text of its own: that text, converted from GB2312, must win over the
    // built-in words.
    Error_Info other = {CONF_ERROR_CODECS_DIFFER,
                        "\xA7\xAC\xA7\xE0\xA7\xDF\xA7\xE6\xA7\xD6\xA7\xE2\xA7\xD6\xA7\xDF\xA7\xE8\xA7\xDA\xA7\xF1!"};
    talkUI_UpdateErrorInfo(&other);
    Shot("conference-error-text");
    EXPECT_EQ(LastBox(), "Конференция!");

    Ring(77, Caller("200", "Ann"));
    PressSoftKey("Answer");
    Establish(77, Media("G722"));
    TalkWith(78, "201");
    Act(TALK_ACTION_CONFERENCE);
    ASSERT_EQ(TopDialog(), DLG_CONFERENCE);
    // The conference already exists, so the second request is the one that fails, and the box
    // names the G.722 call as the reason.
    Act(TALK_ACTION_CONFERENCE);
    Shot("conference-error");
    EXPECT_EQ(LastBox(), "Calls in G.722 cannot join this conference.");
}

TEST_F(CallScreens, ASessionThatEndsWithoutARefreshTakesItsScreenAlong)
{
    Answer(77, "200", "Ann");
    // Ends the session directly, without the key or message that would usually redraw the screen.
    // One millisecond later the talking screen must be gone all the same.
    SessionOf(77)->ExitSession(true, true);
    Advance(1);
    EXPECT_TRUE(UIManager_IsInIdle());
}
