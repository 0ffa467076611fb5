#pragma once

#include <kva/Thread.h>
#include <workers/TaskActionCallbackBase.h>

namespace NS_TA
{

/// The way to a receiver. The receiver and its actions share it, so that a worker can deliver a result without
/// touching an object that its own thread may be destroying. Any thread may use it.
class CResultRoute
{
public:
    explicit CResultRoute(CTaskActionCallbackBase* pReceiver) : m_receiver(pReceiver), m_pReceiver(pReceiver) {}

    /// The receiver is going.
    void Close();
    CTaskActionCallbackBase* GetReceiver() const { return m_pReceiver; }

    void SetThread(const chThreadLocal* pThread);
    /// Null also when that thread has ended.
    chThreadLocal* GetThread() const;

    bool Deliver(CTaskAction* pAction) const;

private:
    const chProcesserRef m_receiver;
    std::atomic<CTaskActionCallbackBase*> m_pReceiver;
    mutable std::mutex m_mutex;
    /// A name, because a receiver can outlive the thread object.
    std::string m_strThread;
};

} // namespace NS_TA
