/*
 * Checks line keys against calls, account states and edits of the key file. Tests make or receive
 * calls through the fixture, press keys, and read back the light, the shown status and the SIP
 * requests. Calls and keys have separate lives, so several tests reload keys while a call is up
 * and then check that the lights still follow it.
 */
#include "KeyFixture.h"

#include <keypanel/DssKeyLine.h>
#include <padlock/KeyGuard.h>
#include <sharedline/SharedLineApi.h>

// The spied functions are recorded as text with their arguments, and a test can swap their bodies
// with Spy::Replace.
SPY_ON(bool, talkLogic_CallOutBySCALine, (int iAccountID, int iIndex), (iAccountID, iIndex))
SPY_ON(int, bsSCA_GetFirstIndexByStatus, (BLF_STATUS_CODE eStatus, int nAccountId), (eStatus, nAccountId))
SPY_ON(bool, keyGuard_IsEnableModuld, (KEY_GUARD_MODULE eModule, void* pPage), (eModule, pPage))

using LineKeys = KeyFixture;

TEST_F(LineKeys, APressOpensTheDialScreenAndTheKeyShowsThatCall)
{
    Start({{DT_LINE, "0"}});
    EXPECT_EQ(Shown(0).iStatus, 2);

    // The code is given as a plain number here instead of through LineKey; it reaches key 0, whose
    // light and status change below.
    EXPECT_TRUE(dsskey_OnDssKeyClick(0x00FFFFC0));
    Advance(1);
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EXPECT_EQ(Light(0), DL_GREEN);
    EXPECT_EQ(Shown(0).iStatus, 3);
    EXPECT_THAT(Shown(0).listLineStatus, ElementsAre(46));

    EndAllCalls();
    EXPECT_EQ(Light(0), DL_OFF);
    EXPECT_EQ(Shown(0).iStatus, 2);
}

TEST_F(LineKeys, EachCallTakesAKeyWhichAnswersAndResumesIt)
{
    Start({{DT_LINE, "0"}, {DT_LINE, "0"}});
    TalkWith(77);
    Ring(78, "201");
    Advance(1);
    // Key 0 is taken by call 77, so the ringing call goes to the next line key of the same
    // account.
    EXPECT_EQ(Light(1), DL_GREEN_FAST);

    Click(1);
    EXPECT_THAT(Sip().Last(SIP_REQ_ACCEPT), IsMessage(SIP_REQ_ACCEPT, 78));
    Establish(78);
    // Answering call 78 has put call 77 on hold, which key 0 shows by flashing.
    EXPECT_EQ(Light(0), DL_GREEN_FLASH);
    EXPECT_THAT(Shown(0).listLineStatus, ElementsAre(DS_TALK_HELD));

    // Resuming one call holds the other, so a single call is active at a time.
    Click(0);
    EXPECT_FALSE(CallOf(77)->m_bLocalHold);
    EXPECT_TRUE(CallOf(78)->m_bLocalHold);
}

TEST_F(LineKeys, AKeyFollowsItsAccountAndAKeyWithoutOneTakesTheFirstUsable)
{
    // Line -1 ties the second key to no account. It takes account 0 here and then has to show the
    // same status as the first key for each state.
    Start({{DT_LINE, "0"}, {DT_LINE, "0", -1}});
    EXPECT_EQ(Shown(1).strLabel, "100");

    const std::pair<int, int> states[] = {{1, 1}, {3, 0}, {8, 1}, {9, 0}, {2, 2}};
    for (const auto& [nLineState, nStatus] : states)
    {
        ReportLineState(0, nLineState);
        EXPECT_EQ(Shown(0).iStatus, nStatus) << nLineState;
        EXPECT_EQ(Shown(1).iStatus, nStatus) << nLineState;
    }
}

TEST_F(LineKeys, TheParkLightOutlastsAChangeOfTheLineState)
{
    Start({{DT_LINE, "0"}, {DT_LINE, "0", 1}});
    dsskey_ProcessCallParkNotif(0, true);
    // The new line state makes the key work out its light again, and the park light must win over
    // it. Key 1 belongs to another line and stays dark.
    ReportLineState(0, LS_REGISTERING);
    EXPECT_EQ(Light(0), DL_RED_SLOW);
    EXPECT_EQ(Light(1), DL_OFF);

    dsskey_ProcessCallParkNotif(0, false);
    EXPECT_EQ(Light(0), DL_OFF);
}

TEST_F(LineKeys, ASharedLineKeyTakesOverAHeldAppearanceAndABridgedOneDoesNothing)
{
    Start({{DT_LINE, "0"}});
    // Index 3 comes back for the bridge-held status alone, so a 3 in the recorded call shows which
    // status was looked up.
    Spy::Replace("bsSCA_GetFirstIndexByStatus",
                 [](BLF_STATUS_CODE eStatus, int) { return eStatus == CN_SCA_STATUS_BRIDGE_HELD ? 3 : 0; });
    Spy::Replace("talkLogic_CallOutBySCALine", [](int, int) { return true; });
    // The cast to a reference throws if key 0 is not a line key, which fails the test at once.
    auto& key = dynamic_cast<CDssKeyLine&>(*dsskey_GetDsskeyAction(LineKey(0)));

    configParser_SetAccountInt(cfg::AccountBLAType, 0, 1);
    for (const BLF_STATUS_CODE eStatus : {CN_SCA_STATUS_SEIZED, CN_SCA_STATUS_BRIDGE_HELD})
    {
        key.SetLightStatus(eStatus, true);
        EXPECT_TRUE(Click(0));
    }
    configParser_SetAccountInt(cfg::AccountBLAType, 0, 2);
    EXPECT_TRUE(Click(0));

    // All three clicks count as handled, but one of them alone calls out, for account 0 with index
    // 3. No session appears because the call function is replaced.
    EXPECT_THAT(Spy::Calls("talkLogic_CallOutBySCALine"), ElementsAre("talkLogic_CallOutBySCALine(0, 3)"));
    EXPECT_EQ(SessionCount(), 0);
}

TEST_F(LineKeys, ALockedKeypadStopsPressesAndLongPresses)
{
    Start({{DT_LINE, "0"}});
    // Just the key module is refused, so other checks of the guard behave as usual.
    Spy::Replace("keyGuard_IsEnableModuld", [](KEY_GUARD_MODULE eModule, void*) { return eModule != KGM_DSSKEY; });

    EXPECT_FALSE(Click(0));
    SendKey(PHONE_KEY_LINE1, true);
    Advance(2000);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(Spy::Calls("dsskeyUI_EnterDssKeyConfigPage"), IsEmpty());
}

TEST_F(LineKeys, CallsGoOnWhenTheirKeysAreReloaded)
{
    Start({{DT_LINE, "0"}, {DT_SPEED_DIAL, "300"}});
    // A speed dial call lights the line key that carries it as well as the key pressed.
    Click(1);
    const int iCallID = Sip().Last(SIP_REQ_INVITE).SignedWParam();
    EXPECT_EQ(Light(0), DL_GREEN);
    EXPECT_EQ(Light(1), DL_GREEN);

    // Both keys that showed the call are replaced while it is still being set up. The new hold key
    // must find the call, and no light may stay on after it ends.
    Reload({{DT_HOLD}, {DT_NA}});
    Establish(iCallID);
    EXPECT_TRUE(Click(0));
    EXPECT_TRUE(CallOf(iCallID)->m_bLocalHold);
    EndAllCalls();
    EXPECT_EQ(Light(0), DL_OFF);
}

TEST_F(LineKeys, ALineKeyGoesDarkWhenTheOtherKeyOfItsCallIsEdited)
{
    Start({{DT_LINE, "0"}, {DT_SPEED_DIAL, "300"}});
    Click(1);
    // Number 2 is the speed dial key, so the line key is left as it is and must still learn that
    // the call has ended.
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DMT_LINEKEY, AsExtra("\x02"));
    EndAllCalls();

    EXPECT_EQ(Light(0), DL_OFF);
    EXPECT_EQ(Shown(0).iStatus, DS_LINE_REGISTERED);
}

TEST_F(LineKeys, AnEditedKeyListIsLoggedAsReceivedEvenForAPanelThatIsMissing)
{
    Start({{DT_LINE, "0"}});
    Log().Clear();
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DMT_MEMKEY, AsExtra("\x03\x05"));

    const std::vector<LogCapture::Line> lines = Log().Lines();
    const auto lineOf = [&](std::string_view text) {
        // A text that is not found gives the number of lines. The first check below therefore
        // proves that the second text was logged, and the order check then proves the same for the
        // first.
        return std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.strText == text; }) -
               lines.begin();
    };
    // The key numbers are control characters, which the log shows as spaces.
    const auto iList = lineOf("CDssKeyManager: UpdateKeysInfo [  ]");
    const auto iMissing = lineOf("Not found DssKeyModule: 1");
    EXPECT_LT(iMissing, std::ssize(lines));
    EXPECT_LT(iList, iMissing);
}
