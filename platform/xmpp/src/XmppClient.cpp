#include <xmpp/XmppClient.h>

#include "Session.h"

#include <utility>

using NS_XMPP::CSession;

namespace
{

std::shared_ptr<CSession> SessionOf(const _XMPP_CONN& conn)
{
    const std::lock_guard lock(conn.mutex);
    return conn.pSession;
}

void ReplaceSession(_XMPP_CONN& conn, std::shared_ptr<CSession> pSession)
{
    {
        const std::lock_guard lock(conn.mutex);
        conn.pSession.swap(pSession);
    }
    // A waiting request may still hold it.
    if (pSession)
        pSession->Close();
}

/// Without a user the library would try an anonymous login.
bool NamesUser(std::string_view jid)
{
    const size_t uAt = jid.find('@');
    return uAt != 0 && uAt < jid.find('/');
}

} // namespace

XmppResult xmpp_open(_XMPP_CONN* pConn, const _XMPP_CONN_INFO* pInfo)
{
    if (pConn == nullptr || pInfo == nullptr || !NamesUser(pInfo->strJid))
        return XMPP_RESULT_INVALID;

    xmpp_close(pConn);
    const auto pSession = std::make_shared<CSession>(*pInfo);
    const XmppResult eResult = pSession->WaitForLogin();
    if (eResult == XMPP_RESULT_OK)
        ReplaceSession(*pConn, pSession);
    return eResult;
}

void xmpp_close(_XMPP_CONN* pConn)
{
    if (pConn != nullptr)
        ReplaceSession(*pConn, nullptr);
}

bool xmpp_is_open(const _XMPP_CONN* pConn)
{
    const auto pSession = pConn != nullptr ? SessionOf(*pConn) : nullptr;
    return pSession && pSession->IsOpen();
}

XmppResult xmpp_request(_XMPP_CONN* pConn, XmppRequestKind eKind, std::string* pAnswer, const XmppArgument& argument)
{
    const auto pSession = pConn != nullptr ? SessionOf(*pConn) : nullptr;
    return pSession ? pSession->Request(eKind, pAnswer, argument) : XMPP_RESULT_NOT_CONNECTED;
}
