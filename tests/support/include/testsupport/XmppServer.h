#pragma once

#include <testsupport/ChildProcess.h>
#include <testsupport/LoopbackPort.h>
#include <testsupport/TestCertificate.h>

/// A real prosody on a loopback port, with its files in the device root. For tests marked NEEDS_SERVER.
class XmppServer
{
public:
    static constexpr char HOST[] = "127.0.0.1";
    static constexpr char JID_DOMAIN[] = "x.test";
    static constexpr char PASSWORD[] = "let-me-in";

    /// The server would take a password in the clear; without a certificate it offers nothing else.
    /// Each user gets an account with PASSWORD. It is ready when the constructor returns.
    XmppServer(const std::vector<std::string>& vecUsers, const TestCertificate* pCertificate);

    int Port() const { return m_port.Number(); }
    /// Puts a Lua table into one of a user's stores ("roster", "vcard", "private"), before that user logs in.
    void Store(const std::string& strUser, const std::string& strStore, const std::string& strTable) const;
    /// Logs in as another client of that user, and sends an "iq" whose id is "done" and which the server answers.
    void SendAs(const std::string& strUser, const std::string& strStanza) const;
    void Stop() { m_process.reset(); }

private:
    std::string Folder() const;

    LoopbackPort m_port;
    std::optional<ChildProcess> m_process;
};
