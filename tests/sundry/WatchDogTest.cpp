#include "SundryFixture.h"

#include <board/BoardSimulator.h>
#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>

using BoardSimulator::GetOutputs;

namespace
{

class WatchDog : public SundryFixture
{
protected:
    static int Ask(unsigned uMessage) { return msgSendMsgToThread(msgGetThreadByName("app_WatchDog"), uMessage, 0, 0); }

    /// The thread notices the settings file by itself; its idle reply tells when it has. It must have read its
    /// settings once before they are written: a thread that starts late would read them at its start and hear of
    /// the same writes again later, restarting its timer after the clock has moved.
    void Configure(int nEnable, int nTime, int nIdleReply)
    {
        ASSERT_TRUE(WaitUntil([] { return Ask(TM_IDLE) > 0; }));
        configParser_SetConfigInt(cfg::WatchDogTime, nTime);
        configParser_SetConfigInt(cfg::EnableWatchDog, nEnable);
        ASSERT_TRUE(WaitUntil([nIdleReply] { return Ask(TM_IDLE) == nIdleReply; }));
    }
};

TEST_F(WatchDog, FeedsAtTheClampedIntervalUntilItIsClosed)
{
    Configure(1, 20, 3750);
    Advance(1499);
    EXPECT_EQ(GetOutputs().nWatchdogFeeds, 0);
    Advance(1501);
    EXPECT_EQ(GetOutputs().nWatchdogFeeds, 2);
    EXPECT_EQ(GetOutputs().nWatchdogInterval, 15);

    Ask(WATCHDOG_MSG_CLOSE);
    Advance(10'000);
    EXPECT_EQ(GetOutputs().nWatchdogFeeds, 2);
    EXPECT_EQ(GetOutputs().nWatchdogInterval, 0);

    Configure(1, 3, 750);
    Advance(300);
    EXPECT_EQ(GetOutputs().nWatchdogInterval, 3);

    Configure(0, 3, 1000);
    Advance(10'000);
    EXPECT_EQ(GetOutputs().nWatchdogFeeds, 3);
    EXPECT_EQ(GetOutputs().nWatchdogInterval, 0);
}

} // namespace
