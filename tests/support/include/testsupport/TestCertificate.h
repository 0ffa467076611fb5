#pragma once

#include <string>

/// A fresh self-signed certificate for a test server. The phone refuses it until it is trusted.
class TestCertificate
{
public:
    static constexpr char HTTPS_TRUST_FOLDER[] = "/config/certs/phoneca";
    static constexpr char LDAP_TRUST_FOLDER[] = "/config/certs/ca";

    /// The names are in OpenSSL's notation.
    explicit TestCertificate(const char* pszNames = "IP:127.0.0.1,DNS:localhost");

    /// Puts the certificate into a trust folder of the device root.
    void Trust(const std::string& strFolder = HTTPS_TRUST_FOLDER) const;

    const std::string& CertificatePem() const { return m_strCertificate; }
    const std::string& KeyPem() const { return m_strKey; }

    /// Writes both to a file of the device root, for a server to load, and gives its host path.
    std::string WriteServerFile() const;

private:
    std::string m_strName;
    std::string m_strCertificate;
    std::string m_strKey;
};
