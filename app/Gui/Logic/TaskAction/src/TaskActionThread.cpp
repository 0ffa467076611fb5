#include <workers/TaskActionThread.h>

#include "WorkersLog.h"

#include <kva/Clock.h>

#include <cinttypes>

namespace NS_TA
{
namespace
{

constexpr int kIdleWaitMs = 50;

CTaskActionRef* CarriedAction(const msgObject& msg)
{
    return msg.message == TM_TASK_ACTION ? msg.Payload<CTaskActionRef>() : nullptr;
}

bool CarriesContactSearch(const msgObject& msg)
{
    const CTaskActionRef* pAction = CarriedAction(msg);
    return pAction != nullptr && (*pAction)->GetRequestType() == TA_REQUEST_CONTACT_SEARCH;
}

} // namespace

CTaskActionThread::~CTaskActionThread()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this);
}

std::string CTaskActionThread::GenerateThreadName(ThreadNameGeneratedWay eWay)
{
    return eWay == TNGW_TICK_COUNT ? std::to_string(static_cast<int32_t>(kvaGetTickCount())) + "_gethostbyname" : "";
}

bool CTaskActionThread::PostAction(CTaskAction* pAction)
{
    if (pAction == nullptr || pAction->IsSync())
        return false;

    ++m_nOutstanding;
    const auto lParam = reinterpret_cast<intptr_t>(pAction);
    if (PostThreadPayload(TM_TASK_ACTION, 0, lParam, msgPayload::Of(CTaskActionRef(pAction))))
        return true;
    --m_nOutstanding;
    return false;
}

int CTaskActionThread::TryThreadMessage(msgObject& msg)
{
    if (msg.message == TM_IDLE)
    {
        msg.lResult = kIdleWaitMs;
        return 1;
    }

    CTaskActionRef* pCarried = CarriedAction(msg);
    if (pCarried == nullptr)
        return 0;

    TA_INFO("TaskAction: TryThreadMessage taskaction is 0x%" PRIxPTR "\n", static_cast<uintptr_t>(msg.lParam));
    const bool bSucceeded = RunAction(std::move(*pCarried));
    --m_nOutstanding;
    return bSucceeded;
}

bool CTaskActionThread::RunAction(CTaskActionRef action)
{
    if (action->GetRequestType() == TA_REQUEST_CONTACT_SEARCH)
        action = FilterContactSearchMsg(std::move(action));

    TA_INFO("TaskAction: Exec.\n");
    const bool bSucceeded = action->Exec();
    if (action->GetCallback() != nullptr)
    {
        TA_INFO("TaskAction: Send message to call back base.\n");
        action->SendToCallback(action.data());
    }
    return bSucceeded;
}

CTaskActionRef CTaskActionThread::FilterContactSearchMsg(CTaskActionRef action)
{
    for (const msgObject& newer : getMsgQueue()->TakeMessages(CarriesContactSearch))
    {
        action = std::move(*CarriedAction(newer));
        --m_nOutstanding;
    }
    return action;
}

} // namespace NS_TA
