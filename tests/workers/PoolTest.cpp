#include "WorkersFixture.h"

#include <kva/Messaging.h>
#include <testsupport/HttpServer.h>
#include <testsupport/SlowServer.h>
#include <workers/TaskActionThread.h>

#include <algorithm>

#include <future>
#include <thread>

using testing::ElementsAre;
using testing::StartsWith;

namespace
{

std::atomic<int> g_nLiveProbes = 0;

/// Notes where it ran, after waiting for its gate if it has one.
struct Probe : CTaskAction
{
    explicit Probe(int nType, std::shared_future<void> waitFor = {})
        : CTaskAction(static_cast<TaskActionRequestType>(nType)), gate(std::move(waitFor))
    {
        ++g_nLiveProbes;
    }
    ~Probe() override { --g_nLiveProbes; }

    bool Exec() override
    {
        if (gate.valid())
            gate.wait();
        strThread = CurrentThreadName();
        bRan = true;
        return Finish(TA_NO_ERROR);
    }

    std::shared_future<void> gate;
    std::string strThread; ///< Read it once `bRan` is set.
    std::atomic<bool> bRan = false;
};

class Pool : public WorkersFixture
{
protected:
    chReferObjectT<Probe> Gated(int nType) { return Make<Probe>(nType, m_gate); }
    void OpenGate() { m_opener.set_value(); }

private:
    std::promise<void> m_opener;
    std::shared_future<void> m_gate = m_opener.get_future();
};

TEST_F(Pool, RequestTypeChoosesTheWorkerAndResultsComeHome)
{
    const std::pair<int, const char*> cases[] = {
        {1, "RandThread_1"},
        {2, "RandThread_1"},
        {3, "ThreadPostLDAP"},
        {5, "ThreadLocalContactSearch"},
        {6, "ThreadLocalContactSearch"},
        {7, "RandThread_1"},
        {12, "RandThread_1"},
    };
    for (const auto& [nType, pszThread] : cases)
    {
        Receiver receiver;
        const auto probe = Make<Probe>(nType);
        EXPECT_EQ(probe->GetTaskActionErrorType(), 80);
        ASSERT_TRUE(receiver.Start(probe.data()));
        ASSERT_TRUE(WaitForWorkers());
        EXPECT_EQ(probe->strThread, pszThread);
        EXPECT_EQ(receiver.results.size(), 1U);
        EXPECT_EQ(receiver.strThread, "app_korvo");
    }
    EXPECT_EQ(msgSendMsgToThread(msgGetThreadByName("RandThread_5"), TM_IDLE, 0, 0), 50);
}

TEST_F(Pool, RefusesWhatItCannotRun)
{
    Receiver receiver;
    EXPECT_FALSE(receiver.Start(Make<Probe>(0).data()));
    EXPECT_FALSE(receiver.Start(Make<Probe>(13).data()));
    EXPECT_EQ(g_nLiveProbes, 0);
    EXPECT_FALSE(TaskAction_ExecAction(nullptr));
    EXPECT_EQ(TaskAction_CreateNetworkFileAction("/tmp/a", nullptr), nullptr);
    EXPECT_EQ(TaskAction_DestroyNetworkFileAction(nullptr), 0);
}

TEST_F(Pool, SynchronousActionRunsHereAndItsOwnerKeepsIt)
{
    Receiver receiver;
    Probe probe(TA_REQUEST_LDAP);
    probe.SetCallback(&receiver);
    EXPECT_TRUE(TaskAction_ExecAction(&probe));
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(probe.strThread, "app_korvo");
    EXPECT_TRUE(receiver.results.empty());
}

TEST_F(Pool, BusyGeneralWorkersAreSkippedThenShared)
{
    Receiver receiver;
    std::vector<chReferObjectT<Probe>> probes;
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(receiver.Start(probes.emplace_back(Gated(TA_REQUEST_NETWORK_FILE)).data()));

    EXPECT_TRUE(receiver.Start(Make<Probe>(TA_REQUEST_LDAP).data()));
    EXPECT_TRUE(WaitUntil([&] { return receiver.results.size() == 1; })) << "a search waits behind downloads";

    OpenGate();
    ASSERT_TRUE(WaitForWorkers());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(probes[i]->strThread, "RandThread_" + std::to_string(i + 1));
    EXPECT_THAT(probes[5]->strThread, StartsWith("RandThread_"));
    EXPECT_EQ(probes[6]->strThread, probes[5]->strThread);
}

TEST_F(Pool, WithItsThreeWorkersBusyThePhonesOwnWorkWaitsThereAndNotBehindBackgroundWork)
{
    std::promise<void> backgroundOpener;
    const std::shared_future<void> backgroundGate = backgroundOpener.get_future();
    Receiver receiver;
    for (int i = 0; i < 2; ++i)
    {
        const auto background = Make<Probe>(TA_REQUEST_NETWORK_FILE, backgroundGate);
        background->SetBackground(true);
        ASSERT_TRUE(receiver.Start(background.data()));
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(receiver.Start(Gated(TA_REQUEST_NETWORK_FILE).data()));

    // The worker is drawn by the second, so each of these may land on another one.
    std::vector<chReferObjectT<Probe>> own;
    for (int nSecond = 0; nSecond < 10; ++nSecond)
    {
        ASSERT_TRUE(receiver.Start(own.emplace_back(Make<Probe>(TA_REQUEST_NETWORK_FILE)).data()));
        Advance(1000);
    }
    OpenGate();
    const auto ran = [&] { return std::ranges::all_of(own, [](const auto& probe) { return probe->bRan.load(); }); };
    EXPECT_TRUE(WaitUntil(ran));
    for (const auto& probe : own)
        EXPECT_THAT(probe->strThread, testing::AnyOf("RandThread_1", "RandThread_2", "RandThread_3"));

    backgroundOpener.set_value();
    ASSERT_TRUE(WaitForWorkers());
}

TEST_F(Pool, TwoThreadsPostingAtOnceNeverPutThePhonesOwnWorkBehindBackgroundWork)
{
    // Where the pool looks for an idle worker apart from posting, the two meet in a small window, which a thousand
    // rounds find nearly always.
    for (int nRound = 0; nRound < 1000; ++nRound)
    {
        std::promise<void> ownOpener;
        std::promise<void> backgroundOpener;
        const std::shared_future<void> ownGate = ownOpener.get_future();
        const std::shared_future<void> backgroundGate = backgroundOpener.get_future();
        const auto background = [&] {
            auto probe = Make<Probe>(TA_REQUEST_NETWORK_FILE, backgroundGate);
            probe->SetSync(false);
            probe->SetBackground(true);
            return probe;
        };
        ASSERT_TRUE(TaskAction_ExecAction(background().data()));
        for (int i = 0; i < 3; ++i)
        {
            const auto probe = Make<Probe>(TA_REQUEST_NETWORK_FILE, ownGate);
            probe->SetSync(false);
            ASSERT_TRUE(TaskAction_ExecAction(probe.data()));
        }
        // Only the last worker is idle now, and each of these would take it.
        const auto own = Make<Probe>(TA_REQUEST_NETWORK_FILE);
        own->SetSync(false);
        const auto late = background();

        std::atomic<int> nReady = 0;
        const auto post = [&nReady](CTaskAction* pAction) {
            ++nReady;
            while (nReady < 2)
                ;
            return TaskAction_ExecAction(pAction);
        };
        auto ownPosted = std::async(std::launch::async, post, own.data());
        auto latePosted = std::async(std::launch::async, post, late.data());
        ASSERT_TRUE(ownPosted.get());
        ASSERT_TRUE(latePosted.get());

        ownOpener.set_value();
        const bool bRan = WaitUntil([&] { return own->bRan.load(); });
        backgroundOpener.set_value();
        ASSERT_TRUE(WaitForWorkers());
        ASSERT_TRUE(bRan) << "behind background work in round " << nRound;
    }
}

TEST_F(Pool, CallersPicturesWaitOnOneWorkerAndInARoomOfTheirOwn)
{
    Receiver receiver;
    const auto picture = [this] { return Gated(TA_REQUEST_CALLER_PICTURE); };
    std::vector<chReferObjectT<Probe>> pictures;
    for (int i = 0; i < PICTURES_MOST_WAITING; ++i)
        ASSERT_TRUE(receiver.Start(pictures.emplace_back(picture()).data())) << i;
    EXPECT_FALSE(receiver.Start(picture().data()));

    const auto report = Make<Probe>(TA_REQUEST_NETWORK_FILE);
    report->SetBackground(true);
    ASSERT_TRUE(receiver.Start(report.data()));
    EXPECT_TRUE(WaitUntil([&] { return receiver.results.size() == 1; })) << "a report waits behind pictures";
    EXPECT_EQ(report->strThread, "RandThread_4");

    OpenGate();
    ASSERT_TRUE(WaitForWorkers());
    for (const auto& done : pictures)
        EXPECT_EQ(done->strThread, "RandThread_5");
    EXPECT_TRUE(receiver.Start(picture().data())) << "room again once the pictures are done";
    ASSERT_TRUE(WaitForWorkers());
}

TEST_F(Pool, AReportThatFindsBothBackgroundWorkersBusyWaitsBehindAnotherReportAndNotBehindAPicture)
{
    std::promise<void> reportOpener;
    const std::shared_future<void> reportGate = reportOpener.get_future();
    const auto report = [](std::shared_future<void> gate) {
        auto probe = Make<Probe>(TA_REQUEST_NETWORK_FILE, std::move(gate));
        probe->SetBackground(true);
        return probe;
    };
    Receiver receiver;
    ASSERT_TRUE(receiver.Start(Gated(TA_REQUEST_CALLER_PICTURE).data()));
    ASSERT_TRUE(receiver.Start(report(reportGate).data()));
    const auto waiting = report({});
    ASSERT_TRUE(receiver.Start(waiting.data()));

    // The picture still hangs; the report ahead ends.
    reportOpener.set_value();
    EXPECT_TRUE(WaitUntil([&] { return waiting->bRan.load(); })) << "a report waits behind a picture";
    if (waiting->bRan)
    {
        EXPECT_EQ(waiting->strThread, "RandThread_4");
    }

    OpenGate();
    ASSERT_TRUE(WaitForWorkers());
}

TEST_F(Pool, SlowServersOfBackgroundWorkDoNotHoldUpThePhonesOwnTransfers)
{
    using namespace std::chrono_literals;
    // As slow as the limits let them be: header lines for the checks, and for the reports a body at a little more
    // than the least speed of a transfer.
    const SlowServer checked("HTTP/1.0 200 OK\r\n", "X-Wait: 1\r\n", 1s);
    const SlowServer reported("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", std::string(2048, 'x'), 1s);
    HttpServer books;
    books.Serve("/book.xml", "<book/>");

    Receiver receiver;
    std::vector<chReferObjectT<CNetworkFileAction>> background;
    for (int i = 0; i < 5; ++i)
    {
        background.push_back(Transfer(checked.Url("/key")));
        background.back()->SetCheckUrl(true);
        ASSERT_TRUE(receiver.Start(background.back().data()));
    }
    for (int i = 0; i < 20; ++i)
    {
        background.push_back(Make<CNetworkFileAction>("/tmp/report", reported.Url("/event")));
        background.back()->SetBackground(true);
        ASSERT_TRUE(receiver.Start(background.back().data()));
    }
    ASSERT_TRUE(WaitUntil([&] { return checked.Clients() >= 2; }));

    const auto book = Make<CNetworkFileAction>("/tmp/book.xml", books.Url("/book.xml"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(receiver.Start(book.data()));
    const auto fetched = [&] {
        return std::ranges::any_of(receiver.results,
                                   [&](const CTaskActionRef& result) { return result.data() == book.data(); });
    };
    EXPECT_TRUE(WaitUntil(fetched, 10'000));
    RecordProperty("book_ms", static_cast<int>((std::chrono::steady_clock::now() - start) / 1ms));
    EXPECT_EQ(book->GetFileContent(), "<book/>");
}

TEST_F(Pool, BackgroundWorkThatPilesUpIsRefusedButThePhonesOwnIsNot)
{
    Receiver receiver;
    const auto background = [this] {
        const auto probe = Gated(TA_REQUEST_REMOTE_DOWNLOAD);
        probe->SetBackground(true);
        return probe;
    };
    for (int i = 0; i < BACKGROUND_MOST_WAITING; ++i)
        ASSERT_TRUE(receiver.Start(background().data())) << i;
    EXPECT_FALSE(receiver.Start(background().data()));
    EXPECT_TRUE(receiver.Start(Make<Probe>(TA_REQUEST_REMOTE_DOWNLOAD).data()));

    OpenGate();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(receiver.results.size(), static_cast<size_t>(BACKGROUND_MOST_WAITING) + 1);
    EXPECT_TRUE(receiver.Start(background().data())) << "room again once the work is done";
    ASSERT_TRUE(WaitForWorkers());
}

TEST_F(Pool, OnlyTheNewestWaitingContactSearchRuns)
{
    Receiver receiver;
    const auto blocker = Gated(TA_REQUEST_SUPER_SEARCH);
    const auto combined = Make<Probe>(TA_REQUEST_SUPER_SEARCH);
    const auto newest = Make<Probe>(TA_REQUEST_CONTACT_SEARCH);
    receiver.Start(blocker.data());
    receiver.Start(Make<Probe>(TA_REQUEST_CONTACT_SEARCH).data());
    receiver.Start(combined.data());
    receiver.Start(Make<Probe>(TA_REQUEST_CONTACT_SEARCH).data());
    receiver.Start(newest.data());
    OpenGate();
    ASSERT_TRUE(WaitForWorkers());

    std::vector<CTaskAction*> answered;
    for (const CTaskActionRef& result : receiver.results)
        answered.push_back(result.data());
    EXPECT_THAT(answered, ElementsAre(blocker.data(), newest.data(), combined.data()));
    EXPECT_EQ(g_nLiveProbes, 3);
}

TEST_F(Pool, ResultsOfADestroyedReceiverAreDroppedAndFreed)
{
    auto pReceiver = std::make_unique<Receiver>();
    auto running = Gated(TA_REQUEST_LDAP);
    pReceiver->Start(running.data());
    pReceiver->Start(Make<Probe>(TA_REQUEST_SUPER_SEARCH).data());
    // Without pumping, so that this result is still in the queue.
    while (!CTaskActionThreadManager::GetInstance()->GetIdleTaskThread(TA_REQUEST_SUPER_SEARCH)->IsIdle())
        std::this_thread::yield();

    pReceiver.reset();
    EXPECT_EQ(running->GetCallback(), nullptr);
    running = chReferObjectT<Probe>();
    OpenGate();
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(g_nLiveProbes, 0);
}

TEST_F(Pool, AnActionAddressAloneInAMessageIsNeitherRunNorDelivered)
{
    // The action travels as a counted reference inside the message; an address in lParam, which any sender can put
    // there, counts for nothing.
    Receiver receiver;
    const auto probe = Make<Probe>(TA_REQUEST_LDAP);
    const auto lParam = reinterpret_cast<intptr_t>(probe.data());

    msgObject bare(TM_TASK_ACTION, 0, lParam);
    EXPECT_EQ(receiver.TryThreadMessage(bare), 0);
    EXPECT_EQ(msgSendMsgToThread(msgGetThreadByName("ThreadPostLDAP"), TM_TASK_ACTION, 0, lParam), 0);
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_FALSE(probe->bRan);
    EXPECT_TRUE(receiver.results.empty());
}

TEST_F(Pool, ResultThreadCanBeMovedOrTakenAway)
{
    Receiver receiver;
    receiver.SetCallBackThread(nullptr);
    receiver.Start(Make<Probe>(TA_REQUEST_LDAP).data());
    ASSERT_TRUE(WaitForWorkers());
    EXPECT_EQ(g_nLiveProbes, 0);

    receiver.SetCallBackThread(uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(CONTACT_SEARCH_THREAD_NAME));
    receiver.Start(Make<Probe>(TA_REQUEST_LDAP).data());
    ASSERT_TRUE(WaitForWorkers());
    CTaskActionThreadManager::RemoveInstance();
    EXPECT_EQ(receiver.strThread, "ThreadLocalContactSearch");
}

TEST_F(Pool, ReceiversAndThePoolMayGoWhileActionsRun)
{
    for (int nRound = 0; nRound < 300; ++nRound)
    {
        const auto pReceiver = std::make_unique<Receiver>();
        for (int nType = 1; nType <= 12; ++nType)
            pReceiver->Start(Make<Probe>(nType).data());
        if (nRound % 3 == 0)
            Pump();
        if (nRound % 100 == 99)
            CTaskActionThreadManager::RemoveInstance();
    }
    Pump();
    EXPECT_EQ(g_nLiveProbes, 0);
}

} // namespace
