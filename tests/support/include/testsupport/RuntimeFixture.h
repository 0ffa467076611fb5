#pragma once

#include <testsupport/DeviceRoot.h>
#include <testsupport/LogCapture.h>
#include <testsupport/Neighbour.h>

#include <kvamsg/KvaMsgHandler.h>

#include <gmock/gmock.h>

#include <optional>

/// The ground that every in-process test stands on: a device root of its own with the factory image, the test's thread
/// as the GUI thread, a clock that moves only when told, recording neighbours and a captured log. All of it is ready
/// when the constructor returns, so a derived fixture starts its libraries in its own constructor or `SetUp`.
///
/// Queued messages are handled only inside `Pump`, `Advance`, the waits, `Post` and `Broadcast`. A `kvaSleep` on the
/// test's thread moves the clock and returns; on another thread it lasts until the test has advanced far enough.
class RuntimeFixture : public testing::Test
{
public:
    /// In real time, and generous: only a failing test waits this long.
    static constexpr int DEFAULT_DEADLINE_MS = 20'000;
    /// Client threads run for the accounts 0 to 6.
    static constexpr int SIP_CLIENT_COUNT = 7;

    RuntimeFixture();
    ~RuntimeFixture() override;

    /// Handles messages on the GUI thread and the neighbours until none is left.
    void Pump();

    /// Moves the clock, stopping at every timer expiry of every thread until it has been handled.
    void Advance(int nMilliseconds);

    /// Pumps until the condition holds, for results that come from other threads or processes. The clock stands still.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int nDeadlineMs = DEFAULT_DEADLINE_MS);
    /// As above, but also advances in steps, for a condition that waits on another thread's sleep.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, int nStepMs = 100);
    /// Waits until the GUI thread has seen that id, now or earlier.
    [[nodiscard]] bool WaitForNotification(unsigned uMessage, size_t uCount = 1);
    /// Waits until every task action has run and its result has been handled, also those that results start.
    [[nodiscard]] bool WaitForWorkers(int nDeadlineMs = DEFAULT_DEADLINE_MS);

    /// To the GUI thread, as a neighbour would; `AsExtra` turns a record or a text into the bytes. All three pump.
    void Post(unsigned uMessage, uintptr_t wParam = 0, intptr_t lParam = 0, std::string_view extra = {});
    int Send(unsigned uMessage, uintptr_t wParam = 0, intptr_t lParam = 0, std::string_view extra = {});
    void Broadcast(unsigned uMessage, uintptr_t wParam = 0, intptr_t lParam = 0);
    /// To a thread's queue, the GUI thread's unless named, through its socket, as any program that may write to the
    /// queues can; the reply, or nothing when none came.
    std::optional<int> SendFromAnotherProcess(unsigned uMessage, uintptr_t wParam = 0, intptr_t lParam = 0,
                                              std::string_view extra = {}, std::string_view queue = GUI_THREAD_NAME);

    /// What the GUI thread's handlers have been given, except timer expiries. Pumps first.
    MessageRecord& Notifications();

    Neighbour& SipServer() { return GetNeighbour(SIP_SERVER_THREAD_NAME); }
    Neighbour& SipClient(int nAccountId);
    Neighbour& Voice() { return GetNeighbour(VOICE_THREAD_NAME); }
    Neighbour& Provisioning() { return GetNeighbour(PROVISION_THREAD_NAME); }
    /// Starts a neighbour of that name when there is none yet.
    Neighbour& GetNeighbour(const std::string& strName);

    /// Forgets what the GUI thread, the neighbours and the log have recorded so far. Pumps first.
    void ClearRecords();

    DeviceRoot& Root() { return m_root; }
    LogCapture& Log() { return m_log; }

protected:
    /// A fixture with an event loop of its own lets it run here, without blocking.
    virtual void PumpOuterLoop() {}

private:
    int DispatchRound();
    void WaitForInput();

    DeviceRoot m_root;
    LogCapture m_log;
    MessageRecord m_notifications;
    CMsgSubscription m_recorder;
    std::vector<std::unique_ptr<Neighbour>> m_neighbours;
};
