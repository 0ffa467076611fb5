#include <workers/TaskActionCallbackBase.h>

#include "ResultRoute.h"
#include "WorkersLog.h"

#include <workers/TaskActionThreadManager.h>

namespace NS_TA
{

CTaskActionCallbackBase::CTaskActionCallbackBase() : m_pRoute(std::make_shared<CResultRoute>(this))
{
    CTaskActionThreadManager::GetInstance();
    m_pRoute->SetThread(uCSystemShareHelpergetGlobalObject().GetLocalThreadByTaskID(kvaGetCurrentTaskId()));
}

CTaskActionCallbackBase::~CTaskActionCallbackBase()
{
    m_pRoute->Close();
}

void CTaskActionCallbackBase::SetCallBackThread(void* pThread)
{
    m_pRoute->SetThread(static_cast<chThreadLocal*>(pThread));
}

chThreadLocal* CTaskActionCallbackBase::GetCallBackThread() const
{
    return m_pRoute->GetThread();
}

void CTaskActionCallbackBase::SendMessageToCallingThread(CTaskAction* pAction)
{
    // A copy, since the callback may run inline and destroy this receiver.
    std::shared_ptr(m_pRoute)->Deliver(pAction);
}

int CTaskActionCallbackBase::TryThreadMessage(msgObject& msg)
{
    CTaskActionRef* pCarried = msg.Payload<CTaskActionRef>();
    if (msg.message != TM_TASK_ACTION || pCarried == nullptr || !*pCarried)
        return 0;

    TA_INFO("TaskAction: Begin to Call back!\n");
    const CTaskActionRef action = std::move(*pCarried);
    OnTaskActionCallback(action.data());
    return 1;
}

} // namespace NS_TA
