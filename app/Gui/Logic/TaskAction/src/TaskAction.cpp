#include <workers/TaskAction.h>

#include "ResultRoute.h"

namespace NS_TA
{

void CTaskAction::SetCallback(CTaskActionCallbackBase* pReceiver)
{
    const std::lock_guard lock(m_routeMutex);
    m_pRoute = pReceiver != nullptr ? pReceiver->m_pRoute : nullptr;
}

CTaskActionCallbackBase* CTaskAction::GetCallback() const
{
    const std::shared_ptr<CResultRoute> pRoute = GetRoute();
    return pRoute != nullptr ? pRoute->GetReceiver() : nullptr;
}

bool CTaskAction::SendToCallback(CTaskAction* pResult) const
{
    const std::shared_ptr<CResultRoute> pRoute = GetRoute();
    return pRoute != nullptr && pRoute->Deliver(pResult);
}

std::shared_ptr<CResultRoute> CTaskAction::GetRoute() const
{
    const std::lock_guard lock(m_routeMutex);
    return m_pRoute;
}

} // namespace NS_TA
