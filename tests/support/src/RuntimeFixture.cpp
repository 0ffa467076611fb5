/*
 * Runs the message runtime inside a test, with neighbours in place of other threads and a clock
 * moved by hand. Pump() dispatches until a round handles nothing, and the other methods build on
 * it: WaitUntil() alternates pumping with short waits for input, while Advance() moves the clock
 * from timer to timer. Messages other than timers end up in m_notifications.
 */
#include <testsupport/RuntimeFixture.h>

#include <testsupport/Deadline.h>
#include <testsupport/ManualClock.h>

#include <kva/Descriptor.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <workers/TaskActionThreadManager.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <climits>

namespace
{

/// How soon a condition that changes without any message is looked at again.
constexpr int RECHECK_MS = 1;
// Turns messages that keep causing each other into a test failure instead of a hang.
constexpr int MAX_PUMP_ROUNDS = 100'000;

std::optional<uint64_t> NextTimerDue()
{
    return uCSystemShareHelpergetGlobalObject().GetNextTimerDue();
}

// No timer at all counts as due at UINT64_MAX, so the result is then true.
bool NoTimerIsDue()
{
    return NextTimerDue().value_or(UINT64_MAX) > kvaGetTickCount();
}

} // namespace

RuntimeFixture::RuntimeFixture()
    : m_recorder(0, UINT_MAX, [this](msgObject& msg) {
          if (msg.message != TM_TIMER)
              m_notifications.Add(msg);
      })
{
    // Installed before the runtime starts, so its timers count from the manual clock.
    ManualClock::Get().Install();
    EXPECT_TRUE(KvaMsgHandler_Init());

    // Called for their side effect: each neighbour is created on first use, so messages to it find
    // a receiver from the start.
    SipServer();
    for (int nAccountId = 0; nAccountId < SIP_CLIENT_COUNT; ++nAccountId)
        SipClient(nAccountId);
    Voice();
    Provisioning();
}

RuntimeFixture::~RuntimeFixture()
{
    // Goes before KvaMsgHandler_Final(), so the worker pool does not outlive the runtime.
    NS_TA::CTaskActionThreadManager::RemoveInstance();
    if (HasFailure())
        m_log.PrintTail();
    KvaMsgHandler_Final();
}

void RuntimeFixture::Pump()
{
    for (int nRound = 0; nRound < MAX_PUMP_ROUNDS; ++nRound)
    {
        PumpOuterLoop();
        if (DispatchRound() == 0)
            return;
    }
    ADD_FAILURE() << "the messages never end";
}

// Stops at each timer, so that it fires at its own time and may set another. From 1000, with a
// timer at 1030 and 100 ms to go, the clock moves to 1030 and then to 1100. Zero milliseconds
// still makes one pass.
void RuntimeFixture::Advance(int nMilliseconds)
{
    const uint64_t uTarget = kvaGetTickCount() + static_cast<uint64_t>(nMilliseconds);
    Pump();
    do
    {
        ManualClock::Get().MoveTo(std::min(NextTimerDue().value_or(uTarget), uTarget));
        // Timers of other threads are handled there, so the clock must not move on until none is
        // due.
        ASSERT_TRUE(WaitUntil(NoTimerIsDue)) << "a thread does not get through its timer";
        Pump();
    } while (kvaGetTickCount() < uTarget);
}

bool RuntimeFixture::WaitUntil(const std::function<bool()>& condition, int nDeadlineMs)
{
    const Deadline deadline(nDeadlineMs);
    // The condition is tested before the deadline, so it gets at least one chance after a pump.
    for (Pump(); !condition(); Pump())
    {
        if (deadline.HasPassed())
            return false;
        WaitForInput();
    }
    return true;
}

// Moves the clock one step after each failed check, so timers due within the same step fire
// together. A smaller step gives a finer order.
bool RuntimeFixture::AdvanceUntil(const std::function<bool()>& condition, int nStepMs)
{
    return WaitUntil([&] {
        if (condition())
            return true;
        ManualClock::Get().MoveTo(kvaGetTickCount() + static_cast<uint64_t>(nStepMs));
        return false;
    });
}

bool RuntimeFixture::WaitForNotification(unsigned uMessage, size_t uCount)
{
    return WaitUntil([&] { return m_notifications.Count(uMessage) >= uCount; });
}

bool RuntimeFixture::WaitForWorkers(int nDeadlineMs)
{
    // A result that was still queued when the workers fell idle may start the next action.
    const NS_TA::CTaskActionThreadManager* pPool = NS_TA::CTaskActionThreadManager::GetInstance();
    // The order matters: only once the pool is idle does an empty round show that no result is
    // left.
    return WaitUntil([&] { return pPool->IsIdle() && DispatchRound() == 0; }, nDeadlineMs);
}

void RuntimeFixture::Post(unsigned uMessage, uintptr_t wParam, intptr_t lParam, std::string_view extra)
{
    msgPostMsgToThreadEx(msgThreadHandle(GUI_THREAD_NAME), uMessage, wParam, lParam, static_cast<int>(extra.size()),
                         extra.data());
    Pump();
}

int RuntimeFixture::Send(unsigned uMessage, uintptr_t wParam, intptr_t lParam, std::string_view extra)
{
    // A real send waits its turn behind what was posted earlier.
    Pump();
    const std::optional<int> reply = msgTrySendMsgToThread(
        msgThreadHandle(GUI_THREAD_NAME), {uMessage, wParam, lParam, static_cast<int>(extra.size()), extra.data()});
    Pump();
    // No reply and a reply of 0 look the same to the caller.
    return reply.value_or(0);
}

void RuntimeFixture::Broadcast(unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    msgBroadpostThreadMsg(uMessage, wParam, lParam);
    Pump();
}

// Speaks the queue's socket protocol by hand: a Frame, then the extra bytes, then a Reply. It
// pumps while it waits, since the receiver may be served by this very thread. The parameters are
// narrowed to 32 bits, and nullopt means that connecting, sending or the reply failed.
std::optional<int> RuntimeFixture::SendFromAnotherProcess(unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                                          std::string_view extra, std::string_view queue)
{
    // Five 32-bit fields make 20 bytes without padding, so the struct can be sent as raw memory.
    struct Frame
    {
        uint32_t uMessage, uWParam;
        int32_t nLParam;
        uint32_t uSequence, uExtraSize;
    };
    struct Reply
    {
        uint32_t uSequence;
        int32_t nResult;
    };

    // Zero-filled, and the copy leaves out the last byte, so the path stays terminated.
    sockaddr_un address{AF_UNIX, {}};
    DeviceFiles::HostPath(std::string("/var/run/queues/").append(queue))
        .copy(address.sun_path, sizeof address.sun_path - 1);
    // Non-blocking, so that recv() returns at once and WaitUntil() can go on pumping.
    const chDescriptor link(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
    const Frame frame{uMessage, static_cast<uint32_t>(wParam), static_cast<int32_t>(lParam), 1,
                      static_cast<uint32_t>(extra.size())};
    std::string strBytes(reinterpret_cast<const char*>(&frame), sizeof frame);
    strBytes += extra;
    if (connect(link.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        send(link.Get(), strBytes.data(), strBytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(strBytes.size()))
        return std::nullopt;

    Reply reply{};
    if (!WaitUntil([&] { return recv(link.Get(), &reply, sizeof reply, 0) == sizeof reply; }))
        return std::nullopt;
    return reply.nResult;
}

MessageRecord& RuntimeFixture::Notifications()
{
    Pump();
    return m_notifications;
}

Neighbour& RuntimeFixture::SipClient(int nAccountId)
{
    return GetNeighbour(SIP_CLIENT_THREAD_PREFIX + std::to_string(nAccountId));
}

// Finds a neighbour by name or starts it. The vector holds pointers, so returned references
// survive its growth.
Neighbour& RuntimeFixture::GetNeighbour(const std::string& strName)
{
    for (const auto& pNeighbour : m_neighbours)
    {
        if (pNeighbour->GetThreadName() == strName)
            return *pNeighbour;
    }
    return *m_neighbours.emplace_back(std::make_unique<Neighbour>(strName));
}

void RuntimeFixture::ClearRecords()
{
    // Notifications() and Received() dispatch first, so messages still queued are dropped now
    // instead of turning up later. The log goes last, to lose the lines this causes.
    Notifications().Clear();
    for (const auto& pNeighbour : m_neighbours)
        pNeighbour->Received().Clear();
    m_log.Clear();
}

int RuntimeFixture::DispatchRound()
{
    int nHandled = KvaMsgHandler_DispatchPending();
    // By index: a script may start another neighbour.
    for (size_t i = 0; i < m_neighbours.size(); ++i)
        nHandled += m_neighbours[i]->DispatchPending();
    return nHandled;
}

void RuntimeFixture::WaitForInput()
{
    // Input ends the wait early. The result is ignored, as WaitUntil() pumps and checks again
    // either way.
    chFD_SET(KvaMsgHandler_GetWakeDescriptor()).readSelect(RECHECK_MS);
}
