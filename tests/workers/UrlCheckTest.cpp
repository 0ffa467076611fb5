#include "WorkersFixture.h"

#include <testsupport/HttpServer.h>
#include <testsupport/LoopbackPort.h>
#include <testsupport/SlowServer.h>

#include <filesystem>
#include <future>
#include <thread>

using Delivery = HttpReply::Delivery;

namespace
{

class UrlCheck : public WorkersFixture
{
protected:
    static int Check(const std::string& strUrl, bool bRead = true)
    {
        const auto action = Transfer(strUrl);
        action->SetCheckUrl(true);
        action->SetRead(bRead);
        EXPECT_TRUE(TaskAction_ExecAction(action.data()));
        return action->GetTaskActionErrorType();
    }

    static ptrdiff_t OpenDescriptors()
    {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    }

    HttpServer m_server;
};

TEST_F(UrlCheck, TheAnswerDecidesTheCode)
{
    HttpReply longHeader("OK");
    longHeader.headers["Content-Type"] = std::string(5000, 'x');
    const std::pair<HttpReply, int> cases[] = {
        {"OK", 0},
        {"\xEF\xBB\xBFOK", 0},
        {longHeader, 0},
        {"NOK", 74},
        {"OK\n", 75},
        {"OK" + std::string(100'000, ' '), 75},
        {"", 73},
        {HttpReply::Status(404, "OK"), 73},
        {{"OK", Delivery::Chunked}, 73},
        {{"OKOK", Delivery::CutBody}, 73},
    };
    Root().Write(kSavedFile, "untouched");
    CTaskActionThreadManager::GetInstance();
    const ptrdiff_t nDescriptors = OpenDescriptors();
    for (const auto& [reply, nError] : cases)
    {
        m_server.Serve("/key", reply);
        EXPECT_EQ(Check(m_server.Url("/key")), nError) << reply.strBody.substr(0, 10);
    }
    EXPECT_EQ(Root().Read(kSavedFile), "untouched");
    EXPECT_TRUE(WaitUntil([&] { return OpenDescriptors() == nDescriptors; })) << "a socket stays open";
}

TEST_F(UrlCheck, AStalledBodyTimesOut)
{
    m_server.Serve("/key", {"OKOK", Delivery::StallBody});
    EXPECT_EQ(Check(m_server.Url("/key")), 76);
}

TEST_F(UrlCheck, AServerThatDripsHeaderLinesIsGivenUpInTime)
{
    // Each line comes well within its own limit, and a hundred of them are allowed.
    const SlowServer server("HTTP/1.0 200 OK\r\n", "X-Wait: 1\r\n", std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Check(server.Url("/key")), 73);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(UrlCheck, ShutdownDoesNotWaitForASilentServer)
{
    m_server.Hold();
    const auto action = Transfer(m_server.Url("/key"));
    action->SetCheckUrl(true);
    action->SetSync(false);
    m_server.Serve("/key", "OK");
    ASSERT_TRUE(TaskAction_ExecAction(action.data()));
    ASSERT_TRUE(WaitUntil([&] { return !m_server.Requests().empty(); }));

    // A check that went on waiting for its status line would get "OK" in the end.
    std::promise<void> ended;
    std::jthread lateAnswer([&, end = ended.get_future()] {
        end.wait_for(std::chrono::seconds(10));
        m_server.Release();
    });
    CTaskActionThreadManager::RemoveInstance();
    ended.set_value();
    EXPECT_EQ(action->GetTaskActionErrorType(), 73);
}

TEST_F(UrlCheck, TheQueryStaysOutOfTheLog)
{
    Check(m_server.Url("/door?pin=4711x"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/door?pin=4711x");
    EXPECT_TRUE(Log().Contains("GET /door HTTP/1.0"));
    EXPECT_FALSE(Log().Contains("4711x"));
}

TEST_F(UrlCheck, TheLogNamesTheHostAskedAndNothingOfALogin)
{
    // What stands before the first '/', '?' or '#' is a login's password only where it is no host and port.
    const std::string strServer = m_server.Url("/k").substr(std::string_view("http://").size());
    for (const char* pszLogin : {"bob:pa/ss@", "bob:SeCrEt?b@", "bob:97531864#b@"})
        EXPECT_EQ(Check("http://" + (pszLogin + strServer)), 73) << pszLogin;
    EXPECT_FALSE(Log().Contains("bob"));

    const LoopbackPort closed;
    const std::string strDigits = std::to_string(closed.Number());
    for (const char* pszRest : {"/b@", "?b@", "#b@"})
    {
        Log().Clear();
        EXPECT_EQ(Check("http://localhost:" + strDigits + pszRest + strServer), 73) << pszRest;
        EXPECT_FALSE(Log().Contains(strDigits)) << pszRest;
    }
    Log().Clear();
    EXPECT_EQ(Check("http://localhost:" + strDigits + "/in?from=x@" + strServer), 73);
    EXPECT_TRUE(Log().Contains("host=(localhost), port=" + strDigits));
    EXPECT_TRUE(m_server.Requests().empty());

    // Asked as written, but neither the request line nor the host goes into the log.
    Check(m_server.Url("/5678pw@pbx.example/k"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/5678pw@pbx.example/k");
    EXPECT_FALSE(Log().Contains("5678pw"));
}

TEST_F(UrlCheck, TheRequestIsABareGet)
{
    Check(m_server.Url());
    EXPECT_EQ(m_server.LastRequest().strTarget, "/");
    EXPECT_EQ(m_server.LastRequest().Header("host"), "127.0.0.1");
    EXPECT_EQ(m_server.LastRequest().Header("user-agent"), "");
    Check(m_server.Url("/a b%21?c=d"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/a%20b%21?c=d");
    Check(m_server.Url("?c=d"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/?c=d");
    Check(WithLogin(m_server.Url("/k"), "ann"));
    EXPECT_EQ(m_server.LastRequest().strTarget, "/k");
    Check(m_server.Url('/' + std::string(300, 'a')));
    EXPECT_EQ(m_server.Url(m_server.LastRequest().strTarget).size(), 260U);

    m_server.Serve("/w", "OK");
    EXPECT_EQ(Check(m_server.Url("/w"), false), 0) << "a write only checks too";
    EXPECT_EQ(m_server.LastRequest().strMethod, "GET");
}

TEST_F(UrlCheck, BadUrlsReachNoServer)
{
    const LoopbackPort closed;
    const std::string urls[] = {
        "https" + m_server.Url().substr(4),
        m_server.Url("/a\r\nX-Evil: 1"),
        "http://127.0.0.1:" + std::to_string(m_server.Port() + 65536),
        "http://127.0.0.1:port/",
        "http://127.0.0.1:" + std::to_string(closed.Number()),
        "http://",
    };
    for (const std::string& strUrl : urls)
        EXPECT_EQ(Check(strUrl), 73) << strUrl;
    EXPECT_TRUE(m_server.Requests().empty());
}

} // namespace
