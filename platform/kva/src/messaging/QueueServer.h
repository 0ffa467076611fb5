#pragma once

#include "Poller.h"

#include <kva/Message.h>

#include <vector>

namespace KVA_MsgQueueHelper
{

/// Takes in the messages that other processes address to one queue. It runs on that queue's own thread, so a message
/// costs one wake-up.
class QueueServer
{
public:
    using Receiver = std::function<void(msgObject&&)>;

    QueueServer(std::string strName, chDescriptor listener, Poller& poller, Receiver receiver);
    ~QueueServer();

private:
    struct Connection;
    class SocketReplyRoute;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void Accept();
    void Read(int nSocket);
    /// The number of bytes that made whole requests, or nothing when the peer does not speak the protocol.
    std::optional<size_t> Parse(const ConnectionPtr& pConnection, std::span<const uint8_t> bytes);
    void Drop(int nSocket);

    const std::string m_strName;
    const chDescriptor m_listener;
    Poller& m_poller;
    const Receiver m_receiver;
    std::map<int, ConnectionPtr> m_connections;
    std::vector<uint8_t> m_chunk;
};

} // namespace KVA_MsgQueueHelper
