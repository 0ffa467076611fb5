/*
 * Checks thread timers by moving a manual clock and comparing which expiries arrived and when. The
 * fixture notes the timer messages that reach the test's thread, while object timers call their
 * callback directly and leave that list empty. One case changes to the host clock, because it
 * waits on a real descriptor.
 */
#include "ScriptedThread.h"

#include <testsupport/ManualClock.h>
#include <testsupport/RuntimeFixture.h>

#include <kva/Descriptor.h>
#include <kva/Timer.h>

using namespace testing;

namespace
{

class Timers : public RuntimeFixture
{
protected:
    using Expiry = std::pair<uintptr_t, uint64_t>; ///< The id, and the time since the test began.

    const uint64_t m_uStart = kvaGetTickCount();
    std::vector<Expiry> m_expiries;
    // Declared last, so the list it writes to exists before it and outlives it.
    const CMsgSubscription m_watch{
        TM_TIMER, [this](msgObject& msg) { m_expiries.emplace_back(msg.wParam, kvaGetTickCount() - m_uStart); }};
};

TEST_F(Timers, RepeatUntilKilledAndStartAfreshWhenSetAgain)
{
    timerSetThreadTimer(2, 100);
    timerSetThreadTimer(1, 200);
    Advance(250);
    // Setting timer 2 again at 250 restarts its period: it next expires at 350 rather than 300,
    // while timer 1 keeps to 400.
    timerSetThreadTimer(2, 100);
    Advance(150);
    EXPECT_TRUE(timerKillThreadTimer(1));
    EXPECT_TRUE(timerKillThreadTimer(2));
    EXPECT_FALSE(timerKillThreadTimer(2));
    Advance(1000);

    EXPECT_THAT(m_expiries, ElementsAre(Pair(2, 100), Pair(2, 200), Pair(1, 200), Pair(2, 350), Pair(1, 400)));
}

TEST_F(Timers, OneThatIsAlreadyDueDeliversNothingOnceKilledOrSetAgain)
{
    for (const uintptr_t uId : {1, 2, 3})
        timerSetThreadTimer(uId, 10);
    // Nine periods pass unseen; timer 3 then delivers once, and timer 2, set again at 95, is not
    // due before 105.
    kvaSleep(95);
    timerKillThreadTimer(1);
    timerSetThreadTimer(2, 10);
    Pump();

    EXPECT_THAT(m_expiries, ElementsAre(Pair(3, 95))) << "missed periods do not pile up";
}

TEST_F(Timers, ObjectTimersCallBackDirectlyAndStopWithTheirOwner)
{
    struct Owner
    {
        void OnTimer(msgObject& msg) { seen.push_back(msg); }
        chThreadTimer timer{7};
        std::vector<msgObject> seen;
    } owner;
    owner.timer.SetTimer(100, 42, &owner, &Owner::OnTimer);

    int nCalls = 0;
    chThreadTimer once;
    once.SetSingleShot(50, [&] { ++nCalls; });
    auto pSelfDestroying = std::make_unique<chThreadTimer>();
    // The callback destroys its own timer and then goes on, so its callable must last until it
    // returns.
    pSelfDestroying->SetTimer(50, [&] {
        pSelfDestroying.reset();
        ++nCalls;
    });
    // The temporary ends with this statement and takes its timer with it, so nothing expires after
    // 10.
    chScopedTimer().Start(10);

    Advance(250);
    EXPECT_THAT(owner.seen, ElementsAre(IsMessage(TM_TIMER, 7, 42), IsMessage(TM_TIMER, 7, 42)));
    EXPECT_TRUE(owner.timer.IsTimerRuning());
    EXPECT_FALSE(once.IsTimerRuning());
    EXPECT_EQ(nCalls, 2);
    EXPECT_THAT(m_expiries, IsEmpty());
}

TEST_F(Timers, BelongToTheThreadThatSetThem)
{
    std::atomic<int> nExpiries = 0;
    ScriptedThread worker("worker", [&](msgObject& msg) {
        if (msg.IsTimer(9))
            ++nExpiries;
        else
            KvaMsgHandler_NotifyApp(false, msg.message, timerSetThreadTimer(9, 100), 0);
    });
    ASSERT_TRUE(worker.Start());
    worker.PostThreadMsg(1, 0, 0);
    ASSERT_TRUE(WaitForNotification(1));

    // Timer 9 belongs to the worker; from here it is neither found nor stopped, and 1000 ms bring
    // 10 expiries there.
    EXPECT_FALSE(timerKillThreadTimer(9));
    Advance(1000);
    EXPECT_EQ(nExpiries, 10);
    EXPECT_THAT(m_expiries, IsEmpty());
}

TEST_F(Timers, WakeAnOutsideLoopOnTheHostClock)
{
    KVA_BaseHelper::kvaSetClockSource(nullptr);
    const chFD_SET wake(KvaMsgHandler_GetWakeDescriptor());
    timerSetThreadTimer(1, 5);
    ASSERT_EQ(wake.readSelect(DEFAULT_DEADLINE_MS), 1);
    KvaMsgHandler_DispatchPending();
    EXPECT_EQ(m_expiries.size(), 1u);

    timerKillThreadTimer(1);
    // A descriptor left readable would keep the outside loop spinning.
    EXPECT_EQ(wake.readSelect(0), 0);
}

TEST_F(Timers, SettingTheWallClockDoesNotDisturbThem)
{
    timerSetThreadTimer(1, 2000);
    kvaSetTime(ManualClock::START_TIME - 3600);
    Advance(2000);
    EXPECT_EQ(kvaGetTime(), ManualClock::START_TIME - 3598);
    EXPECT_THAT(m_expiries, ElementsAre(Pair(1, 2000)));
}

} // namespace
