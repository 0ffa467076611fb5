#include "RemoteLink.h"

#include "QueueSockets.h"
#include "Wire.h"

#include <kva/Locks.h>
#include <kva/Messaging.h>
#include <logsink/Log.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>

using namespace std::chrono;

namespace KVA_MsgQueueHelper
{
namespace
{

constexpr size_t MAX_BACKLOG = 2 * MSG_MAX_EXTRA_SIZE;

struct LinkTable
{
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<RemoteLink>> links;
};

/// Never destroyed: exit handlers may still post.
LinkTable& Table()
{
    static LinkTable& table = *new LinkTable;
    return table;
}

std::string Encode(const msgObject& msg, uint32_t uSequence)
{
    const std::span<const uint8_t> extra = msg.ExtraBytes();
    const WireRequest request{msg.message, static_cast<uint32_t>(msg.wParam), msg.SignedLParam(), uSequence,
                              static_cast<uint32_t>(extra.size())};
    std::string strFrame;
    strFrame.reserve(sizeof request + extra.size());
    strFrame.append(reinterpret_cast<const char*>(&request), sizeof request);
    strFrame.append(reinterpret_cast<const char*>(extra.data()), extra.size());
    return strFrame;
}

} // namespace

/// Replies share the socket, so one thread at a time sends and reads.
class RemoteLink::SendTurn
{
public:
    SendTurn(RemoteLink& link, Deadline deadline) : m_link(link)
    {
        std::unique_lock lock(link.m_mutex);
        m_bHeld = link.m_changed.wait_until(lock, deadline, [&] { return !link.m_bSending; });
        link.m_bSending = true;
    }

    ~SendTurn()
    {
        if (!m_bHeld)
            return;
        const std::lock_guard lock(m_link.m_mutex);
        m_link.m_bSending = false;
        m_link.m_changed.notify_all();
    }

    bool IsHeld() const { return m_bHeld; }

private:
    RemoteLink& m_link;
    bool m_bHeld;
};

std::shared_ptr<RemoteLink> RemoteLink::Find(const std::string& strName)
{
    LinkTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (const auto it = table.links.find(strName); it != table.links.end())
    {
        if (!it->second->m_bBroken)
            return it->second;
        table.links.erase(it);
    }

    chDescriptor socket = QueueSockets::Connect(strName);
    if (!socket)
        return nullptr;
    return table.links[strName] = std::make_shared<RemoteLink>(std::move(socket));
}

template <class Attempt>
bool RemoteLink::WithLink(const std::string& strName, Attempt attempt)
{
    std::shared_ptr<RemoteLink> pLink = Find(strName);
    if (pLink == nullptr)
        return false;
    if (attempt(*pLink))
        return true;
    if (!pLink->m_bBroken)
        return false;

    pLink = Find(strName);
    return pLink != nullptr && attempt(*pLink);
}

bool RemoteLink::Exists(const std::string& strName)
{
    return WithLink(strName, [](RemoteLink& link) {
        pollfd hangUp{link.m_socket.Get(), POLLRDHUP, 0};
        if (poll(&hangUp, 1, 0) > 0)
            link.m_bBroken = true;
        return !link.m_bBroken;
    });
}

bool RemoteLink::Post(const std::string& strName, const msgObject& msg)
{
    return WithLink(strName, [&](RemoteLink& link) { return link.Write(msg, WIRE_POSTED); });
}

std::optional<int> RemoteLink::Send(const std::string& strName, const msgObject& msg, int nTimeoutMs)
{
    const Deadline deadline = steady_clock::now() + milliseconds(nTimeoutMs);
    std::optional<int> reply;
    WithLink(strName, [&](RemoteLink& link) {
        const SendTurn turn(link, deadline);
        if (!turn.IsHeld())
            return false;
        if (++link.m_uLastSequence == WIRE_POSTED)
            ++link.m_uLastSequence;
        if (!link.Write(msg, link.m_uLastSequence))
            return false;

        // Once written it may have been acted on, so it is never repeated.
        reply = link.AwaitReply(link.m_uLastSequence, deadline);
        return true;
    });
    return reply;
}

bool RemoteLink::FlushAll(int nTimeoutMs)
{
    const Deadline deadline = steady_clock::now() + milliseconds(nTimeoutMs);
    std::unique_lock tableLock(Table().mutex);
    const auto links = Table().links;
    tableLock.unlock();

    return std::all_of(links.begin(), links.end(), [deadline](const auto& entry) {
        RemoteLink& link = *entry.second;
        std::unique_lock lock(link.m_mutex);
        return link.m_changed.wait_until(lock, deadline, [&] { return link.m_strBacklog.empty(); });
    });
}

bool RemoteLink::Write(const msgObject& msg, uint32_t uSequence)
{
    if (msg.GetExtraSize() > MSG_MAX_EXTRA_SIZE)
        return false;
    const std::string strFrame = Encode(msg, uSequence);

    const std::lock_guard lock(m_mutex);
    if (m_strBacklog.size() + strFrame.size() > MAX_BACKLOG)
    {
        app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "message 0x%x dropped: its receiver is not reading", msg.message);
        return false;
    }
    if (!m_strBacklog.empty())
    {
        m_strBacklog += strFrame;
        return true;
    }

    const size_t uWritten = WriteSome(strFrame);
    if (m_bBroken)
        return false;
    if (uWritten < strFrame.size())
    {
        m_strBacklog = strFrame.substr(uWritten);
        std::thread(&RemoteLink::DrainBacklog, shared_from_this()).detach();
    }
    return true;
}

size_t RemoteLink::WriteSome(std::string_view bytes)
{
    const ssize_t nWritten = send(m_socket.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (nWritten >= 0)
        return static_cast<size_t>(nWritten);
    if (errno != EAGAIN && errno != EINTR)
        m_bBroken = true;
    return 0;
}

void RemoteLink::DrainBacklog()
{
    for (;;)
    {
        chFD_SET(m_socket.Get()).writeSelect(KVA_BaseHelper::WAIT_FOREVER);

        const std::lock_guard lock(m_mutex);
        m_strBacklog.erase(0, WriteSome(m_strBacklog));
        if (m_bBroken || m_strBacklog.empty())
        {
            std::string().swap(m_strBacklog);
            m_changed.notify_all();
            return;
        }
    }
}

std::optional<int> RemoteLink::AwaitReply(uint32_t uSequence, Deadline deadline)
{
    for (auto now = steady_clock::now(); now < deadline; now = steady_clock::now())
    {
        SetReceiveTimeout(ceil<milliseconds>(deadline - now));

        WireReply reply{};
        const ssize_t nRead = recv(m_socket.Get(), &reply, sizeof reply, MSG_WAITALL);
        if (nRead < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (nRead != sizeof reply)
        {
            m_bBroken = true;
            break;
        }
        // Any other number is the late answer to a send that gave up.
        if (reply.sequence == uSequence)
            return reply.result;
    }
    return std::nullopt;
}

/// Most sends wait equally long, which saves this system call and a `poll`.
void RemoteLink::SetReceiveTimeout(milliseconds timeout)
{
    if (std::exchange(m_receiveTimeout, timeout) == timeout)
        return;

    const seconds whole = floor<seconds>(timeout);
    const timeval value{static_cast<time_t>(whole.count()),
                        static_cast<suseconds_t>(microseconds(timeout - whole).count())};
    setsockopt(m_socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
}

} // namespace KVA_MsgQueueHelper
