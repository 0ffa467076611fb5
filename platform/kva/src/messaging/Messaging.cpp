#include <kva/Messaging.h>

#include "Dispatcher.h"
#include "QueueSockets.h"
#include "RemoteLink.h"
#include "ReplyRoute.h"

#include <logsink/Log.h>

#include <algorithm>

namespace KVA_MsgQueueHelper
{
namespace
{

/// Where a sender of this process waits.
class ReplySlot
{
public:
    /// Only the first call counts.
    void Finish(std::optional<int> result)
    {
        const std::lock_guard lock(m_mutex);
        if (!std::exchange(m_bFinished, true))
            m_result = result;
        m_finished.notify_one();
    }

    std::optional<int> Await(int nTimeoutMs)
    {
        std::unique_lock lock(m_mutex);
        m_finished.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this] { return m_bFinished; });
        return m_result;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_bFinished = false;
    std::optional<int> m_result;
};

class LocalReplyRoute final : public msgReplyRoute
{
public:
    explicit LocalReplyRoute(std::shared_ptr<ReplySlot> pSlot) : m_pSlot(std::move(pSlot)) {}
    ~LocalReplyRoute() override { m_pSlot->Finish(std::nullopt); }

    void Reply(int nResult) override { m_pSlot->Finish(nResult); }

private:
    const std::shared_ptr<ReplySlot> m_pSlot;
};

std::optional<int> SendLocally(const ThreadTable::Entry& target, msgObject msg, int nTimeoutMs)
{
    const auto pSlot = std::make_shared<ReplySlot>();
    msg.SetReplyRoute(std::make_shared<LocalReplyRoute>(pSlot));
    if (target.nTaskId == kvaGetCurrentTaskId())
        Dispatcher::Of(*target.pThread).Deliver({std::move(msg)});
    else if (!target.pMailbox->Put({std::move(msg)}))
        return std::nullopt;
    return pSlot->Await(nTimeoutMs);
}

} // namespace

msgThreadHandle msgGetThreadByName(std::string_view name)
{
    const bool bRunning = ThreadTable::Get().FindByName(name) || RemoteLink::Exists(std::string(name));
    return bRunning ? msgThreadHandle(name) : nullptr;
}

bool msgPostMsgToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    return msgPostMsgToThreadEx(thread, uMessage, wParam, lParam, 0, nullptr);
}

bool msgPostMsgToThreadEx(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                          int nSize, const void* pData)
{
    msgObject msg(uMessage, wParam, lParam, nSize, pData);
    if (const auto local = ThreadTable::Get().FindByName(thread.GetName()))
        return local->pMailbox->Put({std::move(msg)});
    return RemoteLink::Post(thread.GetName(), msg);
}

bool msgPostPayloadToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                            msgPayload payload)
{
    msgObject msg(uMessage, wParam, lParam);
    msg.SetPayload(std::move(payload));
    const auto local = ThreadTable::Get().FindByName(thread.GetName());
    return local && local->pMailbox->Put({std::move(msg)});
}

int msgSendMsgToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    const std::optional<int> reply = msgTrySendMsgToThread(thread, {uMessage, wParam, lParam});
    if (!reply && thread)
        app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "\"%s\" did not answer 0x%x", thread.GetName().c_str(), uMessage);
    return reply.value_or(0);
}

std::optional<int> msgTrySendMsgToThread(const msgThreadHandle& thread, msgObject msg, int nTimeoutMs)
{
    if (const auto local = ThreadTable::Get().FindByName(thread.GetName()))
        return SendLocally(*local, std::move(msg), nTimeoutMs);
    return RemoteLink::Send(thread.GetName(), msg, nTimeoutMs);
}

bool msgBroadpostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    return msgBroadpostThreadMsgEx(uMessage, wParam, lParam, 0, nullptr);
}

bool msgBroadpostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize, const void* pData)
{
    const msgObject msg(uMessage, wParam, lParam, nSize, pData);
    std::vector<std::string> others = QueueSockets::List();
    bool bAllTook = true;
    for (const ThreadTable::Entry& local : ThreadTable::Get().GetAll())
    {
        bAllTook &= local.pMailbox->Put({msg});
        std::erase(others, local.strName);
    }
    // A crashed process leaves its queue file until a new one takes the name; nobody listens there.
    for (const std::string& strName : others)
        bAllTook &= RemoteLink::Post(strName, msg) || !RemoteLink::Exists(strName);
    return bAllTook;
}

bool msgFlushPosts(int nTimeoutMs)
{
    return RemoteLink::FlushAll(nTimeoutMs);
}

bool chThreadRemote::CreateRemoteThread(std::string_view name)
{
    m_thread = msgGetThreadByName(name);
    return m_thread != nullptr;
}

void chThreadRemote::DestroyRemoteThread()
{
    m_thread = nullptr;
}

bool chThreadRemote::PostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam) const
{
    return msgPostMsgToThread(m_thread, uMessage, wParam, lParam);
}

bool chThreadRemote::PostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize,
                                     const void* pData) const
{
    return msgPostMsgToThreadEx(m_thread, uMessage, wParam, lParam, nSize, pData);
}

} // namespace KVA_MsgQueueHelper
