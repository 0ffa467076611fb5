#include "QueueServer.h"

#include "QueueSockets.h"
#include "ReplyRoute.h"
#include "Wire.h"

#include <kva/Messaging.h>
#include <logsink/Log.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace KVA_MsgQueueHelper
{
namespace
{

constexpr size_t CHUNK_SIZE = 32 * 1024;

bool IsSameUser(const chDescriptor& socket)
{
    ucred peer{};
    socklen_t uSize = sizeof peer;
    return getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &uSize) == 0 && peer.uid == geteuid();
}

/// These carry addresses, which mean nothing when another process made them up.
bool StaysInProcess(unsigned uMessage)
{
    return uMessage == TM_TASK_ACTION || uMessage == TM_TIMER;
}

} // namespace

struct QueueServer::Connection
{
    chDescriptor socket;
    std::vector<uint8_t> unfinished;
};

class QueueServer::SocketReplyRoute final : public msgReplyRoute
{
public:
    SocketReplyRoute(ConnectionPtr pConnection, uint32_t uSequence)
        : m_pConnection(std::move(pConnection)), m_uSequence(uSequence)
    {
    }

    void Reply(int nResult) override
    {
        // A sender that has gone or stopped reading is not waiting for this any more.
        const WireReply reply{m_uSequence, nResult};
        send(m_pConnection->socket.Get(), &reply, sizeof reply, MSG_DONTWAIT | MSG_NOSIGNAL);
    }

private:
    const ConnectionPtr m_pConnection;
    const uint32_t m_uSequence;
};

QueueServer::QueueServer(std::string strName, chDescriptor listener, Poller& poller, Receiver receiver)
    : m_strName(std::move(strName)), m_listener(std::move(listener)), m_poller(poller), m_receiver(std::move(receiver)),
      m_chunk(CHUNK_SIZE)
{
    m_poller.Watch(m_listener.Get(), [this] { Accept(); });
}

QueueServer::~QueueServer()
{
    QueueSockets::Unlink(m_strName);
    m_poller.Unwatch(m_listener.Get());
    while (!m_connections.empty())
        Drop(m_connections.begin()->first);
}

void QueueServer::Accept()
{
    while (chDescriptor socket{accept4(m_listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)})
    {
        const int nSocket = socket.Get();
        if (!IsSameUser(socket) || !m_poller.Watch(nSocket, [this, nSocket] { Read(nSocket); }))
            continue;

        m_connections[nSocket] = std::make_shared<Connection>(Connection{std::move(socket), {}});
        // Reading at once keeps the posts of short-lived programs in the order in which they ran.
        Read(nSocket);
    }
}

void QueueServer::Read(int nSocket)
{
    const ssize_t nRead = recv(nSocket, m_chunk.data(), m_chunk.size(), 0);
    if (nRead < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (nRead <= 0)
        return Drop(nSocket);

    const ConnectionPtr pConnection = m_connections.at(nSocket);
    std::vector<uint8_t>& unfinished = pConnection->unfinished;
    unfinished.insert(unfinished.end(), m_chunk.begin(), m_chunk.begin() + nRead);

    const std::optional<size_t> uUsed = Parse(pConnection, unfinished);
    if (!uUsed)
    {
        app_log(LOG_MODULE_PLATFORM, APP_LOG_WARNING, "queue \"%s\" got a malformed message", m_strName.c_str());
        return Drop(nSocket);
    }
    unfinished.erase(unfinished.begin(), unfinished.begin() + static_cast<ptrdiff_t>(*uUsed));
}

std::optional<size_t> QueueServer::Parse(const ConnectionPtr& pConnection, std::span<const uint8_t> bytes)
{
    size_t uUsed = 0;
    while (const auto request = ReadWireRecord<WireRequest>(bytes.data() + uUsed, bytes.size() - uUsed))
    {
        if (request->extraSize > MSG_MAX_EXTRA_SIZE)
            return std::nullopt;
        const size_t uExtraAt = uUsed + sizeof(WireRequest);
        if (bytes.size() - uExtraAt < request->extraSize)
            break;
        uUsed = uExtraAt + request->extraSize;

        msgObject msg(request->message, request->wParam, request->lParam, static_cast<int>(request->extraSize),
                      bytes.data() + uExtraAt);
        msg.SetFromOtherProcess();
        if (request->sequence != WIRE_POSTED)
            msg.SetReplyRoute(std::make_shared<SocketReplyRoute>(pConnection, request->sequence));

        if (StaysInProcess(msg.message))
            msg.ReplyMessage(0);
        else
            m_receiver(std::move(msg));
    }
    return uUsed;
}

void QueueServer::Drop(int nSocket)
{
    // Unanswered messages keep the descriptor open, but the peer must learn now that nothing more will come.
    shutdown(nSocket, SHUT_RDWR);
    m_poller.Unwatch(nSocket);
    m_connections.erase(nSocket);
}

} // namespace KVA_MsgQueueHelper
