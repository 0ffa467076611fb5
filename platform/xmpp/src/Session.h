#pragma once

#include "ReadingBounds.h"

#include <xmpp/XmppClient.h>

#include <strophe.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <optional>
#include <pthread.h>
#include <vector>

namespace NS_XMPP
{

/// One connection, from the login to its end. libstrophe is not thread-safe, so only the session's own thread calls
/// it; the others leave stanzas and pick up answers under `m_mutex`, under which Close() also shuts the session's
/// copy of the socket down.
class CSession
{
public:
    /// Starts to connect.
    explicit CSession(const _XMPP_CONN_INFO& info);
    ~CSession();

    XmppResult WaitForLogin();
    bool IsOpen() const;
    XmppResult Request(XmppRequestKind eKind, std::string* pAnswer, const XmppArgument& argument);
    /// Returns when the thread has ended, without waiting on the server. For one caller.
    void Close();

    /// For the library's callback on the session's own thread: the socket that it has just made. False when no copy
    /// could be made, and the session then gives up.
    bool KeepSocket(int nSocket);

private:
    enum class State
    {
        Connecting,
        Open,
        Ended
    };

    struct Answer
    {
        XmppResult eResult;
        std::string strText;
    };

    static void* RunThread(void* pSession);
    void Run();
    bool Connect(xmpp_conn_t* pConnection);
    void Serve(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection);
    bool AwaitServer(xmpp_conn_t* pConnection);
    void RefuseRestrictedXml(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection);
    void SetState(State eState);
    void OnStanza(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza);
    void HandleStanza(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza);
    void OnQuery(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza, bool bSet) const;
    void DropSocket();

    static void OnConnectionEvent(xmpp_conn_t* pConnection, xmpp_conn_event_t eEvent, int nError,
                                  xmpp_stream_error_t* pStreamError, void* pSession);

    const _XMPP_CONN_INFO m_info;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_eState = State::Connecting;
    bool m_bClosing = false;
    std::vector<std::string> m_vecOutbox;
    std::map<std::string, std::optional<Answer>> m_mapAwaited; ///< by the id of the query
    /// A copy of the library's socket, so that Close() can end a wait of the library's that has no deadline, and that
    /// the bounds can look at the socket after the library has closed its own number. Only the session's own thread
    /// changes or closes it, under `m_mutex`, so that thread alone may read it without the lock.
    int m_nSocket = -1;

    // On the session's own thread only.
    bool m_bSocketUncopied = false; ///< once a copy of a socket could not be made
    CReadingBounds m_bounds;

    std::optional<pthread_t> m_thread;
};

} // namespace NS_XMPP
