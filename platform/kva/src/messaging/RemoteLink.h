#pragma once

#include <kva/Descriptor.h>
#include <kva/Message.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace KVA_MsgQueueHelper
{

/// This process's connection to one queue of another process, shared by all its threads so that messages keep their
/// order. What the socket does not take at once waits in a backlog, which a short-lived thread drains.
class RemoteLink : public std::enable_shared_from_this<RemoteLink>
{
public:
    explicit RemoteLink(chDescriptor socket) : m_socket(std::move(socket)) {}

    /// Null when nobody listens under that name.
    static std::shared_ptr<RemoteLink> Find(const std::string& strName);
    static bool Exists(const std::string& strName);
    static bool FlushAll(int nTimeoutMs);

    static bool Post(const std::string& strName, const msgObject& msg);
    static std::optional<int> Send(const std::string& strName, const msgObject& msg, int nTimeoutMs);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    class SendTurn;

    /// Runs the attempt, and once more on a new connection when it found the peer of the old one gone.
    template <class Attempt>
    static bool WithLink(const std::string& strName, Attempt attempt);

    bool Write(const msgObject& msg, uint32_t uSequence);
    size_t WriteSome(std::string_view bytes);
    void DrainBacklog();
    std::optional<int> AwaitReply(uint32_t uSequence, Deadline deadline);
    void SetReceiveTimeout(std::chrono::milliseconds timeout);

    const chDescriptor m_socket;
    std::atomic<bool> m_bBroken = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_strBacklog;
    bool m_bSending = false;

    // These belong to the sender whose turn it is.
    uint32_t m_uLastSequence = 0;
    std::chrono::milliseconds m_receiveTimeout{0};
};

} // namespace KVA_MsgQueueHelper
