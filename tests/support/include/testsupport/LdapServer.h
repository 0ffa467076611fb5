#pragma once

#include <testsupport/ChildProcess.h>
#include <testsupport/LoopbackPort.h>
#include <testsupport/TestCertificate.h>

/// A real slapd on loopback ports, with its files in the device root. Only USER, logged in, may read it.
/// For tests marked NEEDS_SERVER.
class LdapServer
{
public:
    static constexpr char HOST[] = "127.0.0.1";
    static constexpr char BASE[] = "dc=example,dc=test";
    static constexpr char USER[] = "cn=phone,dc=example,dc=test";
    static constexpr char PASSWORD[] = "let-me-in";

    struct Person
    {
        std::string strName;        ///< "cn", and "sn" from its last word
        std::string strNumber;      ///< "telephoneNumber"; may be empty
        std::string strMobile = {}; ///< "mobile"
    };

    /// The server answers in this order. It is ready when the constructor returns.
    explicit LdapServer(const std::vector<Person>& people, TestCertificate certificate = TestCertificate());

    /// Plain, or with StartTLS.
    int Port() const { return m_port.Number(); }
    int TlsPort() const { return m_tlsPort.Number(); }
    const TestCertificate& Certificate() const { return m_certificate; }

    /// From now on connections are refused.
    void Stop() { m_process.reset(); }

private:
    TestCertificate m_certificate;
    LoopbackPort m_port;
    LoopbackPort m_tlsPort;
    std::optional<ChildProcess> m_process;
};
