// What an XMPP server sends once the phone has logged in, read by a whole session of the phone's client: on the
// session's own thread, by the library and XML parser that it uses, within the session's bounds.

#include "EntryPoint.h"

#include <testsupport/CraftedXmppServer.h>
#include <xmpp/XmppClient.h>

#include <chrono>

namespace
{

/// How long the server waits for the client to ask for its resource after the head of the stream: a client that waits
/// for more, as one does while that head is unfinished, is hung up on then. A client that has read the head asks in a
/// fraction of it, also emulated.
constexpr std::chrono::seconds kHeadPatience{1};
/// From the start of the login to the end of the session: the limit that the client keeps for its login. A server that
/// hangs up on a client that waits for more leaves no session open for long, also emulated or under a sanitizer; a
/// session that takes longer has spent that long in one read, holding the caller of xmpp_close() too.
constexpr std::chrono::seconds kMostSessionTime{10};

const TestCertificate& Certificate()
{
    static const TestCertificate s_certificate("DNS:x.test");
    return s_certificate;
}

void TrustServer(FuzzPhone&)
{
    Certificate().Trust(XMPP_TRUST_FOLDER);
}

/// Takes a stanza as the phone's handlers do, which pass on as many bytes as the length says, the closing zero last.
int TakePushed(const char* pszText, unsigned uLength)
{
    EXPECT_TRUE(uLength > 0 && pszText[uLength - 1] == '\0');
    return 0;
}

/// The first line, when not empty, is the head of the stream that the server starts after the login, in place of its
/// own. The rest is what the server sends once the client has asked for the roster, as the phone does first;
/// CraftedXmppServer::QUERY_ID in it stands for that request's id. Then the server ends the connection, so that the
/// session reads all of it and ends.
void FeedXmppStream(FuzzPhone&, const std::string& strInput)
{
    InputReader input(strInput);
    CraftedXmppServer::Part part;
    part.strHeadAfterLogin = input.Line();
    part.strStart = input.Rest();
    part.limit = kMostSessionTime;
    part.headPatience = kHeadPatience;
    part.bStartAnswersQuery = true;
    part.bEndAfterPieces = true;
    const CraftedXmppServer server(Certificate(), {std::move(part)});

    _XMPP_CONN_INFO info;
    info.strJid = "me@x.test/desk";
    info.strPassword = "secret";
    info.strHost = "127.0.0.1";
    info.nPort = server.Port();
    info.pfnPush = TakePushed;
    info.pfnPushPresence = TakePushed;
    _XMPP_CONN conn;
    const auto start = std::chrono::steady_clock::now();
    if (xmpp_open(&conn, &info) == XMPP_RESULT_OK)
    {
        std::string strRoster;
        xmpp_request(&conn, XMPP_REQ_ALL_PRESENCE, &strRoster);
    }
    xmpp_close(&conn);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kMostSessionTime) << "the session was held in a read";
}

const EntryPoints XMPP_ENTRIES = {
    {"xmpp_stream", FeedXmppStream, TrustServer},
};

} // namespace
