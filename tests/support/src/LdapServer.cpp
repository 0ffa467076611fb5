/*
 * Runs a real slapd on loopback, serving a directory built from a list of people. The constructor
 * writes the LDIF and the configuration below /srv, loads the entries with slapadd, starts slapd
 * on a plain and a TLS port and waits until both accept connections.
 */
#include <testsupport/LdapServer.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <gtest/gtest.h>

namespace
{

// The numbered arguments let the certificate file appear twice, as it also holds the key. The
// closing access rule shuts out everyone but the rootdn, so a client has to bind as that user to
// find entries.
constexpr char kConfiguration[] = R"(include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
modulepath /usr/lib/ldap
moduleload back_mdb
TLSCertificateFile %1$s
TLSCertificateKeyFile %1$s
threads 2
database mdb
dbnosync
directory %2$s
suffix "%3$s"
rootdn "%4$s"
rootpw %5$s
access to * by * none
)";

std::string LdifOf(const std::vector<LdapServer::Person>& people)
{
    std::string strLdif = CommonAPI_FormatString("dn: %s\nobjectClass: domain\ndc: example\n", LdapServer::BASE);
    int nId = 0;
    for (const auto& [strName, strNumber, strMobile] : people)
    {
        // The surname is what follows the last space: "Anna Maria Berg" gives "Berg". Without a
        // space rfind() returns npos, and adding 1 wraps to 0, so the whole name is taken. The
        // running uid keeps people of the same name apart.
        strLdif +=
            CommonAPI_FormatString("\ndn: uid=%d,%s\nobjectClass: inetOrgPerson\ncn: %s\nsn: %s\n", ++nId,
                                   LdapServer::BASE, strName.c_str(), strName.substr(strName.rfind(' ') + 1).c_str());
        // An empty number leaves the attribute out of the entry.
        if (!strNumber.empty())
            strLdif += "telephoneNumber: " + strNumber + '\n';
        if (!strMobile.empty())
            strLdif += "mobile: " + strMobile + '\n';
    }
    return strLdif;
}

} // namespace

LdapServer::LdapServer(const std::vector<Person>& people, TestCertificate certificate)
    : m_certificate(std::move(certificate))
{
    // The port in the name keeps servers that run side by side out of each other's database.
    const std::string strFolder = "/srv/ldap-" + std::to_string(Port());
    const std::string strHostFolder = DeviceFiles::HostPath(strFolder);
    DeviceFiles::MakeFolders(strFolder);
    DeviceFiles::Replace(strFolder + "/people.ldif", LdifOf(people));
    DeviceFiles::Replace(strFolder + "/slapd.conf",
                         CommonAPI_FormatString(kConfiguration, m_certificate.WriteServerFile().c_str(),
                                                strHostFolder.c_str(), BASE, USER, PASSWORD));

    const std::string strConfiguration = strHostFolder + "/slapd.conf";
    // Loading ends before slapd starts, so no client meets a half-filled directory.
    ChildProcess loader({"/usr/sbin/slapadd", "-f", strConfiguration, "-l", strHostFolder + "/people.ldif"});
    EXPECT_EQ(loader.Wait(), 0) << loader.Output();

    // Any debug level keeps it in the foreground.
    const std::string strListeners =
        CommonAPI_FormatString("ldap://%s:%d ldaps://%s:%d", HOST, Port(), HOST, TlsPort());
    m_process.emplace(
        std::vector<std::string>{"/usr/sbin/slapd", "-d", "0", "-f", strConfiguration, "-h", strListeners});
    EXPECT_TRUE(m_port.WaitForServer() && m_tlsPort.WaitForServer()) << "slapd did not start";
}
