/*
 * Sets the simulated board's inputs and checks what the net calls make of them, and in the other
 * direction runs device calls and reads their traces back with GetOutputs. Inputs and outputs both
 * cross a process border here: a child made by InOtherProcess sets or does something, and the
 * parent looks at the result. The address-text checks use no fixture, and the clock test takes
 * RuntimeFixture for its Advance.
 */
#include "OtherProcess.h"

#include <board/BoardSimulator.h>
#include <board/Clock.h>
#include <board/Device.h>
#include <testsupport/RuntimeFixture.h>

using namespace BoardSimulator;

namespace
{

class BoardTest : public testing::Test
{
protected:
    static std::string WanAddress()
    {
        // The string starts filled so that a failed lookup has to clear it: if it came back false
        // with "stale" still there, the comparison below would fail.
        chString strAddress = "stale";
        const bool bFound = netGetWanIP(strAddress);
        EXPECT_EQ(bFound, strAddress != "");
        return strAddress.c_str();
    }

    DeviceRoot m_root;
    Inputs m_inputs;
};

TEST_F(BoardTest, TheAddressFollowsTheCableAndTheModeThatAnotherProcessSets)
{
    EXPECT_TRUE(netIsNetworkReady());
    // No inputs have been set yet, so a default Inputs must equal what the simulator starts with.
    EXPECT_EQ(WanAddress(), m_inputs.ipv4.strAddress);
    EXPECT_EQ(netGetWanGatewayIPv6(), "");

    m_inputs.nIpMode = NET_MODE_IPV6;
    m_inputs.ipv6.strAddress = "2001:db8::99";
    // The child works on its forked copy of m_inputs, so the parent can see the new mode only
    // through what SetInputs shares between processes.
    InOtherProcess([this] { return SetInputs(m_inputs); });
    EXPECT_EQ(WanAddress(), "2001:db8::99");
    EXPECT_EQ(netGetWanGatewayIPv4(), "");

    m_inputs.bCableConnected = false;
    InOtherProcess([this] { return SetInputs(m_inputs); });
    EXPECT_FALSE(netIsNetworkReady());
    EXPECT_EQ(WanAddress(), "");
}

TEST_F(BoardTest, GivesTheMacWithAnySeparatorAndKnowsTakenAddresses)
{
    m_inputs.strMac = "0a:0b:0c:00:00:ff";
    m_inputs.strOtherHosts = "10.0.0.11 10.0.0.2";
    ASSERT_TRUE(SetInputs(m_inputs));

    EXPECT_EQ(netGetMACText('-', 0), "0A-0B-0C-00-00-FF");
    // A separator of 0 leaves the pairs joined, rather than putting a zero byte between them.
    EXPECT_EQ(netGetMACText(0, 0), "0A0B0C0000FF");
    EXPECT_TRUE(netIsIPUsed("10.0.0.2"));
    EXPECT_FALSE(netIsIPUsed("10.0.0.1"));
}

TEST_F(BoardTest, AnotherProcessSeesWhatThePhoneDid)
{
    InOtherProcess([] {
        dev_set_led_status(0x41);
        dev_set_backlight_level(80);
        feed_watch_dog(15);
        sysreboot(REBOOT_NORMAL);
        return true;
    });
    const Outputs outputs = GetOutputs();
    EXPECT_EQ(outputs.nLedStatus, 0x41);
    EXPECT_EQ(outputs.nBacklightLevel, 80);
    EXPECT_EQ(outputs.nWatchdogInterval, 15);
    EXPECT_EQ(outputs.nRebootRequests, 1);

    // Closing shows as an interval of 0, in place of the 15 that the child's feeding left.
    close_watch_dog();
    EXPECT_EQ(GetOutputs().nWatchdogInterval, 0);
    ResetOutputs();
    EXPECT_EQ(GetOutputs().nRebootRequests, 0);
}

TEST(BoardAddressText, AcceptsAddressesWithOrWithoutAPort)
{
    for (const char* pszText : {"10.0.0.1", "10.0.0.1:5060", "2001:db8::1", "[2001:db8::1]", "[::1]:65535"})
        EXPECT_TRUE(netIsValidIP(pszText)) << pszText;
    // The near misses sit beside the valid forms: 256 is one too many for a byte, 65536 one too
    // many for a port, and a colon needs a port after it.
    for (const char* pszText : {"", "1001", "10.0.1", "10.0.0.256", "10.0.0.1:", "10.0.0.1:65536", "host:1", "[", "[]"})
        EXPECT_FALSE(netIsValidIP(pszText)) << pszText;

    EXPECT_TRUE(netIsValidIPV6("2001:db8::1"));
    EXPECT_FALSE(netIsValidIPV6("[2001:db8::1]"));
    EXPECT_FALSE(netIsValidIPV6("10.0.0.1"));
}

using BoardClockTest = RuntimeFixture;

TEST_F(BoardClockTest, RunsOnFromTheLocalTimeThatWasSet)
{
    // Year and month count as in struct tm: 2031 - 1900 gives 131, and month 0 is January. Advance
    // takes milliseconds, so 2000 moves 03:04:05 on to 03:04:07.
    ASSERT_TRUE(netSetLocalTime(2031 - 1900, 0, 2, 3, 4, 5));
    Advance(2000);

    const time_t tNow = netGetLocalTime();
    tm local = {};
    char szText[32];
    strftime(szText, sizeof(szText), "%F %T", localtime_r(&tNow, &local));
    EXPECT_STREQ(szText, "2031-01-02 03:04:07");
}

} // namespace
