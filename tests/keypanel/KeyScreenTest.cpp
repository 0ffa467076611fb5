/*
 * Checks the line key tiles on the phone's screen by pressing, tapping and reporting statuses,
 * then reading the tile texts, lamps and dialled targets. Each test loads its keys with Start, and
 * later key files reach the running screen through Reload or a posted change message.
 */
#include "KeyFixture.h"

#include <board/BoardSimulator.h>

class KeyScreen : public KeyFixture
{
protected:
    std::vector<std::string> Tiles() { return Screen().vecLineKeys; }
    // The tenth line button turns the page once the keys need more than one; with fewer keys it is
    // not used here.
    void TurnPage() { Press(PHONE_KEY_LINE1 + 9); }

    /// Twelve speed dial keys, and so two pages.
    static std::vector<KeyItem> TwoPages()
    {
        std::vector<KeyItem> vecItems;
        for (int nKey = 0; nKey < 12; ++nKey)
            vecItems.push_back({DT_SPEED_DIAL, std::to_string(300 + nKey)});
        return vecItems;
    }
};

TEST_F(KeyScreen, TilesShowLabelLampAndStateAndPassPressesOn)
{
    Start({{DT_LINE, "0"}, {DT_BLF, "1002", 0, "Alice"}, {}, {DT_DND}});
    EXPECT_THAT(Tiles(), ElementsAre("100", "Alice", "DND"));

    const int nDarkLamps = BoardSimulator::GetOutputs().nLedStatus;
    ReportStatus({{1, CN_BLF_STATUS_TALKING}});
    EXPECT_THAT(Tiles(), ElementsAre("100", "Alice [red] Talking", "DND"));
    EXPECT_NE(BoardSimulator::GetOutputs().nLedStatus, nDarkLamps);

    Press(PHONE_KEY_LINE1);
    Advance(1);
    EXPECT_EQ(FocusedState(), SESSION_DIALING);
    EndAllCalls();
    // The tap lands on the DND tile. That is key 3 counting from zero, although its text comes
    // third, because the empty key 2 adds no text.
    Tap(50, 170);
    EXPECT_EQ(Light(3), DL_GREEN);

    WriteKeys({{DT_LINE, "0"}, {DT_HISTORY}, {}, {}});
    // The bytes are key numbers counted from one, so keys 1 and 3 from zero are read again and
    // Alice and DND go.
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DMT_LINEKEY, AsExtra("\x02\x04"));
    EXPECT_THAT(Tiles(), ElementsAre("100"));
}

TEST_F(KeyScreen, ALongPressOpensTheKeysPageButNotDuringACall)
{
    Start({{}, {DT_SPEED_DIAL, "300"}});
    Spy::Replace("dsskeyUI_EnterDssKeyConfigPage", [](DSSKEY_MODULE_TYPE, int, int) {});
    const auto hold = [this] {
        SendKey(PHONE_KEY_LINE1 + 1, true);
        Advance(2000);
        SendKey(PHONE_KEY_LINE1 + 1, false);
    };

    hold();
    TalkWith(77);
    hold();
    // Two holds leave one entry, so the hold made during the call opened nothing.
    EXPECT_THAT(Spy::Calls("dsskeyUI_Enter"), ElementsAre("dsskeyUI_EnterDssKeyConfigPage(0, 1, -1)"));
    EXPECT_EQ(Target(), "");
}

TEST_F(KeyScreen, TheLastButtonTurnsPagesAndPointsToAHiddenPartyThatRings)
{
    Set(cfg::EnablePageTips, 1);
    std::vector<KeyItem> vecItems = TwoPages();
    vecItems[0] = {DT_LINE, "2"};
    vecItems[11] = {DT_BLF, "1002", 0, "Alice"};
    Start(vecItems);
    ReportStatus({{11, CN_BLF_STATUS_RINGING}});
    // Nine keys fit beside the page tile. Key 11 is on page 2, so its ringing shows on the page
    // tile.
    EXPECT_THAT(Tiles(),
                ElementsAre("100", "301", "302", "303", "304", "305", "306", "307", "308", "Page 1/2 [red flashing]"));
    Shot("line-keys");

    // The locked line key keeps its place.
    TurnPage();
    // Page 2 would start with key 9, "309", but the locked line key covers that place.
    EXPECT_THAT(Tiles(), ElementsAre("100", "310", "Alice [red flashing] Ringing", "Page 2/2"));
    Press(PHONE_KEY_LINE1 + 1);
    EXPECT_EQ(Target(), "sip:310@pbx.example");
    Establish(Sip().Last(SIP_REQ_INVITE).SignedWParam());
    Shot("line-keys-in-call");
    EndAllCalls();

    Reload({{DT_SPEED_DIAL, "1"}});
    EXPECT_THAT(Tiles(), ElementsAre("1"));
}

TEST_F(KeyScreen, AFloatingLineKeyBringsItsPageUpWithACall)
{
    std::vector<KeyItem> vecItems = TwoPages();
    vecItems[10] = {DT_LINE, "1"};
    Start(vecItems);
    Ring(77);
    Advance(1);
    Act(TALK_ACTION_REFUSE);
    EndAllCalls();
    // The screen stays on page 2 after the call has ended, since key 10 is the line key there.
    EXPECT_THAT(Tiles(), ElementsAre("309", "100", "311", "Page 2/2"));
}
