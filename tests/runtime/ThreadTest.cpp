/*
 * Checks how threads of the runtime exchange messages, by running small workers whose handlers
 * pass what they get back to the test's own thread as notifications. A test posts or sends to a
 * worker, waits for a notification or moves the clock on, and then compares the recorded numbers,
 * parameters and bytes. The wait comes first because a handler runs on another thread and its
 * result may not have arrived yet. Other cases look at proxy messages, direct queue access and the
 * lifetime of payloads.
 */
#include "ScriptedThread.h"

#include <testsupport/RuntimeFixture.h>

#include <kva/Clock.h>
#include <kva/Messaging.h>

#include <future>

using namespace testing;

namespace
{

using Threads = RuntimeFixture;

constexpr unsigned FIRST = 0x101;
constexpr unsigned SECOND = 0x102;

void ReportToGui(msgObject& msg)
{
    KvaMsgHandler_NotifyAppEx(false, msg.message, msg.wParam, msg.lParam, msg.GetExtraSize(), msg.GetExtraData());
}

struct Named
{
    // ExtraRecord needs four bytes here; "cdef" comes back as "cde" because the last byte gives
    // way to a terminator.
    char name[4];
    void Terminate() { TerminateFields(name); }
};

TEST(Message, ExtraBytesAreReadWithinTheirBounds)
{
    const msgObject msg(FIRST, 0xffffffffu, 0, 6, "abcdefgh");
    EXPECT_EQ(msg.SignedWParam(), -1);
    EXPECT_EQ(msg.ExtraText(), "abcdef");
    EXPECT_STREQ(static_cast<const char*>(msg.GetExtraData()), "abcdef");
    EXPECT_EQ(msg.ExtraText(7), "");
    EXPECT_STREQ(msg.ExtraRecord<Named>(2)->name, "cde");
    // Offset 3 leaves three of the six bytes, one short of the record.
    EXPECT_FALSE(msg.ExtraRecord<Named>(3));
    // Adding the record's 4 bytes to this offset wraps round to 3, so a plain check of the sum
    // would let it through.
    EXPECT_FALSE(msg.ExtraRecord<Named>(SIZE_MAX));

    const msgObject bare(FIRST, 0, 0, -5, "abc");
    EXPECT_EQ(bare.GetExtraData(), nullptr);
    EXPECT_EQ(bare.GetExtraSize(), 0);
}

TEST_F(Threads, APostedMessageArrivesWithACopyOfItsBytes)
{
    ScriptedThread worker("worker", ReportToGui);
    EXPECT_FALSE(worker.PostThreadMsg(FIRST, 0, 0));
    ASSERT_TRUE(worker.Start());
    // The name is taken by the running worker, so a second thread of that name must not start.
    EXPECT_FALSE(ScriptedThread("worker", ReportToGui).Start());

    char szText[] = "hello";
    const auto uAddress = reinterpret_cast<uintptr_t>(&worker);
    EXPECT_TRUE(msgPostMsgToThreadEx(msgGetThreadByName("worker"), FIRST, uAddress, -7, sizeof szText, szText));
    // The buffer changes after the post; the worker must still see "hello" from its own copy.
    szText[0] = 'j';

    ASSERT_TRUE(WaitForNotification(FIRST));
    const msgObject msg = Notifications().Last(FIRST);
    EXPECT_EQ(msg.wParam, uAddress);
    EXPECT_EQ(msg.lParam, -7);
    EXPECT_EQ(msg.ExtraText(), "hello");
}

TEST_F(Threads, TheFirstReplyWakesTheSenderWhileTheHandlerStillRuns)
{
    // Keeps the handler inside FIRST until the test lets it go, which shows that the reply, not
    // the handler's return, wakes the sender.
    std::promise<void> senderAwake;
    ScriptedThread worker("worker", [&](msgObject& msg) {
        if (msg.message != FIRST)
            return;
        msg.ReplyMessage(11);
        // The sender has its answer already, so 12 is dropped.
        msg.ReplyMessage(12);
        senderAwake.get_future().wait();
    });
    ASSERT_TRUE(worker.Start());
    const msgThreadHandle handle = msgGetThreadByName("worker");

    EXPECT_EQ(msgSendMsgToThread(handle, FIRST, 0, 0), 11);
    // The attempt gives up after 10 and yields no value, which differs from a reply of 0.
    EXPECT_EQ(msgTrySendMsgToThread(handle, {SECOND, 0, 0}, 10), std::nullopt) << "the worker is stuck";
    senderAwake.set_value();
    EXPECT_EQ(msgTrySendMsgToThread(handle, {SECOND, 0, 0}), 0) << "no reply is a reply of 0";

    worker.Stop();
    EXPECT_EQ(msgTrySendMsgToThread(handle, {SECOND, 0, 0}), std::nullopt);
}

TEST_F(Threads, HooksSurroundTheMessagesAndQuitEndsTheLoop)
{
    struct Traced : chThreadLocal
    {
        Traced() : chThreadLocal("traced") {}
        void AfterThreadLaunched() override
        {
            EXPECT_EQ(uCSystemShareHelpergetGlobalObject().GetLocalThreadByTaskID(kvaGetCurrentTaskId()), this);
            KvaMsgHandler_NotifyApp(false, 1, 0, 0);
        }
        int DefaultProcessMessage(msgObject& msg) override { return KvaMsgHandler_NotifyApp(false, msg.message, 0, 0); }
        void BeforeThreadShutdown() override { KvaMsgHandler_NotifyApp(false, 2, 0, 0); }
    } thread;

    chProcessLocal& process = uCSystemShareHelpergetGlobalObject();
    ASSERT_TRUE(process.LaunchLocalThread(thread));
    thread.PostThreadMsg(FIRST, 0, 0);
    // Quit is posted after the idle message has come, which fixes the order expected below.
    ASSERT_TRUE(WaitForNotification(TM_IDLE));
    thread.PostThreadMsg(TM_QUIT, 0, 0);
    // Stands behind the quit in the queue and is therefore missing from the expected list.
    thread.PostThreadMsg(SECOND, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !thread.IsRunning(); }));

    EXPECT_THAT(Notifications().Ids(), ElementsAre(1, FIRST, TM_IDLE, TM_QUIT, 2));
    EXPECT_EQ(process.GetLocalThreadByName("traced"), nullptr);
    process.ShutdownLocalThread(&thread);
}

TEST_F(Threads, SleepsFollowTheClockAndShutDownCutsThemShort)
{
    ScriptedThread worker("worker", [](msgObject& msg) {
        kvaSleep(msg.SignedWParam());
        ReportToGui(msg);
    });
    ASSERT_TRUE(worker.Start());

    const uint64_t uStart = kvaGetTickCount();
    worker.PostThreadMsg(FIRST, 60'000, 0);
    ASSERT_TRUE(AdvanceUntil([&] { return Notifications().Count(FIRST) == 1; }, 10'000));
    EXPECT_GE(kvaGetTickCount() - uStart, 60'000u);

    worker.PostThreadMsg(SECOND, 3'600'000, 0);
    // Stop ends the hour's sleep early; the handler then runs to its end, so SECOND is still
    // reported before the count is read.
    worker.Stop();
    EXPECT_EQ(Notifications().Count(SECOND), 1u);
}

TEST_F(Threads, AProxyMessageRunsOnTheOwningThreadUnlessItsProcessorHasGone)
{
    struct Receiver : chMsgProcesser
    {
        int TryThreadMessage(msgObject& msg) override
        {
            EXPECT_EQ(msgGetCurrentThreadObject()->GetThreadName(), GUI_THREAD_NAME);
            return KvaMsgHandler_NotifyApp(true, FIRST, msg.wParam, 0);
        }
        void OnPing() { KvaMsgHandler_NotifyApp(true, SECOND, 0, 0); }
    };
    Receiver staying;
    auto pLeaving = std::make_unique<Receiver>();
    const auto pOwned = std::make_shared<int>();
    chThreadLocal* pGui = msgGetCurrentThreadObject();

    std::thread([&] {
        EXPECT_EQ(msgGetCurrentThreadObject(), nullptr);
        pGui->SendProxyMessage(TM_TASK_ACTION, 1, 0, &staying);
        pGui->SendProxyMessage(TM_TASK_ACTION, 2, 0, pLeaving.get(), msgPayload::Of(pOwned));
        pGui->SendProxyMessage(TM_TASK_ACTION, 3, 0, &staying, &Receiver::OnPing);
    }).join();
    // The test's thread was held in join and has handled none of the three messages, so the second
    // loses its processor before its turn and is dropped.
    pLeaving.reset();

    EXPECT_THAT(Notifications().All(), ElementsAre(IsMessage(FIRST, 1), IsMessage(SECOND)));
    EXPECT_EQ(pOwned.use_count(), 1);
}

TEST_F(Threads, AThreadCanPickMessagesOutOfItsQueue)
{
    Neighbour& own = GetNeighbour("own");
    for (const uintptr_t uNumber : {1, 2, 3, 4})
        own.PostThreadMsg(uNumber % 2 == 0 ? SECOND : FIRST, uNumber, 0);

    chMsgQueue& queue = *own.getMsgQueue();
    // Takes 2 and 4 out in queue order and leaves 1 and 3 for the reads that follow.
    EXPECT_THAT(queue.TakeMessages([](const msgObject& msg) { return msg.message == SECOND; }),
                ElementsAre(IsMessage(SECOND, 2), IsMessage(SECOND, 4)));
    msgObject* pNext = queue.read_message();
    EXPECT_THAT(pNext, Pointee(IsMessage(FIRST, 1)));
    queue.FreeMessage(pNext);

    EXPECT_THAT(own.Received().All(), ElementsAre(IsMessage(FIRST, 3)));
    EXPECT_EQ(queue.read_message(), nullptr);
}

TEST_F(Threads, APayloadIsDestroyedWhetherOrNotItIsDelivered)
{
    const auto pOwned = std::make_shared<int>(5);
    Voice().On(FIRST, [](msgObject& msg) {
        // A payload is found by its stored type, here a shared pointer; asking for a plain int
        // gives null.
        EXPECT_EQ(msg.Payload<int>(), nullptr);
        EXPECT_EQ(**msg.Payload<std::shared_ptr<int>>(), 5);
    });
    Voice().PostThreadPayload(FIRST, 0, 0, msgPayload::Of(pOwned));
    EXPECT_EQ(Voice().Received().Count(FIRST), 1u);
    ClearRecords();

    Voice().PostThreadPayload(FIRST, 0, 0, msgPayload::Of(pOwned));
    EXPECT_EQ(pOwned.use_count(), 2);
    // The message is still undelivered, so stopping the thread has to destroy it and its share of
    // pOwned.
    Voice().Stop();
    EXPECT_EQ(pOwned.use_count(), 1);
}

} // namespace
