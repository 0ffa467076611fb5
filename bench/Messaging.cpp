/*
 * Times one VOICE_PARAM sent to another process and answered with its size, once through the
 * message queue and once through a bare stream socket as the yardstick. Both benchmarks fork a
 * Peer that runs a serve function, and both check each reply. The queue benchmark uses the socket
 * only to learn that the peer's thread is up and, by closing it, to end the peer.
 */
#include "Figure.h"

#include <testsupport/DeviceRoot.h>

#include <kva/Descriptor.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <protocol/SipEvents.h>
#include <protocol/VoiceParam.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr char PEER_NAME[] = "peer";

/// A second process, joined to this one by a socket. It serves until that socket closes.
class Peer
{
public:
    explicit Peer(void (*pfnServe)(int nSocket))
    {
        int ends[2] = {-1, -1};
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
        m_socket = chDescriptor(ends[0]);
        const chDescriptor farEnd(ends[1]);

        m_pid = fork();
        if (m_pid != 0)
            return;
        // The child inherits this end too; while it held a copy, its own reads would never see the
        // end of the stream.
        m_socket.Close();
        pfnServe(farEnd.Get());
        _exit(0);
    }

    ~Peer()
    {
        // Must come before the wait: the peer leaves its read only when this end closes, so the
        // reverse order would hang.
        m_socket.Close();
        waitpid(m_pid, nullptr, 0);
    }

    int Socket() const { return m_socket.Get(); }

private:
    chDescriptor m_socket;
    pid_t m_pid;
};

template <class Record>
bool Write(int nSocket, const Record& record)
{
    return send(nSocket, &record, sizeof record, MSG_NOSIGNAL) == sizeof record;
}

// A stream may deliver a record in pieces, so MSG_WAITALL waits for all of it; a closed socket
// gives a short count and thus false.
template <class Record>
bool Read(int nSocket, Record& record)
{
    return recv(nSocket, &record, sizeof record, MSG_WAITALL) == sizeof record;
}

void ServeQueue(int nSocket)
{
    chThreadLocal thread(PEER_NAME, [](msgObject& msg) { return msg.lResult = msg.GetExtraSize(); });
    bool bLaunched = uCSystemShareHelpergetGlobalObject().LaunchLocalThread(thread);
    // Nothing more is sent, so this read blocks until the other side closes and keeps `thread`
    // alive meanwhile.
    if (Write(nSocket, bLaunched))
        Read(nSocket, bLaunched);
}

void ServeSocket(int nSocket)
{
    VOICE_PARAM media;
    while (Read(nSocket, media) && Write(nSocket, int{sizeof media}))
    {
    }
}

void SendThroughQueue(benchmark::State& state)
{
    const DeviceRoot root;
    const Peer peer(ServeQueue);
    bool bLaunched = false;
    if (!Read(peer.Socket(), bLaunched) || !bLaunched)
        return state.SkipWithError("the peer did not start");

    const msgThreadHandle thread = msgGetThreadByName(PEER_NAME);
    const VOICE_PARAM media{};
    for (auto _ : state)
    {
        if (msgTrySendMsgToThread(thread, {PHONE_MSG_CALL_ESTABLISHED, 1, 0, sizeof media, &media}) !=
            int{sizeof media})
            return state.SkipWithError("wrong reply");
    }
}

void SendThroughSocket(benchmark::State& state)
{
    const Peer peer(ServeSocket);
    const VOICE_PARAM media{};
    int nReply = 0;
    for (auto _ : state)
    {
        if (!Write(peer.Socket(), media) || !Read(peer.Socket(), nReply))
            return state.SkipWithError("no reply");
    }
}

const Figure kSend("send_between_processes", 1.5, SendThroughQueue, SendThroughSocket);

} // namespace
