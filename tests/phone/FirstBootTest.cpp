#include "RunningPhone.h"

namespace
{

class NewPhone : public RunningPhone
{
protected:
    void Type(std::string_view keys)
    {
        Words words = {"key"};
        for (const char chKey : keys)
            words.emplace_back(1, chKey);
        Ctl(words);
    }
};

TEST_F(NewPhone, IsSetUpByKeypadAndProvisionedAfterItsReboot)
{
    ASSERT_TRUE(Start({"--factory"}));
    ASSERT_TRUE(ScreenShows("Update, ok or cancel?"));
    Ctl({"key", "ok", "down", "left", "down"});
    ASSERT_TRUE(ScreenShows("Static IP"));
    for (const char* pszAddress : {"192*168*1*50", "255*255*255*0", "192*168*1*1"})
    {
        Type(pszAddress);
        Ctl({"key", "down"});
    }
    Ctl({"key", "soft4"});

    ASSERT_TRUE(ScreenShows("Server URL"));
    Type("7");
    // The phone stands still while it announces the reboot, and may be gone before it confirms this key.
    TryCtl({"key", "soft4"});
    ASSERT_TRUE(Simulator().WaitForOutput("ready\n", 2));

    EXPECT_TRUE(NeighbourGets("plemix " + IdText(AUTOP_MSG_START_REDIRECT) + " 0 0"));
    // Only the stand-in's answer leads on from the page that waits for it.
    EXPECT_TRUE(ScreenShows("CDlgIdleScreen"));
    EXPECT_EQ(Ctl({"get", "NetworkWanType"}), "2\n");
    EXPECT_EQ(Ctl({"get", "NetworkWanStaticIp"}), "192.168.1.50\n");
    EXPECT_EQ(Ctl({"get", "AutoProvisionServerURL"}), "p\n");
}

} // namespace
