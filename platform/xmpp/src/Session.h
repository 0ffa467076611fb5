#pragma once

#include <xmpp/XmppClient.h>

#include <strophe.h>

#include <condition_variable>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace NS_XMPP
{

/// One connection, from the login to its end. libstrophe is not thread-safe, so only the session's own thread calls
/// it; the others leave stanzas and pick up answers under `m_mutex`.
class CSession
{
public:
    /// Starts to connect.
    explicit CSession(const _XMPP_CONN_INFO& info);
    ~CSession();

    XmppResult WaitForLogin();
    bool IsOpen() const;
    XmppResult Request(XmppRequestKind eKind, std::string* pAnswer, const XmppArgument& argument);
    /// Returns when the thread has ended. For one caller.
    void Close();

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

    void Run();
    bool Connect(xmpp_conn_t* pConnection);
    void Serve(xmpp_ctx_t* pContext, xmpp_conn_t* pConnection);
    void SetState(State eState);
    void OnStanza(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza);
    void OnQuery(xmpp_conn_t* pConnection, xmpp_stanza_t* pStanza, bool bSet) const;
    bool ReadPastTheBound(xmpp_conn_t* pConnection) const;

    static void OnConnectionEvent(xmpp_conn_t* pConnection, xmpp_conn_event_t eEvent, int nError,
                                  xmpp_stream_error_t* pStreamError, void* pSession);

    const _XMPP_CONN_INFO m_info;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_eState = State::Connecting;
    bool m_bClosing = false;
    std::vector<std::string> m_vecOutbox;
    std::map<std::string, std::optional<Answer>> m_mapAwaited; ///< by the id of the query
    size_t m_uHeldBytes = 0;                                   ///< by the library; on the session's own thread only
    uint64_t m_uReadAtLastStanza = 0;                          ///< from the socket; on the session's own thread only
    std::thread m_thread;
};

} // namespace NS_XMPP
