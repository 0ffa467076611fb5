/*
 * Checks the idle screen of a started phone with one account: its texts, keys, status popups, XML
 * lines and lamp events. Tests press keys, add a status or post a message, move the clock where
 * time matters, and read back the visible texts, the box or the recorded calls. A status can feed
 * both a popup and a line on the screen, and its popup waits until the idle screen is on top.
 */
#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>

#include <ZVSTL/ZVList.h>
#include <audiopath/Voice.h>
#include <baseview/TextPage.h>
#include <callcore/CallTypes.h>
#include <callcore/TalkLogic.h>
#include <historyview/CallLogUI.h>
#include <idleview/IdleScreenUI.h>
#include <lamps/LedLamp.h>
#include <lines/LineState.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <protocol/SystemMessages.h>
#include <sundry/AccessControl.h>
#include <sundry/Status.h>
#include <windowmgr/UIManager.h>

using namespace testing;

// The spies record calls as text, such as "CallLogUI_EnterLocal(1, true, true)", which Spy::Calls
// finds by the start of the name.
SPY_ON(void, talkLogic_EnterPredialUI, (int iKey, int iAccountID), (iKey, iAccountID))
SPY_ON(bool, CallLogUI_EnterLocal, (int nIndex, bool bEnterList, bool bFromIdle), (nIndex, bEnterList, bFromIdle))
SPY_ON(bool, ledlamp::ledlamp_PostEvent, (LAMP_EVENTTYPE eEvent, bool bOn), (eEvent, bOn))

namespace
{

class IdleScreen : public PhoneFixture
{
protected:
    void SetUp() override
    {
        // The account and its label are set before StartPhone, so the first screen shows them
        // already.
        AddAccount(0, "100");
        configParser_SetAccountString(cfg::AccountLabel, 0, "Front desk");
        StartPhone();
    }

    static void CoverWithPage()
    {
        Pages_OpenText({.strTitle = "Page", .fnText = [] { return std::string(); }});
    }
};

TEST_F(IdleScreen, ShowsTheAccountAndKeepsTheTimeInTheChosenFormats)
{
    EXPECT_THAT(Texts(), ElementsAre("[Registered]", "Front desk", "10:30 AM", "Fri Mar 15"));

    configParser_SetConfigInt(cfg::LocalTimeTimeFormatType, 1);
    configParser_SetConfigInt(cfg::LocalTimeDateFormatType, 2);
    ReportLineState(0, LS_REGISTER_FAIL);
    Advance(60'000);
    EXPECT_THAT(Texts(), ElementsAre("[Not Registered]", _, "10:31", "2024-03-15"));
}

TEST_F(IdleScreen, KeysDoWhatTheyAreProgrammedForAndADigitStartsACall)
{
    EXPECT_THAT(SoftKeys(), ElementsAre("History", "Directory", "DND", "Menu"));
    PressSoftKey("DND");
    EXPECT_THAT(Texts(), Contains("[DND]"));

    PressKeys("0");
    // 48 is the character code of the digit 0; the account argument is left open.
    EXPECT_THAT(Spy::Calls("talkLogic_"), ElementsAre(StartsWith("talkLogic_EnterPredialUI(48,")));
}

TEST_F(IdleScreen, ThePhoneBookKeyOpensTheDirectoryFromTheIdleScreenAndTheMenus)
{
    const std::pair<const char*, std::function<void()>> CASES[] = {
        {"idle", [] {}},
        {"menu", [this] { PressSoftKey("Menu"); }},
        {"sub-menu", [this] { PressSoftKey("Menu"), Open("Features"); }},
    };
    for (const auto& [pszFrom, fnGoThere] : CASES)
    {
        fnGoThere();
        Press(PHONE_KEY_PHONEBOOK);
        EXPECT_EQ(Screen().strTitle, "All Contacts") << pszFrom;
        UIManager_ReturnToIdle(false);
    }
    Shot("phonebook-key");
}

TEST_F(IdleScreen, TheVolumeKeysSetTheRingerAndShowWhenItIsSilent)
{
    // One step above silence, so a single key press reaches 0 and the next one brings 1 back.
    voice_SetVolume(1, VOLUME_RING, true);
    Press(PHONE_KEY_VOLUME_DOWN);
    EXPECT_THAT(Texts(), Contains("[Silent]"));

    Press(PHONE_KEY_VOLUME_UP);
    EXPECT_EQ(voice_GetVolume(VOLUME_RING), 1);
    EXPECT_THAT(Texts(), Not(Contains("[Silent]")));
    Shot("volume");
}

TEST_F(IdleScreen, StatusPopupsWaitTheirTurnAndStayAwayOnceAnswered)
{
    // A covered idle screen holds its popups back; on return voice mail comes first although the
    // missed call was added earlier.
    CoverWithPage();
    CommonUnits_AddStatus(PS_MISSED_CALLS, "1");
    CommonUnits_AddStatus(PS_VOICE_MAIL, "3");
    EXPECT_EQ(BoxText(), "");
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(BoxText(), "3 New Voice Mail(s)");
    Shot("popup");

    // Covered without an answer, the popup comes back; Exit settles it and lets the next one up.
    CoverWithPage();
    Press(PHONE_KEY_CANCEL);
    EXPECT_EQ(BoxText(), "3 New Voice Mail(s)");
    PressSoftKey("Exit");

    EXPECT_EQ(BoxText(), "1 New Missed Call(s)");
    // A new count changes the popup that is already open instead of queuing another.
    CommonUnits_AddStatus(PS_MISSED_CALLS, "2");
    EXPECT_EQ(BoxText(), "2 New Missed Call(s)");
    // Takes the place of the call log and reports success, so the idle screen stays on top and its
    // texts can be read.
    Spy::Replace("CallLogUI_EnterLocal", [](int, bool, bool) { return true; });
    PressSoftKey("View");
    EXPECT_THAT(Spy::Calls("CallLogUI_"), ElementsAre("CallLogUI_EnterLocal(1, true, true)"));
    EXPECT_EQ(BoxText(), "");
    EXPECT_THAT(Texts(), IsSupersetOf({"[Missed Calls]", "2", "[Voice Mail]", "3"}));
}

TEST_F(IdleScreen, APopupGoesWithItsCauseAndDoesNotHoldUpDialling)
{
    CommonUnits_AddStatus(PS_NETWORK_UNAVAILABLE, "Cable Disconnect");
    EXPECT_EQ(BoxText(), "Cable Disconnect");
    CommonUnits_RemoveStatus(PS_NETWORK_UNAVAILABLE);
    EXPECT_EQ(BoxText(), "");

    CommonUnits_AddStatus(PS_TEXT_MESSAGES, "1");
    Pump();
    PressKeys("1");
    EXPECT_THAT(Spy::Calls("talkLogic_"), SizeIs(1));
}

TEST_F(IdleScreen, TheMessageKeyCallsTheMailboxAndRedialCallsItAgain)
{
    configParser_SetAccountString(cfg::AccountVoiceMailNumber, 0, "*97");
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 1);
    PressSoftKey("Exit");
    Press(PHONE_KEY_MESSAGE);
    EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_INVITE), 1u);

    talkLogic_ExitFocusSession();
    // Redial is pressed on the idle screen, which may come back some time after the call is left.
    ASSERT_TRUE(AdvanceUntil([this] { return TopDialog() == "CDlgIdleScreen"; }));
    Press(PHONE_KEY_REDIAL);
    EXPECT_EQ(SipClient(0).Received().Count(SIP_REQ_INVITE), 2u);
}

TEST_F(IdleScreen, HotDeskingClearsTheAccountsOnlyAfterOk)
{
    // Cancel goes first, since OK switches off the account that both cases look at.
    for (const auto& [pszAnswer, nEnabled] : {std::pair("Cancel", 1), {"OK", 0}})
    {
        IdleScreenUI_PopupHoteDeskBaseMessage();
        PressSoftKey(pszAnswer);
        EXPECT_EQ(configParser_GetAccountInt(cfg::AccountEnable, 0), nEnabled) << pszAnswer;
    }
}

TEST_F(IdleScreen, RemoteControlIsGrantedByOkAlone)
{
    configParser_SetConfigInt(cfg::AURIShowMsgBoxEnable, 1);
    // OK stands last because it turns the question off for later requests; a page that covers the
    // box counts as a refusal.
    const std::pair<std::function<void()>, int> CASES[] = {
        {[this] { PressSoftKey("Cancel"); }, 1},
        {[this] { CoverWithPage(), Press(PHONE_KEY_CANCEL); }, 1},
        {[this] { PressSoftKey("OK"); }, 0},
    };
    for (const auto& [fnAnswer, nStillAsks] : CASES)
    {
        msgObject request(PHONE_MSG_ACTION_URI, 0, 0);
        // The request gets false whatever the user answers later; the answer changes the setting.
        EXPECT_FALSE(accessCtr_Process(&request));
        EXPECT_EQ(BoxText(), "Allow remote control?");
        fnAnswer();
        EXPECT_EQ(configParser_GetConfigInt(cfg::AURIShowMsgBoxEnable), nStillAsks);
    }
}

TEST_F(IdleScreen, XmlStatusLinesTakeTurnsWhenTheyDoNotFit)
{
    ZVList<CustomNotify> listLines;
    listLines.push_back({0, 1, -1, "/phone/resource/xml_pic/note.png", "Queue: 4 waiting", ""});
    listLines.push_back({1, 0, 12, "", "Fire drill at noon", ""});
    listLines.push_back({2, 3, 1, "", "Large", ""});
    // Numbers far outside those of the other lines and a path that leads elsewhere must not keep
    // the text from taking its turn.
    listLines.push_back({-5, 99, 99, "/../etc/passwd", "Last", ""});
    IdleScreenUI_UpdateXMLBrowser(listLines);
    EXPECT_THAT(Texts(), AllOf(Contains("Queue: 4 waiting"), Not(Contains("Last"))));
    Shot("xml-status");

    // After three seconds the lines change: "Last" comes in and "Large" goes out.
    Advance(3000);
    EXPECT_THAT(Texts(), AllOf(Contains("Last"), Not(Contains("Large"))));

    ZVList<CustomNotify> listNone;
    IdleScreenUI_UpdateXMLBrowser(listNone);
    EXPECT_THAT(Texts(), SizeIs(4));
}

TEST_F(IdleScreen, ThePowerLampFollowsRingingAndWaitingMessages)
{
    // Drops the lamp events of the phone's start.
    Spy::Clear();
    Post(TALK_NOTIFY_RINGING, 1);
    // A repeated ringing state posts no second event, so three posts lead to two calls.
    Post(TALK_NOTIFY_RINGING, 1);
    Post(TALK_NOTIFY_RINGING, 0);
    CommonUnits_AddStatus(PS_VOICE_MAIL, "1");
    Pump();
    EXPECT_THAT(Spy::Calls("ledlamp::"),
                ElementsAre(EndsWith("(1, true)"), EndsWith("(1, false)"), EndsWith("(4, true)")));
}

} // namespace
