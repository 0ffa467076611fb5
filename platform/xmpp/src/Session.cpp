#include "Session.h"

#include "Stanzas.h"

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>
#include <misc/FileList.h>
#include <misc/Text.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <random>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

constexpr int kXmppLogModule = 64;
constexpr std::chrono::seconds kAnswerTimeLimit{10};
/// libstrophe cannot be woken from its wait, so this is also how long a stanza may lie in the outbox.
constexpr unsigned long kPollMs = 20;
constexpr int kPollsForGoodbye = 25;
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

/// The socket of this thread's session, as the library last made one.
thread_local int t_nSocket = -1;

int RememberSocket(xmpp_conn_t*, void* pSocket)
{
    t_nSocket = *static_cast<const int*>(pSocket);
    return 0;
}

/// What the library has read from the socket so far: what has come in, less what still waits to be read. Zero where
/// the kernel does not say. Asked in this order, the two answers can only count a little of what arrives in between as
/// read, never less than nothing.
uint64_t BytesReadFrom(int nSocket)
{
    int nWaiting = 0;
    tcp_info info{};
    socklen_t uLength = sizeof(info);
    if (ioctl(nSocket, FIONREAD, &nWaiting) != 0 || nWaiting < 0 ||
        getsockopt(nSocket, IPPROTO_TCP, TCP_INFO, &info, &uLength) != 0 ||
        uLength < offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received) ||
        info.tcpi_bytes_received < static_cast<uint64_t>(nWaiting))
        return 0;
    return info.tcpi_bytes_received - static_cast<uint64_t>(nWaiting);
}

} // namespace

CSession::CSession(const _XMPP_CONN_INFO& info) : m_info(info), m_thread([this] { Run(); }) {}

CSession::~CSession()
{
    Close();
}

void CSession::Close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bClosing = true;
    }
    if (m_thread.joinable())
        m_thread.join();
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

void CSession::Run()
{
    static std::once_flag s_initialised;
    std::call_once(s_initialised, xmpp_initialize);
    BlockBrokenPipeSignal();

    const xmpp_mem_t memory{AllocateCounted, FreeCounted, ReallocateCounted, &m_uHeldBytes};
    xmpp_ctx_t* pContext = xmpp_ctx_new(&memory, &kLibraryLog);
    xmpp_conn_t* pConnection = xmpp_conn_new(pContext);
    if (pConnection != nullptr && Connect(pConnection))
        Serve(pContext, pConnection);
    SetState(State::Ended);

    if (pConnection != nullptr)
        xmpp_conn_release(pConnection);
    if (pContext != nullptr)
        xmpp_ctx_free(pContext);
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
                               this) == XMPP_EOK;
}

void CSession::Serve(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection)
{
    for (bool bClosing = false; !bClosing && !xmpp_conn_is_disconnected(pConnection);)
    {
        xmpp_run_once(pContext, kPollMs);
        // Saying goodbye would read on.
        if (m_uHeldBytes > XMPP_MOST_HELD_BYTES || ReadPastTheBound(pConnection))
        {
            app_log(kXmppLogModule, APP_LOG_WARNING,
                    "xmpp: more than %zu bytes of what the server sent held at once; hanging up\n",
                    XMPP_MOST_HELD_BYTES);
            return;
        }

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

/// The library's XML parser holds the unfinished part of a stanza, up to all that has been read since the last whole
/// one. Its blocks come through the counting allocator in the process's first session only: the parser takes the
/// allocator of the first context that ever made a parser, and plain malloc() for any other.
bool CSession::ReadPastTheBound(xmpp_conn_t* pConnection) const
{
    // An ended connection's socket is closed, and its number may already be another's.
    if (xmpp_conn_is_disconnected(pConnection))
        return false;
    const uint64_t uRead = BytesReadFrom(t_nSocket);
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
    m_uReadAtLastStanza = BytesReadFrom(t_nSocket);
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
