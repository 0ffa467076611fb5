#include <kva/Thread.h>

#include "Dispatcher.h"

#include <kva/Clock.h>

#include <algorithm>

namespace KVA_MsgQueueHelper
{

msgObject* chMsgQueue::read_message()
{
    std::vector<msgObject> taken = m_mailbox.TakeMessages([](const msgObject&) { return true; }, 1);
    return taken.empty() ? nullptr : new msgObject(std::move(taken.front()));
}

void chMsgQueue::FreeMessage(msgObject* pMessage)
{
    if (const std::unique_ptr<msgObject> pOwned{pMessage})
        pOwned->ReplyMessage(pOwned->lResult);
}

std::vector<msgObject> chMsgQueue::TakeMessages(const std::function<bool(const msgObject&)>& matches)
{
    return m_mailbox.TakeMessages(matches, SIZE_MAX);
}

chThreadBase::chThreadBase(std::string_view name)
    : m_pMailbox(std::make_shared<Mailbox>()), m_strName(name), m_queue(*m_pMailbox)
{
}

chThreadBase::~chThreadBase() = default;

bool chThreadBase::PostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    return PostThreadMsgEx(uMessage, wParam, lParam, 0, nullptr);
}

bool chThreadBase::PostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize, const void* pData)
{
    return m_pMailbox->Put({{uMessage, wParam, lParam, nSize, pData}});
}

bool chThreadBase::PostThreadPayload(unsigned uMessage, uintptr_t wParam, intptr_t lParam, msgPayload payload)
{
    msgObject msg(uMessage, wParam, lParam);
    msg.SetPayload(std::move(payload));
    return m_pMailbox->Put({std::move(msg)});
}

chThreadLocal::chThreadLocal(std::string_view name, Procedure pProcedure)
    : chThreadBase(name), m_pProcedure(pProcedure), m_pDispatcher(std::make_unique<Dispatcher>(*this))
{
}

chThreadLocal::~chThreadLocal()
{
    m_pDispatcher->Stop();
}

int chThreadLocal::TryThreadMessage(msgObject& msg)
{
    return m_pProcedure != nullptr ? m_pProcedure(msg) : 0;
}

int chThreadLocal::DefaultProcessMessage(msgObject&)
{
    return 0;
}

bool chThreadLocal::SendProxyMessage(unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                     const chProcesserRef& processer, msgPayload payload)
{
    msgObject msg(uMessage, wParam, lParam);
    msg.SetPayload(std::move(payload));
    return SendProxy(std::move(msg), processer, [processer](msgObject& m) { processer.Get()->TryThreadMessage(m); });
}

bool chThreadLocal::SendProxy(msgObject msg, const chProcesserRef& processer, MessageHandler handler)
{
    Envelope envelope{std::move(msg), [processer, handler = std::move(handler)](msgObject& m) {
                          if (processer.Get() != nullptr)
                              handler(m);
                      }};
    if (!m_pDispatcher->IsOnCallingThread())
        return m_pMailbox->Put(std::move(envelope));

    m_pDispatcher->Deliver(std::move(envelope));
    return true;
}

bool chThreadLocal::PostCall(std::function<void()> call)
{
    return m_pMailbox->Put({{}, [call = std::move(call)](msgObject&) { call(); }});
}

void chThreadLocal::Dogsleep(int nMilliseconds)
{
    kvaSleep(nMilliseconds);
}

bool chThreadLocal::IsRunning() const
{
    return m_pMailbox->IsOpen();
}

bool chThreadLocal::IsShuttingDown() const
{
    return m_pDispatcher->IsStopping();
}

int chThreadLocal::GetWakeDescriptor() const
{
    return m_pDispatcher->GetWakeDescriptor();
}

int chThreadLocal::DispatchPending()
{
    return m_pDispatcher->DispatchPending(false);
}

bool chThreadLocal::WatchDescriptor(int nDescriptor, std::function<void()> onReadable)
{
    return m_pDispatcher->Watch(nDescriptor, std::move(onReadable));
}

void chThreadLocal::UnwatchDescriptor(int nDescriptor)
{
    m_pDispatcher->Unwatch(nDescriptor);
}

bool chProcessLocal::LaunchLocalThread(chThreadLocal& thread)
{
    return Dispatcher::Of(thread).Launch();
}

bool chProcessLocal::AttachLocalThread(chThreadLocal& thread)
{
    return Dispatcher::Of(thread).Attach();
}

void chProcessLocal::ShutdownLocalThread(chThreadLocal* pThread)
{
    if (pThread != nullptr)
        Dispatcher::Of(*pThread).Stop();
}

chThreadLocal* chProcessLocal::GetLocalThreadByName(std::string_view name) const
{
    const std::optional<ThreadTable::Entry> entry = ThreadTable::Get().FindByName(name);
    return entry ? entry->pThread : nullptr;
}

chThreadLocal* chProcessLocal::GetLocalThreadByTaskID(int nTaskId) const
{
    return ThreadTable::Get().FindByTaskId(nTaskId);
}

std::optional<uint64_t> chProcessLocal::GetNextTimerDue() const
{
    std::optional<uint64_t> next;
    for (const ThreadTable::Entry& entry : ThreadTable::Get().GetAll())
    {
        if (const std::optional<uint64_t> uDue = entry.pMailbox->GetNextTimerDue())
            next = std::min(next.value_or(*uDue), *uDue);
    }
    return next;
}

size_t chProcessLocal::CountTimers() const
{
    size_t uCount = 0;
    for (const ThreadTable::Entry& entry : ThreadTable::Get().GetAll())
        uCount += entry.pMailbox->CountTimers();
    return uCount;
}

chProcessLocal& uCSystemShareHelpergetGlobalObject()
{
    static chProcessLocal process;
    return process;
}

chThreadLocal* msgGetCurrentThreadObject()
{
    const Dispatcher* pCurrent = Dispatcher::Current();
    return pCurrent != nullptr ? &pCurrent->GetThread() : nullptr;
}

} // namespace KVA_MsgQueueHelper
