#include "Dispatcher.h"

#include "KeptIds.h"
#include "QueueSockets.h"

#include <logsink/Log.h>

#include <pthread.h>

namespace KVA_MsgQueueHelper
{
namespace
{

thread_local Dispatcher* t_pCurrent = nullptr;
thread_local int t_nTaskId = 0;

int NewTaskId()
{
    static std::atomic<int> s_nLast = 0;
    return ++s_nLast;
}

void NameOwnThread(const std::string& strName)
{
    constexpr size_t MAX_KERNEL_NAME = 15;
    pthread_setname_np(pthread_self(), strName.substr(0, MAX_KERNEL_NAME).c_str());
}

} // namespace

class Dispatcher::CurrentScope
{
public:
    explicit CurrentScope(Dispatcher& dispatcher) : m_pOuter(std::exchange(t_pCurrent, &dispatcher)) {}
    ~CurrentScope() { t_pCurrent = m_pOuter; }

private:
    Dispatcher* const m_pOuter;
};

Dispatcher::Dispatcher(chThreadLocal& thread) : m_thread(thread), m_mailbox(*thread.m_pMailbox)
{
    m_poller.Watch(m_mailbox.GetSignalDescriptor());
    m_poller.Watch(m_mailbox.GetAlarmDescriptor(), [this] { m_mailbox.QueueDueTimers(); });
}

Dispatcher* Dispatcher::Current()
{
    if (t_pCurrent != nullptr)
        return t_pCurrent;

    const chThreadLocal* pFirst = ThreadTable::Get().FindByTaskId(kvaGetCurrentTaskId());
    return pFirst != nullptr ? &Of(*pFirst) : nullptr;
}

bool Dispatcher::Launch()
{
    const std::lock_guard lock(m_startStopMutex);
    if (m_nTaskId != 0)
        return false;
    if (m_ownThread.joinable())
        m_ownThread.join();
    if (!Open(NewTaskId()))
        return false;

    m_ownThread = std::thread(&Dispatcher::Run, this);
    return true;
}

bool Dispatcher::Attach()
{
    if (m_nTaskId != 0 || !Open(kvaGetCurrentTaskId()))
        return false;

    m_bAttached = true;
    const CurrentScope scope(*this);
    m_thread.AfterThreadLaunched();
    return true;
}

void Dispatcher::Stop()
{
    m_bStopping = true;
    if (m_bAttached.exchange(false))
    {
        const CurrentScope scope(*this);
        m_thread.BeforeThreadShutdown();
        return Close();
    }

    m_mailbox.Put({{}, [this](msgObject&) { m_bQuit = true; }});
    WakeSleepers();
    if (IsOnCallingThread())
        return;

    const std::lock_guard lock(m_startStopMutex);
    if (m_ownThread.joinable())
        m_ownThread.join();
}

bool Dispatcher::Open(int nTaskId)
{
    const std::string& strName = m_thread.GetThreadName();
    chDescriptor listener = QueueSockets::Listen(strName);
    if (!listener)
        return false;

    m_server.emplace(strName, std::move(listener), m_poller,
                     [this](msgObject&& msg) { m_mailbox.PutQuietly({std::move(msg)}); });
    m_bQuit = false;
    m_bStopping = false;
    m_nTaskId = nTaskId;
    m_mailbox.Open();
    ThreadTable::Get().Add({strName, &m_thread, m_mailbox.shared_from_this(), nTaskId});
    return true;
}

void Dispatcher::Close()
{
    m_server.reset();
    ThreadTable::Get().Remove(&m_thread);
    m_mailbox.Close();
    m_nTaskId = 0;
}

void Dispatcher::Run()
{
    t_nTaskId = m_nTaskId;
    NameOwnThread(m_thread.GetThreadName());
    const CurrentScope scope(*this);

    m_thread.AfterThreadLaunched();
    while (!m_bQuit)
    {
        if (DispatchPending(true) > 0 && !m_bQuit && m_mailbox.GetCount() == 0)
            Deliver({{TM_IDLE, 0, 0}});
    }
    m_thread.BeforeThreadShutdown();
    Close();
}

int Dispatcher::DispatchPending(bool bWait)
{
    m_poller.Poll(bWait);

    // What the handlers post waits for the next round, so that sockets, timers and the outside loop get their turn.
    int nHandled = 0;
    for (size_t uLeft = m_mailbox.GetCount(); uLeft > 0 && !m_bQuit; --uLeft)
    {
        std::optional<Envelope> envelope = m_mailbox.Take();
        if (!envelope)
            break;
        Deliver(std::move(*envelope));
        ++nHandled;
    }
    return nHandled;
}

void Dispatcher::Deliver(Envelope envelope)
{
    msgObject& msg = envelope.msg;
    if (msg.IsFromOtherProcess() && KeptIds::Get().Contains(msg.message))
    {
        app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "queue \"%s\" refused 0x%x from another process",
                m_thread.GetThreadName().c_str(), msg.message);
        return msg.ReplyMessage(0);
    }

    const CurrentScope scope(*this);
    const bool bEndsLoop = msg.message == TM_QUIT && !m_bAttached;

    if (envelope.handler)
        envelope.handler(msg);
    else if (m_thread.TryThreadMessage(msg) == 0)
        m_thread.DefaultProcessMessage(msg);
    msg.ReplyMessage(msg.lResult);

    if (envelope.ticket)
        m_mailbox.ExpiryHandled();
    m_bQuit = m_bQuit || bEndsLoop;
}

bool Dispatcher::Watch(int nDescriptor, std::function<void()> onReadable)
{
    return m_poller.Watch(nDescriptor, [this, onReadable = std::move(onReadable)] {
        // The callback may run a nested loop, which has to notice what this round has taken in so far.
        m_mailbox.Signal();
        const CurrentScope scope(*this);
        onReadable();
    });
}

} // namespace KVA_MsgQueueHelper

int KVA_MiscHelper::kvaGetCurrentTaskId()
{
    using namespace KVA_MsgQueueHelper;
    if (t_nTaskId == 0)
        t_nTaskId = NewTaskId();
    return t_nTaskId;
}
