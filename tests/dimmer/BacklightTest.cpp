/*
 * Moves the simulated clock and reads the backlight level from the simulated board, to check when
 * the screen is bright and when it dims. Most tests initialise the module, cause an event or
 * change a setting, and then look at the level just before and at the moment of the time-out. The
 * last two concern expansion modules, whose brightness has its own scale and is sent as a message
 * to the drawing thread.
 */
#include <testsupport/RuntimeFixture.h>

#include <board/BoardSimulator.h>
#include <dimmer/Backlight.h>
#include <keypanel/DssKeyApi.h>
#include <paramdb/ConfigParser.h>
#include <phonesupport/Spy.h>
#include <protocol/ConfigSections.h>
#include <protocol/ExpansionMessages.h>
#include <protocol/SystemMessages.h>

// Lets the last test replace both functions by name, so that it can pretend a module is attached.
SPY_ON(int, dsskey_GetEXPNum, (), ())
SPY_ON(DSSKEY_MODULE_TYPE, dsskey_GetEXPType, (), ())

namespace
{

constexpr char TABLE_FILE[] = "/phone/resource/device-res/backLight/backLight.xml";

// The factory's settings.
constexpr int BRIGHT = 80;
constexpr int DIM = 20;
constexpr int TIME_OUT_MS = 30'000;

class Backlight : public RuntimeFixture
{
protected:
    int LevelAfter(int nMilliseconds)
    {
        // Zero leaves the time as it is and reads the present level.
        Advance(nMilliseconds);
        return BoardSimulator::GetOutputs().nBacklightLevel;
    }
};

} // namespace

TEST_F(Backlight, DimsWithoutActivity)
{
    backlight_Init();
    EXPECT_EQ(LevelAfter(TIME_OUT_MS - 1), BRIGHT);
    EXPECT_EQ(LevelAfter(1), DIM);

    backlight_Reset();
    EXPECT_EQ(LevelAfter(TIME_OUT_MS - 1), BRIGHT);
    // A reset one millisecond before the end starts the full 30 seconds again.
    backlight_Reset();
    EXPECT_EQ(LevelAfter(TIME_OUT_MS - 1), BRIGHT);
    EXPECT_EQ(LevelAfter(1), DIM);
}

TEST_F(Backlight, FollowsItsSettings)
{
    backlight_Init();
    // A level is a tenth of the output, as 3 gives 30 further down; 12 would be 120 and is held at
    // 100.
    configParser_SetConfigInt(cfg::ActiveLevel, 12);
    // Neither value dims within 300 seconds: 0 means no time-out, and INT32_MAX seconds do not fit
    // in 32 bits as milliseconds.
    for (const int nSeconds : {0, INT32_MAX})
    {
        configParser_SetConfigInt(cfg::BacklightTime, nSeconds);
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_BACKLIGHT);
        EXPECT_EQ(LevelAfter(10 * TIME_OUT_MS), 100);
    }
}

TEST_F(Backlight, ACallKeepsItBrightAndAMissedCallLightsItOnce)
{
    backlight_Init();
    backlight_RegisterEvent(BACKLIGHT_TALK, true);
    backlight_Reset();
    // The reset just before does not start a time-out while the talk event is on; the 30 seconds
    // run from its end.
    EXPECT_EQ(LevelAfter(2 * TIME_OUT_MS), BRIGHT);
    backlight_RegisterEvent(BACKLIGHT_TALK, false);
    EXPECT_EQ(LevelAfter(TIME_OUT_MS), DIM);

    backlight_RegisterEvent(BACKLIGHT_MISSED_CALL, true);
    EXPECT_EQ(LevelAfter(0), BRIGHT);
    EXPECT_EQ(LevelAfter(TIME_OUT_MS), DIM);

    backlight_RegisterEvent(BACKLIGHT_RESET, false); // refused
    // A value with no event behind it leaves the screen dim, and the module still answers the next
    // reset.
    backlight_RegisterEvent(BACK_LIGHT_TYPE{8}, true);
    EXPECT_EQ(LevelAfter(0), DIM);
    backlight_Reset();
    EXPECT_EQ(LevelAfter(0), BRIGHT);
}

TEST_F(Backlight, IsSetByHandOnlyWhileEventsAreClosed)
{
    backlight_Init();
    backlight_SetBacklightLevel(3);
    EXPECT_EQ(LevelAfter(0), BRIGHT);

    backlight_OpenBacklightEvent(false);
    backlight_SetBacklightLevel(3);
    backlight_Reset();
    // With events closed the reset has no effect and no time-out runs, so the level set by hand
    // stays.
    EXPECT_EQ(LevelAfter(TIME_OUT_MS), 30);

    backlight_OpenBacklightEvent(true);
    EXPECT_EQ(LevelAfter(0), BRIGHT);
}

TEST_F(Backlight, BadEntriesAreSkippedAndMissingValuesAreZero)
{
    // The last entry decides the outcome: without initlight it starts at 0, which is dim, and
    // turns bright after 500 ms. Its element name does not matter. The table is written before the
    // initialisation that reads it.
    Root().Write(TABLE_FILE, R"(<backlight><event eventname="reset" initlight="1" time="-2"/>
        <event eventname="Reset" initlight="1"/><other eventname="reset" time="500"/></backlight>)");
    backlight_Init();
    EXPECT_EQ(LevelAfter(499), DIM);
    EXPECT_EQ(LevelAfter(1), BRIGHT);
}

TEST_F(Backlight, NeverDimsWithoutATable)
{
    Root().Write(TABLE_FILE, "not xml");
    backlight_Init();
    EXPECT_EQ(LevelAfter(2 * TIME_OUT_MS), BRIGHT);
}

TEST_F(Backlight, ExpansionModulesHaveFiveSteps)
{
    // Levels outside 0 to 10 are refused and leave the value as it was, here -1. The first pair is
    // spelled out so that the type of the others can be deduced.
    for (const auto& [nLevel, nExpected] : {std::pair{-1, -1}, {0, 0}, {2, 20}, {3, 40}, {8, 60}, {10, 80}, {11, -1}})
    {
        int nValue = -1;
        EXPECT_EQ(backlight_GetExpLightValueByLevel(nValue, nLevel), nExpected != -1);
        EXPECT_EQ(nValue, nExpected) << nLevel;
    }
}

TEST_F(Backlight, ALitExpansionModuleFollowsTheScreen)
{
    Neighbour& drawing = GetNeighbour(EXP_DRAW_THREAD_NAME);
    Spy::Replace("dsskey_GetEXPNum", [] { return 1; });
    Spy::Replace("dsskey_GetEXPType", [] { return DMT_EXP39; });
    backlight_Init();
    Spy::Replace("dsskey_GetEXPType", [] { return DSSKEY_MODULE_TYPE{38}; });
    backlight_Reset();

    // Only the initialisation sends a message; after the type changes to 38 the reset adds none.
    ASSERT_THAT(drawing.Received().All(), testing::ElementsAre(IsMessage(EXP_MSG_DRAW, 47, 0)));
    // The bright level of 80 is level 8, which the scale above turns into 60.
    EXPECT_THAT(drawing.Received().Last(EXP_MSG_DRAW).ExtraBytes(), testing::ElementsAre(0, 0, 0, 0, 60, 0, 0, 0));
}
