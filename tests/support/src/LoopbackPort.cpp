/*
 * Reserves a free TCP port on loopback and lets a test play different servers on it. The
 * constructor binds a socket and keeps it, without listening, so connections are refused until
 * AcceptSilently(), Listen() or another program's server opens the port.
 */
#include <testsupport/LoopbackPort.h>

#include <testsupport/Deadline.h>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>

namespace
{

constexpr int kStartDeadlineMs = 20'000;
constexpr int kRetryMs = 5;

sockaddr_in LoopbackAddress(int nPort)
{
    return {AF_INET, htons(static_cast<uint16_t>(nPort)), {htonl(INADDR_LOOPBACK)}, {}};
}

chDescriptor NewSocket()
{
    return chDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

} // namespace

LoopbackPort::LoopbackPort() : m_socket(NewSocket())
{
    constexpr int kOn = 1;
    // Port 0 lets the kernel choose a free port; getsockname() below tells which.
    sockaddr_in address = LoopbackAddress(0);
    socklen_t uSize = sizeof(address);
    EXPECT_EQ(bind(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), uSize), 0);
    // Linux lets a second socket bind this port if both have the option set and neither listens.
    // Listen() and outside servers rely on that, so they cannot be combined with AcceptSilently().
    EXPECT_EQ(setsockopt(m_socket.Get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof(kOn)), 0);
    EXPECT_EQ(getsockname(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), &uSize), 0);
    m_nNumber = ntohs(address.sin_port);
}

void LoopbackPort::AcceptSilently() const
{
    // The kernel completes connections into the backlog by itself, so a client connects and then
    // hears nothing.
    EXPECT_EQ(listen(m_socket.Get(), SOMAXCONN), 0);
}

// Needs AcceptSilently() first, as it accepts but does not listen. The answer is sent before the
// request is read; the result is everything the client sent until it closed.
std::string LoopbackPort::AnswerOnce(std::string_view answer) const
{
    if (chFD_SET(m_socket.Get()).readSelect(kStartDeadlineMs) <= 0)
    {
        ADD_FAILURE() << "no client came";
        return {};
    }

    const chDescriptor link(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    send(link.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    // Ends the answer for the client, while its request can still be read.
    shutdown(link.Get(), SHUT_WR);

    std::string strRequest;
    while (chFD_SET(link.Get()).readSelect(kStartDeadlineMs) > 0)
    {
        char chunk[512];
        const ssize_t nRead = recv(link.Get(), chunk, sizeof(chunk), 0);
        if (nRead <= 0)
            return strRequest;
        strRequest.append(chunk, static_cast<size_t>(nRead));
    }
    ADD_FAILURE() << "the client keeps its connection";
    return strRequest;
}

chDescriptor LoopbackPort::Listen() const
{
    constexpr int kOn = 1;
    chDescriptor listener = NewSocket();
    const sockaddr_in address = LoopbackAddress(m_nNumber);
    EXPECT_EQ(setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof(kOn)), 0);
    EXPECT_EQ(bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(listener.Get(), SOMAXCONN), 0);
    return listener;
}

bool LoopbackPort::WaitForServer() const
{
    const sockaddr_in address = LoopbackAddress(m_nNumber);
    // The poll without descriptors is just a pause between attempts.
    for (const Deadline deadline(kStartDeadlineMs); !deadline.HasPassed(); poll(nullptr, 0, kRetryMs))
    {
        // Each attempt uses a fresh socket, closed at once, so the server sees a brief connection
        // without data.
        if (connect(NewSocket().Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return true;
    }
    return false;
}
