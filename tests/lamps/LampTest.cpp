/*
 * Checks which lamps light up for which events, by moving the clock and reading the lamp word from
 * the simulated board, one bit per lamp. Events compete for a lamp by priority, and changes are
 * gathered for 100 ms before the word is written. Settings and the lamp table must be in place
 * before ledlamp_Init where a test needs them from the start.
 */
#include <testsupport/RuntimeFixture.h>

#include <board/BoardSimulator.h>
#include <lamps/LedLamp.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SystemMessages.h>

using namespace ledlamp;
using namespace testing;

namespace
{

constexpr char TABLE_FILE[] = "/phone/resource/device-res/ledLamp/LedLamp.xml";

// The lamps of the factory's table.
constexpr int POWER = 1 << 0;
constexpr int HEADSET = 1 << 1;
constexpr int MUTE = 1 << 3;
// The red and green lamps of a key are separate bits, ten apart for this key.
constexpr int KEY1_RED = 1 << 4;
constexpr int KEY1_GREEN = 1 << 14;

class Lamps : public RuntimeFixture
{
protected:
    // Each call moves the clock on, so the times in a series of calls add up.
    int WordAfter(int nMilliseconds)
    {
        Advance(nMilliseconds);
        return BoardSimulator::GetOutputs().nLedStatus;
    }
};

} // namespace

TEST_F(Lamps, TheMostUrgentEventHasTheLamp)
{
    ledlamp_Init();
    EXPECT_EQ(WordAfter(99), 0);
    EXPECT_EQ(WordAfter(1), POWER);

    EXPECT_TRUE(ledlamp_PostEvent(LE_VOICE_MAIL, true));
    // A braced list is evaluated from left to right, which keeps the clock steps in order. The
    // word is read at 499, 500, 1000 and 1500 ms, so voice mail flashes the power lamp in phases
    // of 500 ms.
    EXPECT_THAT((std::vector{WordAfter(499), WordAfter(1), WordAfter(500), WordAfter(500)}), ElementsAre(1, 0, 1, 0));

    ledlamp_PostEvent(LE_VOICE_MAIL, false);
    EXPECT_THAT((std::vector{WordAfter(100), WordAfter(500), WordAfter(500)}), Each(POWER));
}

TEST_F(Lamps, ChangesInQuickSuccessionAreOneWrite)
{
    ledlamp_Init();
    Advance(50);
    ledlamp_PostEvent(LE_HEADSET, true);
    ledlamp_PostEvent(LE_MUTE, true);

    // Both events fall into the first 100 ms after the start, so they share one write with the
    // power lamp, and steady lamps are not written again later.
    EXPECT_EQ(WordAfter(1000), POWER | HEADSET | MUTE);
    EXPECT_EQ(BoardSimulator::GetOutputs().nLedWrites, 1);
}

TEST_F(Lamps, ThePowerLampFollowsItsSetting)
{
    configParser_SetConfigInt(cfg::ClosePowerLight, 1);
    ledlamp_Init();
    EXPECT_EQ(WordAfter(100), 0);

    for (const int nClosed : {0, 1})
    {
        configParser_SetConfigInt(cfg::ClosePowerLight, nClosed);
        // The new setting takes effect with this message, in both directions.
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_CALL_WAITING);
        EXPECT_EQ(WordAfter(100), nClosed ? 0 : POWER);
    }
}

TEST_F(Lamps, TheTableIsReadLenientlyAndTheNewestOfEqualsLeads)
{
    // The root and row names do not matter, as the row called "other" counts for Talking. Of the
    // two Mute rows the first is used, so bit 2 stays clear.
    Root().Write(TABLE_FILE, R"(<any>
        <event eventname="Mute" priority="1" lightTime="0" darkTime="0" LampID="31"/>
        <other eventname="Talking" priority="1" LampID="31"/>
        <event eventname="Mute" priority="1" lightTime="0" darkTime="0" LampID="2"/>
        <event eventname="poweron" priority="1" lightTime="0" darkTime="0" LampID="0"/>
        <event eventname="speaker" priority="1" lightTime="0" darkTime="0" LampID="32"/>
        <event eventname="headset" priority="1" lightTime="0" darkTime="500" LampID="1"/></any>)");
    ledlamp_Init();

    EXPECT_FALSE(ledlamp_PostEvent(LE_HEADSET, true));
    ledlamp_PostEvent(LE_SPEAKER, true);
    ledlamp_PostEvent(LE_VOICE_MAIL, true);
    ledlamp_PostEvent(LE_MUTE, true);
    // Bit 31 alone makes the word INT32_MIN. Lamp 32 has no bit in the word, and voice mail has no
    // row.
    EXPECT_EQ(WordAfter(100), INT32_MIN);

    ledlamp_PostEvent(LE_TALKING, true); // dark, since it has no times
    // Mute is already on, so posting it again does not move it ahead of Talking, which came later
    // with equal priority.
    ledlamp_PostEvent(LE_MUTE, true);
    EXPECT_EQ(WordAfter(100), 0);
}

TEST_F(Lamps, ABrokenTableLeavesThemDark)
{
    Root().Write(TABLE_FILE, "<ledlamp><event");
    ledlamp_Init();
    ledlamp_PostEvent(LE_MUTE, true);
    // Without a table even the power lamp stays off.
    EXPECT_EQ(WordAfter(100), 0);
}

TEST_F(Lamps, ACustomLookFlashesByItsLightTime)
{
    ledlamp_Init();
    // A light time of 0 with a dark time is refused.
    EXPECT_FALSE(ledlamp_PostCustomEvent(5, 0, 300));
    EXPECT_TRUE(ledlamp_PostCustomEvent(5, 300, 900));
    // Lamp 5 is bit value 32, so with power the word is 33. The readings at 100, 300 and 600 ms
    // show a dark phase of 300 ms, not 900.
    EXPECT_THAT((std::vector{WordAfter(100), WordAfter(200), WordAfter(300)}), ElementsAre(33, 1, 33));

    // Times of -1 take the custom look away again.
    EXPECT_TRUE(ledlamp_PostCustomEvent(5, -1, -1));
    EXPECT_THAT((std::vector{WordAfter(100), WordAfter(300)}), Each(POWER));
}

TEST_F(Lamps, KeyLampsHaveTwoColoursAndNoOtherEventsLamp)
{
    ledlamp_Init();
    for (const auto& [bGreen, bRed] : {std::pair{true, false}, {false, true}, {true, true}})
    {
        EXPECT_TRUE(ledlamp_PostTurnOnDsskeyEvent(0, 0, 0, bGreen, bRed));
        EXPECT_EQ(WordAfter(100), POWER | (bGreen ? KEY1_GREEN : 0) | (bRed ? KEY1_RED : 0));
        EXPECT_TRUE(ledlamp_PostTurnOffDsskeyEvent(0));
        EXPECT_EQ(WordAfter(100), POWER);
    }

    // Keys 0 to 9 have lamps, so -1 and 10 are the first numbers out of range.
    for (const int nKey : {-1, 10, 11})
    {
        EXPECT_FALSE(ledlamp_PostTurnOnDsskeyEvent(nKey, 0, 0, true, true));
        EXPECT_FALSE(ledlamp_PostTurnOffDsskeyEvent(nKey));
    }
    EXPECT_EQ(WordAfter(100), POWER);
}

TEST_F(Lamps, AnExpansionKeyGoesToTheDrawingThread)
{
    // The receiver is set up before the call, so that the message has somewhere to go.
    Neighbour& drawing = GetNeighbour(EXP_DRAW_THREAD_NAME);
    ledlamp_EXPLedContrl(1, 0x0302, LIGHT_Type{4});

    const msgObject msg = drawing.Received().Last(EXP_MSG_DRAW);
    EXPECT_THAT(msg, IsMessage(EXP_MSG_DRAW, 26, 4));
    // The data are two 32-bit numbers with the low byte first: 1, then 0x0302 as 2, 3, 0, 0.
    EXPECT_THAT(msg.ExtraBytes(), ElementsAre(1, 0, 0, 0, 2, 3, 0, 0));
}
