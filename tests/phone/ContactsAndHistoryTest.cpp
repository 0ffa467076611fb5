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
    ASSERT_TRUE(ScreenShows("1 New Missed Call(s)"));
    ASSERT_TRUE(Eventually(
        {"screen"}, Truly([this](const std::string&) { return !Root().Read("/config/data/call_data.xml").empty(); })));

    ASSERT_EQ(Stop(SIGTERM), 0);
    ASSERT_TRUE(Start());
    Ctl({"key", "soft1"});
    EXPECT_TRUE(ScreenShows("Dana Okafor"));
}

} // namespace
