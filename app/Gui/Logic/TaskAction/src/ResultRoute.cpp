#include "ResultRoute.h"

#include "WorkersLog.h"

namespace NS_TA
{

void CResultRoute::Close()
{
    m_pReceiver = nullptr;
    SetThread(nullptr);
}

void CResultRoute::SetThread(const chThreadLocal* pThread)
{
    const std::lock_guard lock(m_mutex);
    m_strThread = pThread != nullptr ? pThread->GetThreadName() : "";
}

chThreadLocal* CResultRoute::GetThread() const
{
    const std::lock_guard lock(m_mutex);
    return m_strThread.empty() ? nullptr : uCSystemShareHelpergetGlobalObject().GetLocalThreadByName(m_strThread);
}

bool CResultRoute::Deliver(CTaskAction* pAction) const
{
    chThreadLocal* pThread = GetThread();
    if (pThread == nullptr || pAction == nullptr)
        return false;

    TA_INFO("TaskAction: Send message to calling thread.\n");
    // The payload holds the message's reference, and gives it back even if the message is dropped.
    return pThread->SendProxyMessage(TM_TASK_ACTION, 0, reinterpret_cast<intptr_t>(pAction), m_receiver,
                                     msgPayload::Of(CTaskActionRef(pAction)));
}

} // namespace NS_TA
