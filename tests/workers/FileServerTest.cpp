#include "WorkersFixture.h"

#include <kva/DeviceFiles.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/LoopbackPort.h>

#include <grp.h>
#include <pwd.h>

namespace
{

class FileServer : public WorkersFixture
{
protected:
    FileServer()
    {
        Root().Write("/srv/files/a@b/book 1.xml", "<book/>");
        Root().Write("/srv/files/empty", "");
        Root().Write("/srv/files/large", std::string(1024 * 1024 + 1, 'x'));
    }

    void ExpectDownloads(const std::string& strServer)
    {
        EXPECT_EQ(Download(strServer + "/a@b/book 1.xml"), 0);
        for (const auto& [pszPath, nError] : {std::pair{"/missing", 404}, {"/large", 80}, {"/a@b/", 80}, {"", 80}})
            EXPECT_EQ(Download(strServer + pszPath), nError) << pszPath;
        EXPECT_TRUE(Root().Read(kSavedFile) == "<book/>");
        EXPECT_EQ(Download(strServer + "/empty"), 45);
    }

    const std::string m_strFolder = DeviceFiles::HostPath("/srv/files");
    const LoopbackPort m_port;
    const std::string m_strPort = std::to_string(m_port.Number());
};

TEST_F(FileServer, Ftp)
{
    const ChildProcess server({"/usr/bin/python3", "-B", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", m_strPort, "-d",
                               m_strFolder, "-u", "u", "-P", "p"});
    ASSERT_TRUE(m_port.WaitForServer());
    ExpectDownloads("ftp://u:p@127.0.0.1:" + m_strPort);
    EXPECT_EQ(Download("ftp://u:wrong@127.0.0.1:" + m_strPort + "/empty"), 401);
}

TEST_F(FileServer, Tftp)
{
    // The server drops to a user and group by name.
    const passwd* pUser = getpwuid(getuid());
    const group* pGroup = getgrgid(getgid());
    if (pUser == nullptr || pGroup == nullptr)
        GTEST_SKIP() << "this user or its group has no name for the server to run as";
    ChildProcess server({"/usr/sbin/atftpd", "--daemon", "--no-fork", "--logfile", "-", "--verbose=6", "--bind-address",
                         "127.0.0.1", "--port", m_strPort, "--user", pUser->pw_name, "--group", pGroup->gr_name,
                         m_strFolder});
    ASSERT_TRUE(server.WaitForOutput("directory:")) << server.Output();
    ExpectDownloads("tftp://127.0.0.1:" + m_strPort);
}

} // namespace
