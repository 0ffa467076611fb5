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
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

constexpr std::chrono::seconds kAnswerTimeLimit{10};
/// The session's thread cannot be woken from its wait, so this is also how long a stanza may lie in the outbox.
constexpr int kPollMs = 20;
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

/// The session that runs on this thread.
thread_local CSession* t_pSession = nullptr;

/// The library closes a socket that this refuses, and tries the next address, if any.
int RememberSocket(xmpp_conn_t*, void* pSocket)
{
    return t_pSession->KeepSocket(*static_cast<const int*>(pSocket)) ? 0 : -1;
}

/// Said once in a run: then no session logs in, since a DOCTYPE in what the server sends could not be refused.
void LogUnwatchedParser()
{
    static std::once_flag s_logged;
    std::call_once(s_logged, [] {
        app_log(kXmppLogModule, APP_LOG_WARNING,
                "xmpp: the loader binds the library's XML parser to the parser's own library first, which would read "
                "a DOCTYPE from the server and hold nothing to the session's bounds; not logging in\n");
    });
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

    xmpp_ctx_t* pContext = xmpp_ctx_new(m_bounds.LibraryMemory(), &kLibraryLog);
    // The connection makes its parser, which it keeps to its end.
    WatchParsersWith(&m_bounds);
    xmpp_conn_t* pConnection = xmpp_conn_new(pContext);
    if (pConnection != nullptr && !LastParserWatched())
        LogUnwatchedParser();
    else if (pConnection != nullptr && Connect(pConnection))
        Serve(pContext, pConnection);
    SetState(State::Ended);

    // Letting go of a connection that is still up, the library says its TLS goodbye and waits for the server's answer:
    // a server that has not answered the session's own goodbye, or that is hung up on, gets no more time. The stream's
    // goodbye has gone by now; the TLS one then finds the socket shut and is not sent.
    if (pConnection != nullptr && !xmpp_conn_is_disconnected(pConnection))
        shutdown(m_nSocket, SHUT_RDWR);
    if (pConnection != nullptr)
        xmpp_conn_release(pConnection);
    WatchParsersWith(nullptr);
    DropSocket();
    if (pContext != nullptr)
        xmpp_ctx_free(pContext);
    m_bounds.CheckAllGivenBack();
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
    m_bounds.StartServing();
    for (bool bClosing = false; !bClosing && !xmpp_conn_is_disconnected(pConnection);)
    {
        m_bounds.BeginRound();
        m_bounds.Awaited(AwaitServer(pConnection));
        xmpp_run_once(pContext, 0);
        m_bounds.EndRound();
        // The library has made a socket for another address.
        if (m_bSocketUncopied)
            return;

        // Saying goodbye would read on.
        if (const CReadingBounds::Bound eBound = m_bounds.Passed(m_nSocket); eBound != CReadingBounds::Bound::None)
        {
            m_bounds.LogHangingUp(eBound);
            if (eBound == CReadingBounds::Bound::Doctype)
                RefuseRestrictedXml(pContext, pConnection);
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

/// Says whether something arrived from the server, after waiting a while for it unless the library may still read the
/// rest of a TLS record. A server that only trickles takes as many rounds as it sends records.
bool CSession::AwaitServer(xmpp_conn_t* pConnection)
{
    pollfd socket{m_nSocket, POLLIN, 0};
    if (xmpp_conn_is_connecting(pConnection) != 0 || xmpp_conn_send_queue_len(pConnection) > 0)
        socket.events |= POLLOUT;
    return poll(&socket, 1, m_bounds.RecordRestDue() ? 0 : kPollMs) > 0 &&
           (socket.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

/// The stream error that a DOCTYPE calls for, and the end of the stream, in one more round of the library: it writes
/// before it reads, and what it may read goes to the stopped parser, which takes none of it.
void CSession::RefuseRestrictedXml(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection)
{
    xmpp_send_error(pConnection, XMPP_SE_RESTRICTED_XML, nullptr);
    xmpp_disconnect(pConnection);
    xmpp_run_once(pContext, 0);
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
    m_bounds.OnWholeStanza(m_nSocket);
    HandleStanza(pConnection, pStanza);
    m_bounds.AfterStanza();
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
