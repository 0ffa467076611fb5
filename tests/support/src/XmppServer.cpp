#include <testsupport/XmppServer.h>

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <gtest/gtest.h>

namespace
{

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

} // namespace

XmppServer::XmppServer(const std::vector<std::string>& vecUsers, const TestCertificate* pCertificate)
{
    for (const std::string& strUser : vecUsers)
        Store(strUser, "accounts", std::string("{ password = '") + PASSWORD + "' }");

    const std::string strFile = Folder() + "/prosody.cfg.lua";
    const std::string strCertificate = pCertificate != nullptr ? pCertificate->WriteServerFile() : "";
    DeviceFiles::Replace(strFile, CommonAPI_FormatString(kProsodyConfiguration, DeviceFiles::HostPath(Folder()).c_str(),
                                                         HOST, Port(), pCertificate != nullptr ? "'tls'" : "",
                                                         strCertificate.c_str(), JID_DOMAIN));
    m_process.emplace(std::vector<std::string>{"/usr/bin/prosody", "-F", "--config", DeviceFiles::HostPath(strFile)});
    EXPECT_TRUE(m_port.WaitForServer()) << "prosody did not start";
}

void XmppServer::Store(const std::string& strUser, const std::string& strStore, const std::string& strTable) const
{
    const std::string strFolder = Folder() + '/' + CommonAPI_TranslateString(JID_DOMAIN, ".", "%2e") + '/' + strStore;
    DeviceFiles::MakeFolders(strFolder);
    DeviceFiles::Replace(strFolder + '/' + strUser + ".dat", "return " + strTable + ";\n");
}

std::string XmppServer::Folder() const
{
    return "/srv/xmpp-" + std::to_string(Port());
}
