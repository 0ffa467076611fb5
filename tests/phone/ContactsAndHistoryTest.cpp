/*
 * Checks that names from the contacts appear for callers, and that calls and new contacts outlast
 * a restart. Both tests make a call, end it unanswered, stop the phone with SIGTERM and read the
 * call log after a second start.
 */
#include "RunningPhone.h"

#include <csignal>

using namespace testing;

namespace
{

using ContactsAndHistory = RunningPhone;

TEST_F(ContactsAndHistory, CallersAreNamedRefusedAndRememberedOverARestart)
{
    ASSERT_TRUE(Start());
    EXPECT_THAT(Ctl({"ring", "0", "5550666"}), EndsWith("reply 486\n"));

    const std::string strCall = Ring(0, "5550177");
    EXPECT_TRUE(ScreenShows("Dana Okafor"));
    Ctl({"hangup", strCall});
    // The notice shows that the phone has dealt with the hang-up, so the stop that follows comes
    // after the call was counted as missed.
    ASSERT_TRUE(ScreenShows("1 New Missed Call(s)"));

    // An orderly stop keeps the call, however soon it comes.
    ASSERT_EQ(Stop(SIGTERM), 0);
    ASSERT_TRUE(Start());
    Ctl({"key", "soft1"});
    EXPECT_TRUE(ScreenShows("Dana Okafor"));
}

TEST_F(ContactsAndHistory, AContactAddedOnThePhoneNamesItsCallerInTheLogAfterARestart)
{
    ASSERT_TRUE(Start());
    Ctl({"key", "soft2"});
    ASSERT_TRUE(ScreenShows("All Contacts"));
    Ctl({"key", "soft3"});
    ASSERT_TRUE(ScreenShows("Add Contact"));
    // The input key steps from lower case through upper case, mixed and digits back to lower case.
    Ctl({"key", "soft2", "4", "4", "4", "soft2", "soft2", "soft2", "3", "2"});
    Ctl({"key", "down", "5", "5", "5", "0", "1", "4", "4"});
    // One press of the input key gives upper case, where three presses of 4 make "I". Three more
    // presses lead round to lower case, where 3 and 2 add "da".
    ASSERT_TRUE(ScreenShows("text: Ida\ntext: Office\ntext: 5550144\n"));
    Ctl({"key", "soft4"});
    ASSERT_TRUE(ScreenShows("All Contacts"));
    Ctl({"key", "soft1"});

    const std::string strCall = Ring(0, "5550144");
    EXPECT_TRUE(ScreenShows("text: Ida\n"));
    Ctl({"hangup", strCall});
    ASSERT_TRUE(ScreenShows("1 New Missed Call(s)"));

    ASSERT_EQ(Stop(SIGTERM), 0);
    ASSERT_TRUE(Start());
    Ctl({"key", "soft1"});
    EXPECT_TRUE(Eventually({"screen"}, AllOf(HasSubstr("title: All Calls\n"), HasSubstr("text: Ida\n"))));
}

} // namespace
