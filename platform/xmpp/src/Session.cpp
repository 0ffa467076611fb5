#include "Session.h"

#include "ParserMemory.h"
#include "Stanzas.h"

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>
#include <misc/FileList.h>
#include <misc/Text.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/tcp.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

constexpr int kXmppLogModule = 64;
constexpr std::chrono::seconds kAnswerTimeLimit{10};
/// The session's thread cannot be woken from its wait, so this is also how long a stanza may lie in the outbox.
constexpr int kPollMs = 20;
/// The library reads up to 4 KiB in a round, and a TLS record carries up to 16 KiB: after the round that takes a record
/// from the socket, up to three more read the rest of it with nothing to read on the socket. Four more are counted as
/// reading, one to spare.
constexpr unsigned kLibraryReadBytes = 4 * 1024;
constexpr unsigned kMostTlsRecordBytes = 16 * 1024;
constexpr unsigned kReadingRoundsPerTlsRecord = kMostTlsRecordBytes / kLibraryReadBytes;
constexpr int kPollsForGoodbye = 25;
/// The library builds a stanza's tree, renders it and lets go of it by calling itself for each level of nesting, on
/// the session's thread. A level holds at least some 150 bytes of what the library and its parser hold (measured: 147
/// on 32-bit ARM, 208 on x86-64, for `<a>` in no namespace) and its rendering takes at most some 100 bytes of stack
/// (under 75 on ARM, 96 on x86-64), so a stack as large as the bound on what the library holds has room for the
/// deepest stanza within that bound, twice over, whatever stack limit the process was started with.
constexpr size_t kThreadStackBytes = XMPP_MOST_HELD_BYTES + 1024 * 1024;
constexpr unsigned long kKeepAliveMs = 60'000;
constexpr char kTrustBundle[] = "/var/run/xmpp-trusted.pem";

/// Not to be guessed, since the id alone says what an answer belongs to.
std::string NewQueryId()
{
    std::random_device source;
    return CommonAPI_FormatString("%08x%08x%08x", source(), source(), source());
}

/// OpenSSL reads a folder only when its files have hashed names, so the phone's are gathered in one file.
bool WriteTrustBundle()
{
    std::string strBundle;
    for (const std::string& strName : DeviceFiles::List(XMPP_TRUST_FOLDER))
    {
        const std::string strFile = DeviceFiles::Read(JoinPath(XMPP_TRUST_FOLDER, strName)).value_or("");
        if (strFile.find("-----BEGIN CERTIFICATE-----") != std::string::npos)
            strBundle += strFile + '\n';
    }
    return !strBundle.empty() && DeviceFiles::Replace(kTrustBundle, strBundle, DeviceFiles::Access::OwnerOnly);
}

std::string TextOfStanza(xmpp_stanza_t* pStanza)
{
    char* pszText = nullptr;
    size_t uLength = 0;
    if (xmpp_stanza_to_text(pStanza, &pszText, &uLength) != XMPP_EOK)
        return {};

    std::string strText(pszText, uLength);
    xmpp_free(xmpp_stanza_get_context(pStanza), pszText);
    return strText;
}

void Push(XmppPushHandler pfnHandler, xmpp_stanza_t* pStanza)
{
    const std::string strText = TextOfStanza(pStanza);
    if (pfnHandler != nullptr)
        pfnHandler(strText.c_str(), static_cast<unsigned>(strText.size() + 1));
}

void SendText(xmpp_conn_t* pConnection, std::string_view text)
{
    xmpp_send_raw(pConnection, text.data(), text.size());
}

/// TLS writes with plain write(), which on a broken connection would end the process.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void LogLibraryLine(void*, xmpp_log_level_t eLevel, const char* pszArea, const char* pszText)
{
    // The lower levels quote the stream, the login included.
    if (eLevel == XMPP_LEVEL_ERROR)
        app_log(kXmppLogModule, APP_LOG_WARNING, "xmpp %s: %s\n", pszArea, pszText);
}

constexpr xmpp_log_t kLibraryLog{LogLibraryLine, nullptr};

// The library's blocks, each behind a head that holds its size, so that what a connection holds can be counted. The
// count is a size_t of the session, and changes on the session's own thread only.
constexpr size_t kHeadBytes = alignof(std::max_align_t);
static_assert(kHeadBytes >= sizeof(size_t));

void* AllocateCounted(size_t uSize, void* pHeld)
{
    auto* pHead = static_cast<unsigned char*>(std::malloc(kHeadBytes + uSize));
    if (pHead == nullptr)
        return nullptr;
    std::memcpy(pHead, &uSize, sizeof(uSize));
    *static_cast<size_t*>(pHeld) += uSize;
    return pHead + kHeadBytes;
}

/// The head and the size of a block of AllocateCounted().
std::pair<unsigned char*, size_t> HeadOf(void* pBlock)
{
    unsigned char* pHead = static_cast<unsigned char*>(pBlock) - kHeadBytes;
    size_t uSize = 0;
    std::memcpy(&uSize, pHead, sizeof(uSize));
    return {pHead, uSize};
}

void FreeCounted(void* pBlock, void* pHeld)
{
    if (pBlock == nullptr)
        return;
    const auto [pHead, uSize] = HeadOf(pBlock);
    *static_cast<size_t*>(pHeld) -= uSize;
    std::free(pHead);
}

void* ReallocateCounted(void* pBlock, size_t uSize, void* pHeld)
{
    if (pBlock == nullptr)
        return AllocateCounted(uSize, pHeld);
    const auto [pHead, uOldSize] = HeadOf(pBlock);
    auto* pNewHead = static_cast<unsigned char*>(std::realloc(pHead, kHeadBytes + uSize));
    if (pNewHead == nullptr)
        return nullptr;
    std::memcpy(pNewHead, &uSize, sizeof(uSize));
    *static_cast<size_t*>(pHeld) += uSize - uOldSize;
    return pNewHead + kHeadBytes;
}

/// The session that runs on this thread.
thread_local CSession* t_pSession = nullptr;

/// The library closes a socket that this refuses, and tries the next address, if any.
int RememberSocket(xmpp_conn_t*, void* pSocket)
{
    return t_pSession->KeepSocket(*static_cast<const int*>(pSocket)) ? 0 : -1;
}

/// Said once in a run: then the parser keeps what it has seen of the server's names in memory that no bound counts.
void LogUncountedParser()
{
    static std::once_flag s_logged;
    std::call_once(s_logged, [] {
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the XML parser's memory is not counted, as the loader binds the library's parsers to the "
                "parser's own library first; sessions are not held to %zu bytes of what the parser keeps\n",
                XMPP_MOST_HELD_BYTES);
    });
}

/// Said once in a run, as the porting guide tells: without the count, sessions have no bound of the bytes that the
/// server sends without ending a stanza, only the others.
void LogMissingByteCount()
{
    static std::once_flag s_logged;
    std::call_once(s_logged, [] {
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the kernel does not count the bytes that a socket has received (TCP_INFO, Linux 4.1); the "
                "sessions are not held to %zu bytes read between whole stanzas\n",
                XMPP_MOST_HELD_BYTES);
    });
}

/// What the library has read from the socket so far: what has come in, less what still waits to be read. Nothing where
/// the kernel does not say. Asked in this order, the two answers can only count a little of what arrives in between as
/// read, never less than nothing.
std::optional<uint64_t> BytesReadFrom(int nSocket)
{
    int nWaiting = 0;
    tcp_info info{};
    socklen_t uLength = sizeof(info);
    if (ioctl(nSocket, FIONREAD, &nWaiting) != 0 || nWaiting < 0 ||
        getsockopt(nSocket, IPPROTO_TCP, TCP_INFO, &info, &uLength) != 0)
        return std::nullopt;
    if (uLength < offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received))
    {
        LogMissingByteCount();
        return std::nullopt;
    }
    if (info.tcpi_bytes_received < static_cast<uint64_t>(nWaiting))
        return std::nullopt;
    return info.tcpi_bytes_received - static_cast<uint64_t>(nWaiting);
}

std::chrono::nanoseconds KernelTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The processor time that this thread has had. It measures work, not waits, so it comes from the kernel and not from
/// the runtime's clock, which a test may hold still.
std::chrono::nanoseconds ThreadTime()
{
    return KernelTime(CLOCK_THREAD_CPUTIME_ID);
}

/// What refills the budget of processor time is the time that the processor has had to do other things, so it also
/// comes from the kernel.
std::chrono::nanoseconds MonotonicTime()
{
    return KernelTime(CLOCK_MONOTONIC);
}

/// With a stack of kThreadStackBytes; 0 or the error.
int StartThread(pthread_t* pThread, void* (*pfnRun)(void*), void* pArgument)
{
    pthread_attr_t attributes;
    int nError = pthread_attr_init(&attributes);
    if (nError != 0)
        return nError;
    nError = pthread_attr_setstacksize(&attributes, kThreadStackBytes);
    if (nError == 0)
        nError = pthread_create(pThread, &attributes, pfnRun, pArgument);
    pthread_attr_destroy(&attributes);
    return nError;
}

} // namespace

CSession::CSession(const _XMPP_CONN_INFO& info) : m_info(info)
{
    pthread_t thread{};
    if (const int nError = StartThread(&thread, RunThread, this); nError != 0)
    {
        app_log(kXmppLogModule, APP_LOG_WARNING, "xmpp: no thread for the session: %s\n", std::strerror(nError));
        SetState(State::Ended);
    }
    else
        m_thread = thread;
}

CSession::~CSession()
{
    Close();
}

void CSession::Close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bClosing = true;
        // The library's TLS handshake waits for the server with no deadline, and sees this as the server's goodbye. An
        // open session says its own goodbye.
        if (m_eState == State::Connecting && m_nSocket >= 0)
            shutdown(m_nSocket, SHUT_RDWR);
    }
    if (m_thread)
        pthread_join(*std::exchange(m_thread, std::nullopt), nullptr);
}

bool CSession::KeepSocket(int nSocket)
{
    const std::lock_guard lock(m_mutex);
    if (m_nSocket >= 0)
        close(m_nSocket);
    m_nSocket = fcntl(nSocket, F_DUPFD_CLOEXEC, 0);
    if (m_nSocket >= 0)
        return true;
    // Without the copy Close() could not end a held handshake, and the bounds could not see the socket.
    app_log(kXmppLogModule, APP_LOG_WARNING, "xmpp: no copy of the socket (%s); giving up the login\n",
            std::strerror(errno));
    m_bSocketUncopied = true;
    return false;
}

/// Once the library has let go of the socket, so that the connection ends.
void CSession::DropSocket()
{
    const std::lock_guard lock(m_mutex);
    if (m_nSocket >= 0)
        close(m_nSocket);
    m_nSocket = -1;
}

XmppResult CSession::WaitForLogin()
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kAnswerTimeLimit, [this] { return m_eState != State::Connecting; }))
        return XMPP_RESULT_TIMEOUT;
    return m_eState == State::Open ? XMPP_RESULT_OK : XMPP_RESULT_NOT_CONNECTED;
}

bool CSession::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_eState == State::Open;
}

XmppResult CSession::Request(XmppRequestKind eKind, std::string* pAnswer, const XmppArgument& argument)
{
    const std::string strId = NewQueryId();
    std::string strStanza = eKind == XMPP_REQ_SET_PRESENCE
                                ? PresenceStanza(argument.eShow, m_info.nPriority)
                                : QueryStanza(eKind, strId, argument.strJid, m_info.strStorageNamespace);
    if (strStanza.empty())
        return XMPP_RESULT_INVALID;

    std::unique_lock lock(m_mutex);
    if (m_eState != State::Open || m_bClosing)
        return XMPP_RESULT_NOT_CONNECTED;
    m_vecOutbox.push_back(std::move(strStanza));
    if (eKind == XMPP_REQ_SET_PRESENCE)
        return XMPP_RESULT_OK;

    const auto itAwaited = m_mapAwaited.emplace(strId, std::nullopt).first;
    m_changed.wait_for(lock, kAnswerTimeLimit, [&] { return itAwaited->second || m_eState != State::Open; });
    std::optional<Answer> answer = std::move(itAwaited->second);
    m_mapAwaited.erase(itAwaited);
    if (!answer)
        return m_eState == State::Open ? XMPP_RESULT_TIMEOUT : XMPP_RESULT_NOT_CONNECTED;

    if (pAnswer != nullptr)
        *pAnswer = std::move(answer->strText);
    return answer->eResult;
}

void CSession::SetState(State eState)
{
    const std::lock_guard lock(m_mutex);
    m_eState = eState;
    m_changed.notify_all();
}

void* CSession::RunThread(void* pSession)
{
    pthread_setname_np(pthread_self(), "xmpp");
    static_cast<CSession*>(pSession)->Run();
    return nullptr;
}

void CSession::Run()
{
    static std::once_flag s_initialised;
    std::call_once(s_initialised, xmpp_initialize);
    BlockBrokenPipeSignal();
    t_pSession = this;

    const xmpp_mem_t memory{AllocateCounted, FreeCounted, ReallocateCounted, &m_uHeldBytes};
    xmpp_ctx_t* pContext = xmpp_ctx_new(&memory, &kLibraryLog);
    // The connection makes its parser, which it keeps to its end.
    CountParsersInto(&m_uHeldBytes);
    xmpp_conn_t* pConnection = xmpp_conn_new(pContext);
    if (pConnection != nullptr && !LastParserCounted())
        LogUncountedParser();
    if (pConnection != nullptr && Connect(pConnection))
        Serve(pContext, pConnection);
    SetState(State::Ended);

    // Letting go of a connection that is still up, the library says its TLS goodbye and waits for the server's answer:
    // a server that has not answered the session's own goodbye, or that is hung up on, gets no more time.
    if (pConnection != nullptr && !xmpp_conn_is_disconnected(pConnection))
        shutdown(m_nSocket, SHUT_RDWR);
    if (pConnection != nullptr)
        xmpp_conn_release(pConnection);
    CountParsersInto(nullptr);
    DropSocket();
    if (pContext != nullptr)
        xmpp_ctx_free(pContext);
    // All that the library and its parser took has been given back: anything left is a fault of the count, which
    // shifts the bound of what a session may hold.
    if (m_uHeldBytes != 0)
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the count of what the session held is off by %lld bytes at its end\n",
                static_cast<long long>(static_cast<std::ptrdiff_t>(m_uHeldBytes)));
}

bool CSession::Connect(xmpp_conn_t* pConnection)
{
    xmpp_conn_set_flags(pConnection, XMPP_CONN_FLAG_MANDATORY_TLS | XMPP_CONN_FLAG_DISABLE_SM);
    xmpp_conn_set_sockopt_callback(pConnection, RememberSocket);
    xmpp_conn_set_jid(pConnection, m_info.strJid.c_str());
    xmpp_conn_set_pass(pConnection, m_info.strPassword.c_str());
    if (WriteTrustBundle())
        xmpp_conn_set_cafile(pConnection, DeviceFiles::HostPath(kTrustBundle).c_str());

    const bool bByHost = !m_info.strHost.empty();
    return xmpp_connect_client(pConnection, bByHost ? m_info.strHost.c_str() : nullptr,
                               static_cast<unsigned short>(bByHost ? m_info.nPort : 0), OnConnectionEvent,
                               this) == XMPP_EOK &&
           !m_bSocketUncopied;
}

/// The session waits for the server itself and lets the library only do what is ready, so that it knows which of the
/// library's rounds read what the server sent, and counts the processor time of those alone.
void CSession::Serve(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection)
{
    m_refilledAt = MonotonicTime();
    for (bool bClosing = false; !bClosing && !xmpp_conn_is_disconnected(pConnection);)
    {
        // Waiting takes no processor time, and a reading round pays for its look at the socket.
        m_roundStartTime = ThreadTime();
        const bool bReading = AwaitServer(pConnection);
        RefillReadingBudget();
        xmpp_run_once(pContext, 0);
        if (bReading)
            ChargeReading();
        // The library has made a socket for another address.
        if (m_bSocketUncopied)
            return;

        // Saying goodbye would read on.
        if (const Bound eBound = PassedBound(); eBound != Bound::None)
            return LogHangingUp(eBound);

        const std::lock_guard lock(m_mutex);
        for (const std::string& strStanza : std::exchange(m_vecOutbox, {}))
            SendText(pConnection, strStanza);
        bClosing = m_bClosing;
    }

    if (!IsOpen())
        return;
    xmpp_disconnect(pConnection);
    for (int nPoll = 0; nPoll < kPollsForGoodbye && !xmpp_conn_is_disconnected(pConnection); ++nPoll)
        xmpp_run_once(pContext, kPollMs);
}

/// Says whether the library's next round may read what the server sent, after waiting a while for the server when
/// there is nothing to read. A server that only trickles takes as many rounds as it sends records.
bool CSession::AwaitServer(xmpp_conn_t* pConnection)
{
    pollfd socket{m_nSocket, POLLIN, 0};
    if (xmpp_conn_is_connecting(pConnection) != 0 || xmpp_conn_send_queue_len(pConnection) > 0)
        socket.events |= POLLOUT;
    const bool bArrived = poll(&socket, 1, m_uReadingRoundsDue > 0 ? 0 : kPollMs) > 0 &&
                          (socket.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    if (bArrived)
        m_uReadingRoundsDue = kReadingRoundsPerTlsRecord;
    else if (m_uReadingRoundsDue > 0)
        --m_uReadingRoundsDue;
    else
        return false;
    return true;
}

void CSession::ChargeReading()
{
    const std::chrono::nanoseconds now = ThreadTime();
    m_readingBudget -= now - m_roundStartTime;
    m_roundStartTime = now;
}

void CSession::RefillReadingBudget()
{
    const std::chrono::nanoseconds now = MonotonicTime();
    m_readingBudget = std::min<std::chrono::nanoseconds>(
        m_readingBudget + (now - m_refilledAt) * XMPP_READING_SHARE_PERCENT / 100, XMPP_MOST_READING_TIME);
    m_refilledAt = now;
}

CSession::Bound CSession::PassedBound() const
{
    if (m_uHeldBytes > XMPP_MOST_HELD_BYTES)
        return Bound::Held;
    if (ReadPastTheBound())
        return Bound::Read;
    return m_readingBudget < std::chrono::nanoseconds::zero() ? Bound::ReadingTime : Bound::None;
}

void CSession::LogHangingUp(Bound eBound)
{
    switch (eBound)
    {
    case Bound::Held:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: more than %zu bytes of what the server sent held at once; hanging up\n",
                       XMPP_MOST_HELD_BYTES);
    case Bound::Read:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: more than %zu bytes read from the server since its last whole stanza; hanging up\n",
                       XMPP_MOST_HELD_BYTES);
    case Bound::ReadingTime:
        return app_log(kXmppLogModule, APP_LOG_WARNING,
                       "xmpp: what the server sent has cost more than %lld s of processor time and %u%% of a core "
                       "since; hanging up\n",
                       static_cast<long long>(XMPP_MOST_READING_TIME.count()), XMPP_READING_SHARE_PERCENT);
    case Bound::None:
        return;
    }
}

/// The library's XML parser holds the unfinished part of a stanza, up to all that has been read since the last whole
/// one. Its blocks count among what the library holds (ParserMemory.h), but for where the loader does not let them;
/// this bound holds whatever the parser does.
bool CSession::ReadPastTheBound() const
{
    const uint64_t uRead = BytesReadFrom(m_nSocket).value_or(0);
    return uRead > m_uReadAtLastStanza && uRead - m_uReadAtLastStanza > XMPP_MOST_HELD_BYTES;
}

void CSession::OnConnectionEvent(xmpp_conn_t* pConnection, xmpp_conn_event_t eEvent, int, xmpp_stream_error_t*,
                                 void* pSession)
{
    if (eEvent != XMPP_CONN_CONNECT)
        return static_cast<CSession*>(pSession)->SetState(State::Ended);

    // A handler stays for as long as it answers 1.
    const xmpp_handler onStanza = [](xmpp_conn_t* pFrom, xmpp_stanza_t* pStanza, void* pSelf) {
        static_cast<CSession*>(pSelf)->OnStanza(pFrom, pStanza);
        return 1;
    };
    const xmpp_timed_handler keepAlive = [](xmpp_conn_t* pTo, void*) {
        SendText(pTo, " ");
        return 1;
    };
    xmpp_handler_add(pConnection, onStanza, nullptr, nullptr, nullptr, pSession);
    xmpp_timed_handler_add(pConnection, keepAlive, kKeepAliveMs, nullptr);
    static_cast<CSession*>(pSession)->SetState(State::Open);
}

void CSession::OnStanza(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza)
{
    m_uReadAtLastStanza = BytesReadFrom(m_nSocket).value_or(0);
    ChargeReading();
    HandleStanza(pConnection, pStanza);
    // What the phone does with a whole stanza is its own work, not the server's.
    m_roundStartTime = ThreadTime();
}

void CSession::HandleStanza(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza)
{
    const std::string_view name = TextOrEmpty(xmpp_stanza_get_name(pStanza));
    const std::string_view type = TextOrEmpty(xmpp_stanza_get_type(pStanza));
    if (name == "presence")
        return Push(m_info.pfnPushPresence, pStanza);
    if (name != "iq")
        return;
    if (type == "get" || type == "set")
        return OnQuery(pConnection, pStanza, type == "set");

    const std::lock_guard lock(m_mutex);
    const auto itAwaited = m_mapAwaited.find(std::string(TextOrEmpty(xmpp_stanza_get_id(pStanza))));
    if (itAwaited == m_mapAwaited.end())
        return;
    itAwaited->second = Answer{type == "result" ? XMPP_RESULT_OK : XMPP_RESULT_REFUSED, TextOfStanza(pStanza)};
    m_changed.notify_all();
}

/// Every query must be answered, or the server may take the client for dead.
void CSession::OnQuery(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza, bool bSet) const
{
    const bool bServed = xmpp_stanza_get_child_by_ns(pStanza, bSet ? XMPP_NS_ROSTER : "urn:xmpp:ping") != nullptr;
    SendText(pConnection, ReplyStanza(TextOrEmpty(xmpp_stanza_get_id(pStanza)),
                                      TextOrEmpty(xmpp_stanza_get_from(pStanza)), bServed));
    if (bSet)
        Push(m_info.pfnPush, pStanza);
}

} // namespace NS_XMPP
