// Named threads with a message queue, and the registry that starts and stops them.
#pragma once

#include <kva/Message.h>

#include <functional>
#include <string_view>
#include <vector>

namespace KVA_MsgQueueHelper
{

class Dispatcher;
class Mailbox;

/// A thread's view of its own waiting messages. Timer expiries and proxy messages are not visible here.
class chMsgQueue
{
public:
    explicit chMsgQueue(Mailbox& mailbox) : m_mailbox(mailbox) {}

    /// Takes the next message without waiting; null when there is none. Give it to `FreeMessage`.
    msgObject* read_message();
    /// Ends a taken message, answering its sender if one still waits.
    void FreeMessage(msgObject* pMessage);

    /// Takes the messages that match, oldest first, and leaves the others in their order. The predicate runs under
    /// the queue's lock and must not post.
    std::vector<msgObject> TakeMessages(const std::function<bool(const msgObject&)>& matches);

private:
    Mailbox& m_mailbox;
};

/// What every thread of this process offers to the others. Any thread may post.
class chThreadBase : public chMsgProcesser
{
public:
    chThreadBase(const chThreadBase&) = delete;
    chThreadBase& operator=(const chThreadBase&) = delete;

    const std::string& GetThreadName() const { return m_strName; }
    /// Only before the thread starts. Up to 63 characters, without '/' and not starting with '.'.
    void SetThreadName(std::string_view name) { m_strName = name; }

    /// False when the thread is not running.
    bool PostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam);
    bool PostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize, const void* pData);
    bool PostThreadPayload(unsigned uMessage, uintptr_t wParam, intptr_t lParam, msgPayload payload);

    chMsgQueue* getMsgQueue() { return &m_queue; }

protected:
    explicit chThreadBase(std::string_view name);
    ~chThreadBase() override;

    const std::shared_ptr<Mailbox> m_pMailbox;

private:
    std::string m_strName;
    chMsgQueue m_queue;
};

/// A named queue of this process and the code that serves it. It is either *launched*, and then has a thread of its
/// own, or *attached* to an existing thread whose event loop calls `DispatchPending`.
///
/// Each message goes to `TryThreadMessage` and, when that gives 0, to `DefaultProcessMessage`. A derived class must
/// be shut down before its own members go: call `ShutdownLocalThread` first, at the latest in its destructor.
class chThreadLocal : public chThreadBase
{
public:
    using Procedure = int (*)(msgObject&);

    explicit chThreadLocal(std::string_view name, Procedure pProcedure = nullptr);
    ~chThreadLocal() override;

    /// Runs the procedure, if there is one.
    int TryThreadMessage(msgObject& msg) override;
    /// On the thread, before its first message.
    virtual void AfterThreadLaunched() {}
    /// On the thread, after its last message.
    virtual void BeforeThreadShutdown() {}
    virtual int DefaultProcessMessage(msgObject& msg);

    /// Has the processor's `TryThreadMessage` run on this thread: inline when called on it, otherwise queued without
    /// waiting. If the processor is destroyed meanwhile the message is dropped, so let the payload own whatever must
    /// be released. False when the thread is not running.
    bool SendProxyMessage(unsigned uMessage, uintptr_t wParam, intptr_t lParam, const chProcesserRef& processer,
                          msgPayload payload = {});

    /// As above, for a member that takes the message or nothing.
    template <class Processer, class Member>
    requires std::is_member_function_pointer_v<Member>
    bool SendProxyMessage(unsigned uMessage, uintptr_t wParam, intptr_t lParam, Processer* pProcesser, Member pMember)
    {
        return SendProxy({uMessage, wParam, lParam}, pProcesser,
                         [pProcesser, pMember](msgObject& msg) { msgInvokeMember(pProcesser, pMember, msg); });
    }

    /// Queues a function to run on this thread, also when called on it. False when the thread is not running.
    bool PostCall(std::function<void()> call);

    /// Sleeps on this thread, like `kvaSleep`.
    void Dogsleep(int nMilliseconds);

    bool IsRunning() const;
    /// True from the moment a shut-down is asked for; long jobs look at it to give up early.
    bool IsShuttingDown() const;

    /// For the event loop of an attached thread: readable exactly while `DispatchPending` has something to do.
    int GetWakeDescriptor() const;
    /// Handles what is waiting now and gives the number of messages. It never blocks, and a handler may run a nested
    /// loop that calls it again.
    int DispatchPending();

    /// Calls `onReadable` on this thread whenever the descriptor has input. The descriptor stays the caller's, who
    /// stops watching before closing it. Both are called on this thread.
    bool WatchDescriptor(int nDescriptor, std::function<void()> onReadable);
    void UnwatchDescriptor(int nDescriptor);

private:
    friend class Dispatcher;

    bool SendProxy(msgObject msg, const chProcesserRef& processer, std::function<void(msgObject&)> handler);

    const Procedure m_pProcedure;
    const std::unique_ptr<Dispatcher> m_pDispatcher;
};

/// The threads of this process. Any thread may use it.
class chProcessLocal
{
public:
    /// Starts a thread for the object, which stays the caller's. Messages can be posted as soon as this returns.
    /// False when it already runs or a running thread of this phone has its name.
    bool LaunchLocalThread(chThreadLocal& thread);

    /// Lets the calling thread serve the object's queue. When several are attached to one thread, the first owns the
    /// timers that are set outside any handler.
    bool AttachLocalThread(chThreadLocal& thread);

    /// Stops a launched thread after the messages posted so far, cutting its sleeps short, and waits for it. An
    /// attached one is stopped at once, from its own thread. Harmless for null and for a stopped thread.
    void ShutdownLocalThread(chThreadLocal* pThread);

    /// Null when there is no such running thread in this process.
    chThreadLocal* GetLocalThreadByName(std::string_view name) const;
    chThreadLocal* GetLocalThreadByTaskID(int nTaskId) const;

    /// The tick count at which the first timer of any thread is due. An expiry counts until its handler has returned.
    std::optional<uint64_t> GetNextTimerDue() const;
    /// How many timers run on all threads together.
    size_t CountTimers() const;
};

chProcessLocal& uCSystemShareHelpergetGlobalObject();

/// The object whose queue the calling thread serves; null on a thread that is not the runtime's.
chThreadLocal* msgGetCurrentThreadObject();

} // namespace KVA_MsgQueueHelper

namespace KVA_MiscHelper
{
/// Identifies the calling thread for `GetLocalThreadByTaskID`.
int kvaGetCurrentTaskId();
} // namespace KVA_MiscHelper

using KVA_MiscHelper::kvaGetCurrentTaskId;
using KVA_MsgQueueHelper::chMsgQueue;
using KVA_MsgQueueHelper::chProcessLocal;
using KVA_MsgQueueHelper::chThreadBase;
using KVA_MsgQueueHelper::chThreadLocal;
using KVA_MsgQueueHelper::msgGetCurrentThreadObject;
using KVA_MsgQueueHelper::uCSystemShareHelpergetGlobalObject;
