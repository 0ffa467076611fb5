/*
 * Gives HTTP clients on a loopback port an answer in slow drips: a start text at once, then the
 * same piece after every interval. One thread accepts connections and hands each to a thread of
 * its own, which goes on until the client stops taking bytes, a minute has passed or the server is
 * destroyed. The stop flag, guarded by the mutex, and the condition variable tie the threads to
 * the destructor, which joins them all.
 */
#include <testsupport/SlowServer.h>

#include <testsupport/Deadline.h>
#include <testsupport/LoopbackPort.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <thread>
#include <vector>

namespace
{

constexpr int kAcceptWaitMs = 50;
constexpr int kMaxClients = 64;
constexpr int kLongestAnswerMs = 60'000;

} // namespace

class SlowServer::Impl
{
public:
    Impl(std::string strStart, std::string strPiece, std::chrono::milliseconds interval)
        : m_strStart(std::move(strStart)), m_strPiece(std::move(strPiece)), m_interval(interval)
    {
        m_acceptor = std::thread([this] { Accept(); });
    }

    ~Impl()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_stopped.notify_all();
        m_acceptor.join();
        // The acceptor alone adds to this list, so once it has been joined the list can be walked
        // without a lock.
        for (std::thread& client : m_clients)
            client.join();
    }

    int Port() const { return m_port.Number(); }
    int Clients() const { return m_nClients; }

private:
    bool IsStopping()
    {
        const std::lock_guard lock(m_mutex);
        return m_bStopping;
    }

    void Accept()
    {
        while (!IsStopping() && m_nClients < kMaxClients)
        {
            // The stop flag is looked at between waits, so a quiet listener delays the destructor
            // by about 50 ms at most.
            if (chFD_SET(m_listener.Get()).readSelect(kAcceptWaitMs) <= 0)
                continue;
            chDescriptor link(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!link)
                continue;
            // The count never goes down: it tells how many clients ever came, and the limit of 64
            // is on that total, not on those connected at once.
            ++m_nClients;
            m_clients.emplace_back([this, link = std::move(link)] { Answer(link); });
        }
    }

    /// Sends as long as the client takes it.
    void Answer(const chDescriptor& link)
    {
        if (!Send(link, m_strStart))
            return;
        std::unique_lock lock(m_mutex);
        for (const Deadline deadline(kLongestAnswerMs); !deadline.HasPassed();)
        {
            // The wait gives up the mutex while it sleeps, and the predicate keeps a spurious
            // wake-up from cutting the interval short.
            if (m_stopped.wait_for(lock, m_interval, [this] { return m_bStopping; }))
                return;
            // Sending can block, so it is done without the mutex, which the other clients and the
            // destructor need.
            lock.unlock();
            const bool bTaken = Send(link, m_strPiece);
            lock.lock();
            if (!bTaken)
                return;
        }
    }

    static bool Send(const chDescriptor& link, const std::string& strBytes)
    {
        // A partly taken text counts as a failure, and a closed connection gives an error instead
        // of a SIGPIPE that would end the test program.
        return send(link.Get(), strBytes.data(), strBytes.size(), MSG_NOSIGNAL) == std::ssize(strBytes);
    }

    const std::string m_strStart;
    const std::string m_strPiece;
    const std::chrono::milliseconds m_interval;
    const LoopbackPort m_port;
    // Made from m_port, which must therefore be declared before it.
    const chDescriptor m_listener = m_port.Listen();
    std::atomic<int> m_nClients = 0;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_bStopping = false;
    std::vector<std::thread> m_clients;
    std::thread m_acceptor;
};

SlowServer::SlowServer(std::string strStart, std::string strPiece, std::chrono::milliseconds interval)
    : m_pImpl(std::make_unique<Impl>(std::move(strStart), std::move(strPiece), interval))
{
}

SlowServer::~SlowServer() = default;

std::string SlowServer::Url(const std::string& strPath) const
{
    return "http://127.0.0.1:" + std::to_string(m_pImpl->Port()) + strPath;
}

int SlowServer::Clients() const
{
    return m_pImpl->Clients();
}
