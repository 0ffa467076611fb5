#include <testsupport/RuntimeFixture.h>

#include <kva/Descriptor.h>

#include <atomic>
#include <thread>

using namespace testing;

namespace
{

using Dispatch = RuntimeFixture;

constexpr unsigned OUTER = 0x300;
constexpr unsigned INNER = 0x301;

std::string g_strCalls;

template <char NAME, int RESULT>
int Handler(msgObject&)
{
    g_strCalls += NAME;
    return RESULT;
}

TEST_F(Dispatch, EveryHandlerOfAnIdRunsInOrderWhateverItReturns)
{
    EXPECT_TRUE(KvaMsgHandler_RegisterMsgHandle(OUTER, INNER, Handler<'a', 1>));
    EXPECT_TRUE(KvaMsgHandler_RegisterMsgHandle(INNER, INNER, Handler<'b', -1>));
    EXPECT_TRUE(KvaMsgHandler_RegisterMsgHandle(0, INNER, Handler<'c', 0>));
    EXPECT_FALSE(KvaMsgHandler_RegisterMsgHandle(0, INNER, Handler<'c', 0>));

    EXPECT_EQ(Send(INNER), 0);
    Post(OUTER);
    Post(INNER + 1);
    EXPECT_EQ(g_strCalls, "abcac");

    EXPECT_FALSE(KvaMsgHandler_UnregisterMsgHandle(OUTER, OUTER, Handler<'a', 1>));
    EXPECT_TRUE(KvaMsgHandler_UnregisterMsgHandle(OUTER, INNER, Handler<'a', 1>));
    Broadcast(INNER);
    EXPECT_EQ(g_strCalls, "abcacbc");
}

TEST_F(Dispatch, HandlersMayComeAndGoDuringDispatch)
{
    std::string strCalls;
    CMsgSubscription first, second, added;
    first = CMsgSubscription(OUTER, [&](msgObject&) {
        first.Reset();
        second.Reset();
        added = CMsgSubscription(OUTER, [&](msgObject&) { strCalls += 'n'; });
        strCalls += '1';
    });
    second = CMsgSubscription(OUTER, [&](msgObject&) { strCalls += '2'; });
    const CMsgSubscription third(OUTER, [&](msgObject&) { strCalls += '3'; });

    Post(OUTER);
    Post(OUTER);
    EXPECT_EQ(strCalls, "133n");
}

TEST_F(Dispatch, SynchronousNotificationsNestAndLaterHandlersKeepTheBytesAfterAReply)
{
    std::string strCalls;
    const CMsgSubscription inner(INNER, [&](msgObject& msg) { strCalls += msg.ExtraText(); });
    const CMsgSubscription replying(OUTER, [&](msgObject& msg) {
        KvaMsgHandler_NotifyAppText(false, INNER, 0, 0, "queued");
        KvaMsgHandler_NotifyAppText(true, INNER, 0, 0, "nested ");
        msg.ReplyMessage(5);
        *static_cast<char*>(msg.GetExtraData()) = 'B';
    });
    const CMsgSubscription later(OUTER, [&](msgObject& msg) {
        strCalls += msg.ExtraText();
        msg.ReplyMessage(6);
    });

    EXPECT_EQ(Send(OUTER, 0, 0, "bytes "), 5);
    EXPECT_EQ(strCalls, "nested Bytes queued");
}

TEST_F(Dispatch, ASynchronousNotificationFromAnotherThreadWaitsForTheGuiThread)
{
    std::thread::id handledOn;
    const CMsgSubscription handler(OUTER, [&](msgObject&) { handledOn = std::this_thread::get_id(); });
    std::thread other([&, gui = std::this_thread::get_id()] {
        EXPECT_TRUE(KvaMsgHandler_NotifyApp(true, OUTER, 0, 0));
        EXPECT_EQ(handledOn, gui);
    });
    EXPECT_TRUE(WaitForNotification(OUTER));
    other.join();
}

TEST_F(Dispatch, ANestedLoopIsWokenForWhatWaitsBehindItsOwnMessage)
{
    const chFD_SET wake(KvaMsgHandler_GetWakeDescriptor());
    std::string strCalls;
    const CMsgSubscription inner(INNER, [&](msgObject&) { strCalls += "inner "; });
    const CMsgSubscription outer(OUTER, [&](msgObject&) {
        while (wake.readSelect(0) > 0)
            KvaMsgHandler_DispatchPending();
        strCalls += "outer";
    });

    EXPECT_EQ(wake.readSelect(0), 0);
    KvaMsgHandler_NotifyApp(false, OUTER, 0, 0);
    KvaMsgHandler_NotifyApp(false, INNER, 0, 0);
    KvaMsgHandler_DispatchPending();
    EXPECT_EQ(strCalls, "inner outer");
    EXPECT_EQ(wake.readSelect(0), 0);
}

TEST_F(Dispatch, AHandlerThatRepostsItselfCannotStarveTheOutsideLoop)
{
    const CMsgSubscription again(OUTER, [](msgObject&) { KvaMsgHandler_NotifyApp(false, OUTER, 0, 0); });
    KvaMsgHandler_NotifyApp(false, OUTER, 0, 0);
    EXPECT_EQ(KvaMsgHandler_DispatchPending(), 1);
    EXPECT_EQ(chFD_SET(KvaMsgHandler_GetWakeDescriptor()).readSelect(0), 1);
}

} // namespace
