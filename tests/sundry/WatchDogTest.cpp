#include "SundryFixture.h"

#include <board/BoardSimulator.h>
#include <kva/Messaging.h>
#include <kva/RegistryDocuments.h>
#include <paramdb/ConfigFiles.h>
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
    /// the same writes again later, restarting its timer after the clock has moved. Both settings go into the file
    /// in one replace for the same reason: two writes can be heard as two changes, the first of them read when the
    /// second had already landed, and the second heard only after the clock has moved.
    void Configure(int nEnable, int nTime, int nIdleReply)
    {
        ASSERT_TRUE(WaitUntil([] { return Ask(TM_IDLE) > 0; }));
        const auto result = regDocumentManager::Update(cfg::kSystemIni, [&](iniDocument& document) {
            const bool bTime = document.SetTextValue("WatchDog", "WatchDogTime", std::to_string(nTime));
            const bool bEnable = document.SetTextValue("WatchDog", "EnableWatchDog", std::to_string(nEnable));
            return bTime || bEnable;
        });
        ASSERT_EQ(result, KVA_RegistryHelper::UpdateResult::Stored);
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
