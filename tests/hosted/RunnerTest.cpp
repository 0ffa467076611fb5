/*
 * Checks how the runner handles a command from start to deletion, using a probe that logs the
 * calls it gets. A started command writes its request file, the transfer runs in a worker, and the
 * probe then hears either a response or an error number before it is deleted. The tests compare
 * this log with the requests on the server and the files left in the temporary directory. Holding
 * the server keeps transfers pending, so cancellation and file names can be checked in between.
 */
#include "HostedFixture.h"

#include <hostedrequests/XSIActionApi.h>
#include <hostedrequests/XSIServer.h>

#include <sys/stat.h>

namespace
{

using Reports = std::vector<std::string>;

/// Writes down what the runner does with it.
class CProbeCmd : public CXSIActionCmdBase
{
public:
    // The method is a plain int so that tests can pass values outside the enumeration, such as 5.
    CProbeCmd(Reports& reports, int nMethod, std::string strBody)
        : CXSIActionCmdBase(static_cast<EActionMethod>(nMethod)), m_reports(reports), m_strBody(std::move(strBody))
    {
    }
    // Logging the deletion shows that the runner frees a command once, after its last report.
    ~CProbeCmd() override { m_reports.push_back("deleted"); }

    std::string GetURISuffix() override { return "probe"; }
    bool SaveRequestCmdToFile(const char* pszPath) override
    {
        // An empty body counts as success without writing anything, "refuse" fails without
        // writing, and other text goes into the request file.
        return m_strBody.empty() || (m_strBody != "refuse" && DeviceFiles::Replace(pszPath, m_strBody));
    }
    void OnRequestError(NS_TA::TaskActionErrorType eError) override { m_reports.push_back(std::to_string(eError)); }
    void OnXSIActionResponse(const char* pszPath) override
    {
        // Logs what the file holds at this moment, or "no file" if there is none to read.
        m_reports.push_back(DeviceFiles::Read(pszPath).value_or("no file"));
    }

private:
    Reports& m_reports;
    const std::string m_strBody;
};

class Runner : public HostedFixture
{
protected:
    int Start(int nMethod, const std::string& strBody = "", const char* pszGroup = "")
    {
        // The runner takes over the command. m_nId receives the id of an accepted request, so it
        // names the latest one.
        return XSIActionHelper_DoAction(new CProbeCmd(m_reports, nMethod, strBody), pszGroup, m_nId, 0);
    }

    Reports TakeReports()
    {
        EXPECT_TRUE(WaitForWorkers());
        return std::exchange(m_reports, {});
    }

    bool FilesGo()
    {
        return WaitUntil([] { return RequestFiles().empty(); });
    }

    Reports m_reports;
    int m_nId = 0;
};

TEST_F(Runner, ReportsEachOutcomeOnceAndLeavesNoFile)
{
    struct Case
    {
        int nMethod;
        const char* pszBody;
        HttpReply reply;
        const char* pszRequest;
        const char* pszReport;
    };
    // A GET hands over the server's answer, whereas PUT and POST hand over their own request file,
    // hence "sent". An empty answer to a GET is an error, as is a cut one, and an HTTP error
    // status is reported by its own number.
    const Case cases[] = {
        {XSI_METHOD_GET, "", "answer", "GET u0/probe", "answer"},
        {XSI_METHOD_PUT, "sent", "answer", "PUT u0/probe", "sent"},
        {XSI_METHOD_POST, "sent", "answer", "POST u0/probe", "sent"},
        {XSI_METHOD_DELETE, "", "answer", "DELETE u0/probe", "no file"},
        {XSI_METHOD_GET, "", "", "GET u0/probe", "45"},
        {XSI_METHOD_GET, "", {"answer", HttpReply::Delivery::CutBody}, "GET u0/probe", "80"},
        {XSI_METHOD_PUT, "sent", HttpReply::Status(403), "PUT u0/probe", "403"},
    };
    for (const Case& test : cases)
    {
        Serve("u0/probe", test.reply);
        EXPECT_EQ(Start(test.nMethod, test.pszBody), XSI_ACTION_ACCEPTED);
        EXPECT_THAT(TakeRequests(), ElementsAre(test.pszRequest));
        EXPECT_EQ(TakenBody(), test.pszBody);
        EXPECT_THAT(TakeReports(), ElementsAre(test.pszReport, "deleted"));
        EXPECT_THAT(RequestFiles(), IsEmpty());
    }
}

TEST_F(Runner, WhatCannotStartFailsAtOnceAndLeavesNoFile)
{
    // Lives on the stack, so the runner must not delete it. A command without a method is refused
    // with no report and stays with the caller.
    CProbeCmd withoutMethod(m_reports, XSI_METHOD_NONE, "");
    EXPECT_EQ(XSIActionHelper_DoAction(&withoutMethod, "", m_nId, 0), XSI_ACTION_REFUSED);
    EXPECT_EQ(XSIActionHelper_DoAction(nullptr, "", m_nId, 0), XSI_ACTION_REFUSED);
    EXPECT_EQ(Start(5), XSI_ACTION_REFUSED);
    EXPECT_EQ(Start(XSI_METHOD_PUT, "refuse"), XSI_ACTION_FAILED);
    UnplugCable();
    EXPECT_EQ(Start(XSI_METHOD_PUT, "sent"), XSI_ACTION_FAILED);

    // These are the three commands from Start. The one with method 5 is refused too, but it gets
    // its error and is deleted, unlike the one without a method.
    EXPECT_THAT(m_reports, ElementsAre("80", "deleted", "80", "deleted", "41", "deleted"));
    EXPECT_EQ(m_nId, 0);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(RequestFiles(), IsEmpty());
}

TEST_F(Runner, EveryPendingRequestHasAFreshPrivateFile)
{
    constexpr int COUNT = 25;
    // Occupies the name with number 0. The 25 new requests have to avoid it, which makes 26 files.
    // The first command writes no body, so if it reused this file the server would receive "left
    // over".
    Root().Write("/tmp/xsiaction_cmd0", "left over");
    m_server.Hold();
    std::vector<std::string> vecBodies;
    for (int i = 0; i < COUNT; ++i)
        Start(XSI_METHOD_PUT, vecBodies.emplace_back(i == 0 ? "" : std::to_string(i)));

    EXPECT_THAT(RequestFiles(), SizeIs(COUNT + 1));
    struct stat status = {};
    ASSERT_EQ(stat(DeviceFiles::HostPath("/tmp/xsiaction_cmd25").c_str(), &status), 0);
    // Just the owner may read and write the file, as it holds request data.
    EXPECT_EQ(status.st_mode & ALLPERMS, 0600u);

    m_server.Release();
    ASSERT_TRUE(WaitForWorkers());
    std::vector<std::string> vecReceived;
    for (const HttpRequest& request : m_server.Requests())
        vecReceived.push_back(request.strBody);
    EXPECT_THAT(vecReceived, UnorderedElementsAreArray(vecBodies));
}

TEST_F(Runner, CancelledCommandsHearNothingAndTheirFilesGoWithTheTransfer)
{
    Serve("u0/probe", "answer");
    m_server.Hold();
    Start(XSI_METHOD_GET);
    XSIActionHelper_CancelAllRequest();
    Start(XSI_METHOD_GET, "", "a");
    Start(XSI_METHOD_PUT, "kept", "ab");
    Start(XSI_METHOD_GET, "", "a");
    Start(XSI_METHOD_GET, "", "ab");
    // Cancels the last start, the second of group "ab". The next call ends both of group "a" but
    // must spare "ab", so names are compared whole and "kept" survives.
    XSIActionHelper_CancelSpecificRequest(m_nId);
    XSIActionHelper_CancelGroupRequest("a");
    // Read without waiting: cancelled commands are deleted at once, while the server still holds
    // their transfers.
    EXPECT_EQ(std::exchange(m_reports, {}), Reports(4, "deleted"));

    m_server.Release();
    EXPECT_THAT(TakeReports(), ElementsAre("kept", "deleted"));
    // A cancelled command gives no sign when its transfer ends, so the test has to wait for the
    // files to disappear.
    EXPECT_TRUE(FilesGo());
}

TEST_F(Runner, LogsInOverHttpsAndKeepsThePasswordOutOfTheLog)
{
    const TestCertificate certificate;
    HttpServer secure(certificate);
    secure.RequireLogin("u0", "secret0");
    secure.Serve("/*", "answer");
    Connect(0, secure, "https");

    Start(XSI_METHOD_GET);
    EXPECT_THAT(TakeReports(), ElementsAre("80", "deleted")) << "the server is not trusted yet";
    certificate.Trust();
    Start(XSI_METHOD_GET);
    EXPECT_THAT(TakeReports(), ElementsAre("answer", "deleted"));
    Start(XSI_METHOD_PUT, "sent");
    EXPECT_THAT(TakeReports(), ElementsAre("sent", "deleted"));
    // Checked after two successful logins, so the password has really been in use by then.
    EXPECT_FALSE(Log().Contains("secret0"));

    configParser_SetAccountString(cfg::AccountBroadsoftXSIPassword, 0, "wrong");
    Start(XSI_METHOD_GET);
    EXPECT_THAT(TakeReports(), ElementsAre("401", "deleted"));
}

TEST_F(Runner, BuildsTheUrlFromTheLinesSettings)
{
    // Slashes are escaped, so ".." can't climb out of the user's path. The doubled backslash is a
    // single one in the value and becomes %5C, while + : * @ stay as they are.
    configParser_SetAccountString(cfg::AccountBroadsoftXSIUserID, 0, "a/../b?c#d&e f%\\+:*@pbx");
    // The slash at the end of the host must be dropped, or the request would not reach the
    // expected path.
    configParser_SetAccountString(cfg::AccountBroadsoftXSIHostAddr, 0, "127.0.0.1/");
    Start(XSI_METHOD_DELETE);
    EXPECT_THAT(TakeRequests(), ElementsAre("DELETE a%2F..%2Fb%3Fc%23d%26e%20f%25%5C+:*@pbx/probe"));

    // Port 0 stands for the default of the scheme, which is 80 for http.
    configParser_SetAccountInt(cfg::AccountBroadsoftXSIPort, 1, 0);
    EXPECT_EQ(XSIServer::OfAccount(1).UserRoot(), std::string("http://127.0.0.1:80") + USERS + "u1/");

    // Drops the reports of the DELETE above, which TakeRequests waited for but didn't take.
    m_reports.clear();
    // A scheme that the transfer doesn't support is reported as an error like others, and the
    // command is still deleted.
    configParser_SetAccountString(cfg::AccountBroadsoftXSIServerType, 0, "gopher");
    Start(XSI_METHOD_GET);
    EXPECT_THAT(TakeReports(), ElementsAre("22", "deleted"));
}

} // namespace
