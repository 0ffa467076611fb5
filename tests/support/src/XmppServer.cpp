/*
 * Runs a Prosody process on a loopback port and can log in to it as one of its users to send a
 * stanza. The constructor writes the accounts and the configuration to a folder of its own, starts
 * the process and waits until the port answers. SendAs then speaks just enough XMPP over a plain
 * socket, one awaited reply after another.
 */
#include <testsupport/XmppServer.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <arpa/inet.h>
#include <unistd.h>

namespace
{

// The placeholders are numbered because the folder, host and certificate arguments don't each
// appear once: the folder is used three times and the certificate file twice, since it holds the
// key as well.
constexpr char kProsodyConfiguration[] = R"(run_as_root = true
data_path = "%1$s"
certificates = "%1$s"
log = { error = "%1$s/errors.log" }
interfaces = { "%2$s" }
c2s_ports = { %3$d }
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
authentication = "internal_plain"
modules_enabled = { "roster", "saslauth", "private", "vcard", %4$s }
modules_disabled = { "s2s" }
ssl = { certificate = "%5$s", key = "%5$s" }
VirtualHost "%6$s"
)";

bool SayAndAwait(int nSocket, const std::string& strText, const char* pszAwaited)
{
    if (send(nSocket, strText.data(), strText.size(), MSG_NOSIGNAL) < 0)
        return false;

    // Reading byte by byte takes nothing beyond the awaited text. After "<success", the rest of
    // that element stays in the socket and is passed over by the next step.
    std::string strHeard;
    for (char c = 0; !strHeard.ends_with(pszAwaited); strHeard += c)
    {
        if (read(nSocket, &c, 1) != 1)
            return false;
    }
    return true;
}

std::string PlainLogin(const std::string& strUser)
{
    // SASL PLAIN wants an authorization identity, here left out, then the user and the password,
    // each after a NUL.
    const std::string strLogin = '\0' + strUser + '\0' + XmppServer::PASSWORD;
    // Base64 makes 4 characters of every 3 bytes begun, and EVP_EncodeBlock adds a NUL. A login of
    // 10 bytes gets room for 20 and fills 16, to which the string is then cut.
    std::string strText(2 * strLogin.size(), '\0');
    strText.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(strText.data()),
                                   reinterpret_cast<const unsigned char*>(strLogin.data()),
                                   static_cast<int>(strLogin.size())));
    return "<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" + strText + "</auth>";
}

} // namespace

XmppServer::XmppServer(const std::vector<std::string>& vecUsers, const TestCertificate* pCertificate)
{
    // The accounts are in place before the server starts and lets anyone log in.
    for (const std::string& strUser : vecUsers)
        Store(strUser, "accounts", std::string("{ password = '") + PASSWORD + "' }");

    const std::string strFile = Folder() + "/prosody.cfg.lua";
    const std::string strCertificate = pCertificate != nullptr ? pCertificate->WriteServerFile() : "";
    DeviceFiles::Replace(strFile, CommonAPI_FormatString(kProsodyConfiguration, DeviceFiles::HostPath(Folder()).c_str(),
                                                         HOST, Port(), pCertificate != nullptr ? "'tls'" : "",
                                                         strCertificate.c_str(), JID_DOMAIN));
    // With -F Prosody stays in the foreground, so the process held here is the server itself and
    // not a parent that has already left.
    m_process.emplace(std::vector<std::string>{"/usr/bin/prosody", "-F", "--config", DeviceFiles::HostPath(strFile)});
    EXPECT_TRUE(m_port.WaitForServer()) << "prosody did not start";
}

void XmppServer::Store(const std::string& strUser, const std::string& strStore, const std::string& strTable) const
{
    // Prosody escapes the dots of a host name in its data folders, so "a.b" is looked for under
    // "a%2eb".
    const std::string strFolder = Folder() + '/' + CommonAPI_TranslateString(JID_DOMAIN, ".", "%2e") + '/' + strStore;
    DeviceFiles::MakeFolders(strFolder);
    DeviceFiles::Replace(strFolder + '/' + strUser + ".dat", "return " + strTable + ";\n");
}

void XmppServer::SendAs(const std::string& strUser, const std::string& strStanza) const
{
    const chDescriptor client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval limit{.tv_sec = 20, .tv_usec = 0};
    // Bounds each read, so a server that falls silent fails the step instead of hanging the test.
    setsockopt(client.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::string strStream = std::string("<stream:stream xmlns='jabber:client' version='1.0' to='") + JID_DOMAIN +
                                  "' xmlns:stream='http://etherx.jabber.org/streams'>";
    // The stream is opened a second time because XMPP starts it anew after a successful login. The
    // caller's stanza must bring a reply with id='done', which shows that the server has dealt
    // with it before this returns.
    const std::pair<std::string, const char*> steps[] = {
        {strStream, "</stream:features>"},
        {PlainLogin(strUser), "<success"},
        {strStream, "</stream:features>"},
        {"<iq type='set' id='bind'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></iq>", "</iq>"},
        {strStanza, "id='done'"},
    };
    for (const auto& [strText, pszAwaited] : steps)
        ASSERT_TRUE(SayAndAwait(client.Get(), strText, pszAwaited)) << strText;
}

std::string XmppServer::Folder() const
{
    // The port keeps the files of servers that run at the same time apart.
    return "/srv/xmpp-" + std::to_string(Port());
}
