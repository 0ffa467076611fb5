#pragma once

#include "QueueServer.h"
#include "ThreadTable.h"

#include <atomic>
#include <thread>

namespace KVA_MsgQueueHelper
{

/// Serves the queue of one `chThreadLocal`, on a thread of its own or on one it is attached to.
class Dispatcher
{
public:
    explicit Dispatcher(chThreadLocal& thread);

    static Dispatcher& Of(const chThreadLocal& thread) { return *thread.m_pDispatcher; }
    /// The one whose handler is running, else the first on the calling thread; null when there is none.
    static Dispatcher* Current();

    chThreadLocal& GetThread() const { return m_thread; }
    Mailbox& GetMailbox() const { return m_mailbox; }
    int GetWakeDescriptor() const { return m_poller.GetDescriptor(); }
    bool IsOnCallingThread() const { return m_nTaskId == kvaGetCurrentTaskId(); }
    bool IsStopping() const { return m_bStopping; }

    bool Launch();
    bool Attach();
    void Stop();

    // The rest is for the serving thread.
    int DispatchPending(bool bWait);
    void Deliver(Envelope envelope);
    bool Watch(int nDescriptor, std::function<void()> onReadable);
    void Unwatch(int nDescriptor) { m_poller.Unwatch(nDescriptor); }

private:
    class CurrentScope;

    bool Open(int nTaskId);
    void Close();
    void Run();

    chThreadLocal& m_thread;
    Mailbox& m_mailbox;
    Poller m_poller;
    std::optional<QueueServer> m_server;
    bool m_bQuit = false;

    std::atomic<int> m_nTaskId = 0;
    std::atomic<bool> m_bStopping = false;
    std::atomic<bool> m_bAttached = false;

    std::mutex m_startStopMutex;
    std::thread m_ownThread;
};

/// Lets sleeping threads look at the clock and at their shut-down flag again.
void WakeSleepers();

} // namespace KVA_MsgQueueHelper
