/*
 * Sets call features through key presses on a running phone and then checks how calls fare under
 * them. Each step waits for the screen that it leads to before the next keys go out, because the
 * same key means different things on different screens. What the phone decided is read from the
 * reply to a ring, from the messages its neighbours get and from the screen.
 */
#include "RunningPhone.h"

using namespace testing;

namespace
{

class CallFeatures : public RunningPhone
{
protected:
    /// The id of a call that the phone turns away with that status.
    std::string RingRefused(const std::string& strNumber, const std::string& strStatus)
    {
        // For "call 12 reply 480" the first space is at 4, so the id starts at 5 and ends before
        // the space at 7, which gives "12". A wrong status is recorded as a failure, but the id is
        // still returned.
        const std::string strOutput = Ctl({"ring", "0", strNumber});
        EXPECT_THAT(strOutput, MatchesRegex("call [0-9]+ reply " + strStatus + "\n"));
        const size_t uStart = strOutput.find(' ') + 1;
        return strOutput.substr(uStart, strOutput.find(' ', uStart) - uStart);
    }
};

TEST_F(CallFeatures, DoNotDisturbTurnsCallersAwayAndAlwaysForwardSendsThemOn)
{
    ASSERT_TRUE(Start());
    Ctl({"key", "soft3"});
    ASSERT_TRUE(ScreenShows("text: [DND]\n"));
    RingRefused("5550123", "480");
    ASSERT_TRUE(ScreenShows("1 New Missed Call(s)"));
    Ctl({"key", "cancel", "soft3"});
    // The screen name is part of the condition because the missing text alone would also hold on
    // some other screen.
    ASSERT_TRUE(Eventually({"screen"}, AllOf(StartsWith("CDlgIdleScreen\n"), Not(HasSubstr("text: [DND]\n")))));

    Ctl({"key", "soft4", "down", "ok"});
    ASSERT_TRUE(ScreenShows("title: Features"));
    Ctl({"key", "ok", "ok"});
    ASSERT_TRUE(ScreenShows("title: Always Forward"));
    Ctl({"key", "right", "down", "2", "0", "0", "soft4"});
    ASSERT_TRUE(ScreenShows("title: Call Forward"));
    Ctl({"key", "cancel", "cancel", "cancel"});
    ASSERT_TRUE(ScreenShows("[Forward]"));

    const std::string strCall = RingRefused("5550123", "302");
    // 32303000 is the payload in hex: the characters 2, 0 and 0 of the number typed above, then a
    // closing zero byte.
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_FORWARD) + " " + strCall + " 0 32303000\n"));
    EXPECT_TRUE(ScreenShows("1 New Forwarded Call(s)"));
}

TEST_F(CallFeatures, ALockedKeypadDialsOnlyEmergencyNumbersUntilItsPinIsGiven)
{
    ASSERT_TRUE(Start());
    Ctl({"key", "soft4", "down", "down", "down", "down", "down", "down", "ok"});
    ASSERT_TRUE(ScreenShows("title: Advanced Settings"));
    Ctl({"key", "down", "down", "ok"});
    ASSERT_TRUE(ScreenShows("title: Phone Lock"));
    // Enabled, all keys, locked after five idle seconds, PIN 4321.
    Ctl({"key", "right", "down", "down", "delete", "5", "down", "4", "3", "2", "1", "soft4"});
    ASSERT_TRUE(ScreenShows("title: Advanced Settings"));
    Ctl({"key", "cancel", "cancel"});
    ASSERT_TRUE(ScreenShows("[Locked]"));

    Ctl({"key", "soft4"});
    ASSERT_TRUE(ScreenShows("title: Keypad Locked"));
    // Cancel leaves the PIN prompt, so the digits are dialled and not taken as a PIN.
    Ctl({"key", "cancel", "3", "0", "0", "ok"});
    ASSERT_TRUE(ScreenShows("Not Emergency Number"));
    // The refusal is already on the screen, so the phone has decided by now and one look at the
    // log is enough.
    EXPECT_THAT(Ctl({"log"}), Not(HasSubstr("app_brivo0 " + IdText(SIP_REQ_INVITE) + " ")));

    Ctl({"key", "ok", "delete", "delete", "delete", "9", "9", "9", "ok"});
    EXPECT_TRUE(NeighbourGets("app_brivo0 " + IdText(SIP_REQ_INVITE) + " "));
    EXPECT_TRUE(Eventually({"screen"}, AllOf(StartsWith("CDlgTalkingUI\n"), HasSubstr("text: 999\n"))));
    Ctl({"key", "soft3"});
    ASSERT_TRUE(ScreenShows("[Locked]"));

    Ctl({"key", "soft4", "1", "1", "1", "1", "soft4"});
    EXPECT_TRUE(ScreenShows("Wrong PIN"));
    // The first soft4 confirms the PIN. The second is the key that brought up the lock prompt
    // before and now opens the menu.
    Ctl({"key", "delete", "4", "3", "2", "1", "soft4", "soft4"});
    EXPECT_TRUE(ScreenShows("title: Menu"));
}

} // namespace
