#include "EchoPeer.h"

#include <testsupport/BuildTree.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/RuntimeFixture.h>

#include <kva/DeviceFiles.h>
#include <kva/Locks.h>
#include <kva/Messaging.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <csignal>

using namespace testing;

namespace
{

class BetweenProcesses : public RuntimeFixture
{
protected:
    BetweenProcesses() { StartPeer(); }

    void StartPeer()
    {
        m_peer.emplace(std::vector{ProgramPath("echo_peer")});
        ASSERT_TRUE(m_peer->WaitForOutput("ready")) << m_peer->Output();
    }

    void FreezePeer()
    {
        m_peer->Signal(SIGSTOP);
        ASSERT_GT(waitpid(-1, nullptr, WUNTRACED), 0);
    }

    std::optional<ChildProcess> m_peer;
    const msgThreadHandle m_echo{ECHO_THREAD_NAME};
};

TEST_F(BetweenProcesses, PostSendAndBroadcastCarryParametersAndBytes)
{
    std::string strLarge(1'000'000, 'x');
    strLarge[777'777] = 'y';
    chThreadRemote remote;
    ASSERT_TRUE(remote.CreateRemoteThread(ECHO_THREAD_NAME));
    EXPECT_TRUE(remote.PostThreadMsgEx(ECHO_RETURN, -1, -2, static_cast<int>(strLarge.size()), strLarge.data()));
    EXPECT_EQ(msgTrySendMsgToThread(m_echo, {ECHO_SUM, 40, -1, 3, "abc"}), 42);

    ASSERT_TRUE(WaitForNotification(ECHO_RETURN));
    EXPECT_THAT(Notifications().Last(ECHO_RETURN), IsMessage(ECHO_RETURN, -1, -2));
    EXPECT_TRUE(Notifications().Last(ECHO_RETURN).ExtraText() == strLarge);

    // Once directly and once by way of the peer.
    Broadcast(ECHO_RETURN, 5);
    ASSERT_TRUE(WaitForNotification(ECHO_RETURN, 3));
    EXPECT_THAT(Voice().Received().All(), ElementsAre(IsMessage(ECHO_RETURN, 5)));
}

TEST_F(BetweenProcesses, APeerThatStopsReadingBlocksNobodyAndCatchesUpInOrder)
{
    constexpr int COUNT = 3000;
    const std::string strBytes(500, 'x');
    FreezePeer();
    for (int i = 0; i < COUNT; ++i)
        ASSERT_TRUE(
            msgPostMsgToThreadEx(m_echo, ECHO_RETURN, i, 0, static_cast<int>(strBytes.size()), strBytes.data()));
    EXPECT_EQ(msgTrySendMsgToThread(m_echo, {ECHO_SUM, 1, 1}, 20), std::nullopt);
    EXPECT_FALSE(msgFlushPosts(1));

    m_peer->Signal(SIGCONT);
    EXPECT_EQ(msgSendMsgToThread(m_echo, ECHO_SUM, 3, 4), 7) << "not the late answer to the first send";
    EXPECT_TRUE(msgFlushPosts());
    ASSERT_TRUE(WaitForNotification(ECHO_RETURN, COUNT));
    int nExpected = 0;
    for (const msgObject& msg : Notifications().Of(ECHO_RETURN))
        ASSERT_EQ(msg.SignedWParam(), nExpected++);
}

TEST_F(BetweenProcesses, TheBacklogForAStuckPeerIsBounded)
{
    const std::string strBytes(KVA_MsgQueueHelper::MSG_MAX_EXTRA_SIZE + 1, 'x');
    const auto post = [&](size_t uSize) {
        return msgPostMsgToThreadEx(m_echo, ECHO_SUM, 0, 0, static_cast<int>(uSize), strBytes.data());
    };
    FreezePeer();
    EXPECT_FALSE(post(strBytes.size()));
    EXPECT_FALSE(msgBroadpostThreadMsgEx(ECHO_SUM, 0, 0, static_cast<int>(strBytes.size()), strBytes.data()));

    int nAccepted = 0;
    while (nAccepted < 100 && post(strBytes.size() / 4))
        ++nAccepted;
    EXPECT_THAT(nAccepted, AllOf(Gt(1), Lt(100)));
}

TEST_F(BetweenProcesses, ADeadPeerEndsTheSendAndItsSuccessorTakesOverTheName)
{
    chMutex mutex(ECHO_THREAD_NAME);
    EXPECT_FALSE(mutex.Lock(0));
    EXPECT_EQ(ChildProcess({ProgramPath("echo_peer")}).Wait(), 1) << "the name is taken";

    EXPECT_EQ(msgTrySendMsgToThread(m_echo, {ECHO_DIE, 0, 0}, DEFAULT_DEADLINE_MS * 100), std::nullopt);
    m_peer->Wait();
    EXPECT_FALSE(msgGetThreadByName(ECHO_THREAD_NAME));
    EXPECT_FALSE(msgPostMsgToThread(m_echo, ECHO_SUM, 0, 0));
    EXPECT_TRUE(msgBroadpostThreadMsg(ECHO_SUM, 0, 0)) << "the queue that it left has no thread to miss it";
    ASSERT_TRUE(mutex.Lock(0));
    mutex.Unlock();

    StartPeer();
    EXPECT_EQ(msgSendMsgToThread(m_echo, ECHO_SUM, 1, 2), 3);

    // This time the old connection still looks alive.
    StartPeer();
    EXPECT_EQ(msgSendMsgToThread(m_echo, ECHO_SUM, 2, 2), 4);
}

TEST_F(BetweenProcesses, AddressesDoNotCross)
{
    EXPECT_FALSE(msgPostPayloadToThread(m_echo, ECHO_RETURN, 0, 0, msgPayload::Of(1)));

    std::vector<unsigned> arrived;
    const CMsgSubscription watch(TM_TASK_ACTION, TM_TIMER + 1, [&](msgObject& msg) { arrived.push_back(msg.message); });
    for (const unsigned uMessage : {TM_TASK_ACTION, TM_TIMER, TM_TIMER + 1})
        msgPostMsgToThread(m_echo, ECHO_FORGE, 0x1234, uMessage);
    ASSERT_TRUE(WaitForNotification(TM_TIMER + 1));
    EXPECT_THAT(arrived, ElementsAre(TM_TIMER + 1));
}

TEST_F(BetweenProcesses, AnIdKeptInTheProcessComesOnlyFromItsOwnThreads)
{
    constexpr unsigned KEPT = 0x7000;
    msgKeepInProcess(KEPT, KEPT + 1);
    for (const unsigned uMessage : {KEPT, KEPT + 1, KEPT + 2})
        msgPostMsgToThread(m_echo, ECHO_FORGE, 1, uMessage);
    ASSERT_TRUE(WaitForNotification(KEPT + 2));
    Post(KEPT, 2);

    EXPECT_THAT(Notifications().InRange(KEPT, KEPT + 2), ElementsAre(IsMessage(KEPT + 2, 1), IsMessage(KEPT, 2)));
    EXPECT_TRUE(Log().Contains("refused 0x7000 from another process"));
}

TEST_F(BetweenProcesses, QueuesArePrivateAndSurviveGarbage)
{
    const std::string strFolder = DeviceFiles::HostPath("/var/run/queues");
    struct stat status = {};
    ASSERT_EQ(stat(strFolder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    EXPECT_FALSE(msgGetThreadByName("../queues/echo"));

    sockaddr_un address{AF_UNIX, {}};
    (strFolder + "/echo").copy(address.sun_path, sizeof address.sun_path - 1);
    const chDescriptor raw(socket(AF_UNIX, SOCK_STREAM, 0));
    ASSERT_EQ(connect(raw.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string strGarbage(64, '\xff');
    ASSERT_GT(send(raw.Get(), strGarbage.data(), strGarbage.size(), 0), 0);

    EXPECT_TRUE(m_peer->WaitForOutput("malformed"));
    EXPECT_EQ(msgSendMsgToThread(m_echo, ECHO_SUM, 1, 2), 3);
}

} // namespace
