#include "WorkersFixture.h"

#include <board/BoardSimulator.h>
#include <paramdb/ConfigParser.h>
#include <testsupport/HttpServer.h>
#include <testsupport/LoopbackPort.h>
#include <testsupport/SlowServer.h>
#include <workers/TransferUrl.h>

using Delivery = HttpReply::Delivery;

namespace
{

constexpr size_t kSizeLimit = 1024 * 1024;

class Http : public WorkersFixture
{
protected:
    Http() { m_certificate.Trust(); }

    static std::string RedirectOf(const chReferObjectT<CNetworkFileAction>& action)
    {
        std::string strUrl = "stale";
        action->GetRedirectURL(strUrl);
        return strUrl;
    }

    static chReferObjectT<CNetworkFileAction> Upload(const std::string& strUrl)
    {
        auto action = Transfer(strUrl);
        action->SetRead(false);
        return action;
    }

    enum class Challenge
    {
        None,
        FirstHop, ///< Basic: once asked, the login goes along with every later request to the host
        EveryHop, ///< Digest with a nonce of each path's own, as a server of one-time nonces has it
    };

    /// "/N" leads through the lower numbers to the page at "/0"; each answer's head, a challenge's too, carries a
    /// header of the given size. Gives the count of challenges sent.
    std::shared_ptr<std::atomic<int>> ServeRedirections(int nHops, size_t uHeaderSize,
                                                        Challenge eChallenge = Challenge::None)
    {
        auto pChallenges = std::make_shared<std::atomic<int>>(0);
        const std::string strLarge(uHeaderSize, 'x');
        for (int nHop = 0; nHop <= nHops; ++nHop)
        {
            HttpReply reply = nHop == 0 ? HttpReply("arrived") : HttpReply::Redirect(m_plain.Url(Path(nHop - 1)));
            reply.headers["X-Large"] = strLarge;
            const std::string strNonce = "nonce=\"n" + std::to_string(nHop) + '"';
            m_plain.On(Path(nHop), [=](const HttpRequest& request) {
                const std::string strLogin = request.Header("authorization");
                const bool bLoggedIn = eChallenge == Challenge::FirstHop ? !strLogin.empty()
                                                                         : strLogin.find(strNonce) != std::string::npos;
                if (eChallenge == Challenge::None || bLoggedIn)
                    return reply;
                ++*pChallenges;
                HttpReply challenge = HttpReply::Status(401);
                challenge.headers["WWW-Authenticate"] = ChallengeOf(eChallenge, strNonce, !strLogin.empty());
                challenge.headers["X-Large"] = strLarge;
                return challenge;
            });
        }
        return pChallenges;
    }

    static std::string Path(int nHop) { return '/' + std::to_string(nHop); }

    /// A login with a nonce that is no longer this path's is stale, and a client asks again with the new one.
    static std::string ChallengeOf(Challenge eChallenge, const std::string& strNonce, bool bStale)
    {
        if (eChallenge == Challenge::FirstHop)
            return "Basic realm=\"test\"";
        return "Digest realm=\"test\", qop=\"auth\", " + strNonce + (bStale ? ", stale=true" : "");
    }

    /// The transfer options are read when the pool starts.
    static void RestartWith(const char* pszKey, int nValue)
    {
        configParser_SetConfigInt(pszKey, nValue);
        CTaskActionThreadManager::RemoveInstance();
    }

    TestCertificate m_certificate;
    HttpServer m_plain;
    HttpServer m_secure{m_certificate};
};

TEST_F(Http, DownloadOutlivesItsCreatorsReference)
{
    m_plain.RequireLogin("u", "p");
    m_plain.Serve("/a.xml", "<a/>");
    Receiver receiver;
    CNetworkFileAction* pAction =
        TaskAction_CreateNetworkFileAction(kSavedFile, WithLogin(m_plain.Url("/a.xml"), "u:p").c_str());
    pAction->SetUsername("other");
    ASSERT_TRUE(receiver.Start(pAction));
    TaskAction_DestroyNetworkFileAction(pAction);
    ASSERT_TRUE(WaitForWorkers());

    ASSERT_EQ(receiver.results.size(), 1U);
    EXPECT_EQ(receiver.strThread, "app_korvo");
    EXPECT_EQ(pAction->GetTaskActionErrorType(), 0);
    EXPECT_EQ(pAction->GetFileContent(), "<a/>");
    EXPECT_EQ(pAction->GetUserName(), "u");
    EXPECT_EQ(Root().Read(kSavedFile), "<a/>");
}

TEST_F(Http, AFailedDownloadHasItsCodeAndLeavesTheOldFile)
{
    const std::pair<HttpReply, int> cases[] = {
        {HttpReply::Status(404, "gone"), 404},
        {HttpReply::Status(401), 401},
        {HttpReply::Status(501), 501},
        {HttpReply::Status(503), 80},
        {{"half of this", Delivery::CutBody}, 80},
        {{"half of this", Delivery::StallBody}, 80},
        {std::string(kSizeLimit + 1, 'x'), 80},
        {{std::string(kSizeLimit + 1, 'x'), Delivery::Chunked}, 80},
    };
    SetTransferOption(DL_OPTIONS_TIMEOUT, 2);
    Root().Write(kSavedFile, "old");
    for (HttpServer* pServer : {&m_plain, &m_secure})
    {
        for (const auto& [reply, nError] : cases)
        {
            pServer->Serve("/f", reply);
            EXPECT_EQ(Download(pServer->Url("/f")), nError) << pServer->Url() << ' ' << reply.nStatus;
            EXPECT_TRUE(Root().Read(kSavedFile) == "old");
        }
    }
}

TEST_F(Http, BodiesFromEmptyToTheLimitReplaceTheFile)
{
    for (HttpServer* pServer : {&m_plain, &m_secure})
    {
        pServer->Serve("/full", std::string(kSizeLimit, 'x'));
        pServer->Serve("/empty", "");
        EXPECT_EQ(Download(pServer->Url("/full")), 0);
        EXPECT_EQ(Root().Read(kSavedFile).size(), kSizeLimit);
        EXPECT_EQ(Download(pServer->Url("/empty")), 45);
    }
    EXPECT_EQ(Run(Make<CNetworkFileAction>("/no/such/folder", m_secure.Url("/full"))), 43);
    EXPECT_EQ(Run(Make<CNetworkFileAction>("/no/such/folder", m_plain.Url("/full"))), 80);
}

TEST_F(Http, SilentAndAbsentServersFail)
{
    SetTransferOption(DL_OPTIONS_TIMEOUT, 1);
    const LoopbackPort port;
    const std::string strAddress = "://127.0.0.1:" + std::to_string(port.Number()) + "/f";
    EXPECT_EQ(Download("http" + strAddress), 80);
    port.AcceptSilently();
    for (const char* pszScheme : {"http", "https", "ftp", "tftp"})
        EXPECT_EQ(Download(pszScheme + strAddress), 80) << pszScheme;
}

TEST_F(Http, ADrippingServerIsGivenUpWithinTheLimits)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    // Each byte used to count as progress. Now a stretch of the 1 s time-out must bring 1 KiB, and the whole transfer
    // ends after 12 of them.
    const std::tuple<std::string, milliseconds, seconds, seconds> cases[] = {
        {"x", milliseconds(200), seconds(0), seconds(4)},
        {std::string(2048, 'x'), milliseconds(250), seconds(11), seconds(16)},
    };
    SetTransferOption(DL_OPTIONS_TIMEOUT, 1);
    for (const auto& [strPiece, interval, least, most] : cases)
    {
        const SlowServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", strPiece, interval);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Download(server.Url("/f")), 80);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, least) << strPiece.size();
        EXPECT_LT(took, most) << strPiece.size();
    }
}

TEST_F(Http, HeadersTrailersAndRepliesWithoutEndStopAtTheirBound)
{
    const auto lines = [](const std::string& strLine) {
        std::string strLines;
        for (int i = 0; i < 64; ++i)
            strLines += strLine + std::string(1000, 'x') + "\r\n";
        return strLines;
    };
    // After its start, a server sends its piece again and again, as fast as the phone takes it, for a minute.
    const std::tuple<const char*, const char*, std::string, std::string> cases[] = {
        {"trailers", "http", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n<a/>\r\n0\r\n",
         lines("X-More: ")},
        {"headers", "http", "HTTP/1.1 200 OK\r\n", lines("X-More: ")},
        {"interim answers", "http", "", "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"},
        {"replies", "ftp", "220-Welcome\r\n", lines("220-")},
    };
    for (const auto& [pszWhat, pszScheme, strStart, strPiece] : cases)
    {
        const SlowServer server(strStart, strPiece, std::chrono::milliseconds(0));
        const std::string strUrl = pszScheme + server.Url("/f").substr(std::string_view("http").size());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Download(strUrl), 80) << pszWhat;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << pszWhat;
        EXPECT_EQ(Log().Count("fetch " + strUrl + ": more than 65536 bytes of headers"), 1U) << pszWhat;
    }
}

TEST_F(Http, EveryTransferHasTheRoomOfFiveRedirectionsWithLargeHeads)
{
    ServeRedirections(5, 8000);
    for (int nTry = 0; nTry < 3; ++nTry)
        EXPECT_EQ(Download(m_plain.Url("/5")), 0) << nTry;
    EXPECT_EQ(Root().Read(kSavedFile), "arrived");
}

TEST_F(Http, ALoginsChallengesTakeTheirPlaceAmongTheFiveRedirectionsAndTheirHeadsArrive)
{
    // A second try with the login counts as a redirection, so a transfer never reads more than six heads: one hop
    // more than these fits in, and its last answer is never asked for.
    const std::tuple<Challenge, int, int, bool> cases[] = {
        {Challenge::FirstHop, 4, 1, true},
        {Challenge::EveryHop, 2, 3, true},
        {Challenge::FirstHop, 5, 1, false},
        {Challenge::EveryHop, 3, 3, false},
    };
    for (const auto& [eChallenge, nHops, nChallenges, bArrives] : cases)
    {
        const auto pChallenges = ServeRedirections(nHops, 8000, eChallenge);
        Root().Write(kSavedFile, "old");
        m_plain.ClearRequests();
        EXPECT_EQ(Download(WithLogin(m_plain.Url(Path(nHops)), "u:p")), bArrives ? 0 : 80) << nHops;
        EXPECT_EQ(Root().Read(kSavedFile), bArrives ? "arrived" : "old") << nHops;
        EXPECT_EQ(*pChallenges, nChallenges) << nHops;
        EXPECT_EQ(m_plain.Requests().size(), 6U) << nHops;
    }
}

TEST_F(Http, HeadsOfRedirectionsCountTogetherTowardsTheirBound)
{
    // Each head is far within the bound; the fifth answer takes their sum past it.
    ServeRedirections(5, 15000);
    Root().Write(kSavedFile, "old");
    const std::string strUrl = m_plain.Url("/5");
    EXPECT_EQ(Download(strUrl), 80);
    EXPECT_EQ(Log().Count("fetch " + strUrl + ": more than 65536 bytes of headers"), 1U);
    EXPECT_EQ(Root().Read(kSavedFile), "old");
}

TEST_F(Http, ShutdownCutsATransferShort)
{
    SetTransferOption(DL_OPTIONS_TIMEOUT, 3600);
    m_plain.Hold();
    Receiver receiver;
    const auto action = Transfer(m_plain.Url("/f"));
    receiver.Start(action.data());
    ASSERT_TRUE(WaitUntil([&] { return !m_plain.Requests().empty(); }));
    CTaskActionThreadManager::RemoveInstance();
    EXPECT_EQ(action->GetTaskActionErrorType(), 80);
}

TEST_F(Http, UrlsCannotChangeTheRequest)
{
    m_plain.Serve("/*", "x");
    const std::pair<std::string, int> cases[] = {
        {"", 42},
        {"file:///etc/passwd", 22},
        {m_plain.Url("/caf\xC3\xA9"), 42},
        {m_plain.Url("/a\r\nX-Evil: 1"), 42},
        {WithLogin(m_plain.Url("/a"), "u:p\r\nDELE a"), 80},
    };
    for (const auto& [strUrl, nError] : cases)
        EXPECT_EQ(Download(strUrl), nError) << strUrl;
    EXPECT_EQ(Run(Upload(m_plain.Url("/a\nb"))), 42);
    EXPECT_TRUE(m_plain.Requests().empty());

    EXPECT_EQ(Download("HTTP" + m_plain.Url("/a b%20c/u:p@d?q=1 2").substr(4)), 0);
    EXPECT_EQ(m_plain.LastRequest().strTarget, "/a%20b%20c/u:p@d?q=1%202");
}

TEST_F(Http, TheLogNamesTheHostAskedAndNothingOfALogin)
{
    m_plain.Serve("/*", "x");
    // What stands before the first '/', '?' or '#' is a login's password only where it is no host and port.
    const std::pair<std::string, std::string> logins[] = {
        {"bob:pa/ss", "pa/"},
        {"bob:SeCrEt?b", "SeCrEt"},
        {"bob:97531864#b", "97531864"},
    };
    for (const auto& [strLogin, strSecret] : logins)
    {
        const std::string strUrl = WithLogin(m_plain.Url("/f"), strLogin);
        EXPECT_NE(Download(strUrl), 0);
        EXPECT_NE(Run(Upload(strUrl)), 0);
        EXPECT_NE(Download("ftp" + strUrl.substr(std::string_view("http").size())), 0);
        EXPECT_FALSE(Log().Contains(strSecret)) << strLogin;
    }
    EXPECT_FALSE(Log().Contains("bob"));

    const LoopbackPort closed;
    const std::string strDigits = std::to_string(closed.Number());
    for (const char* pszEnd : {"/b", "?b", "#b"})
    {
        Log().Clear();
        EXPECT_NE(Download(WithLogin(m_plain.Url("/f"), "localhost:" + strDigits + pszEnd)), 0);
        EXPECT_FALSE(Log().Contains(strDigits)) << pszEnd;
    }
    Log().Clear();
    EXPECT_NE(Download("http://localhost:" + strDigits + "/in?from=x@y"), 0);
    EXPECT_TRUE(Log().Contains("Failed to connect to localhost port " + strDigits));
    EXPECT_TRUE(m_plain.Requests().empty());
    // Nor is a port that is no number read as its leading digits.
    Log().Clear();
    EXPECT_NE(Download("ftp://localhost:" + strDigits + "x/f"), 0);
    EXPECT_TRUE(Log().Contains("FtpDownload err! res = -1, bad host, port or path"));
}

TEST_F(Http, PlainRedirectsAreFollowedWithinLimitsAndSecureOnesReported)
{
    m_plain.Serve("/0", "arrived");
    for (int nHop = 1; nHop <= 6; ++nHop)
        m_plain.Serve('/' + std::to_string(nHop), HttpReply::Redirect(m_plain.Url('/' + std::to_string(nHop - 1))));
    m_plain.Serve("/local", HttpReply::Redirect("file:///etc/passwd"));
    m_secure.Serve("/moved", HttpReply::Redirect("ftp://u:p@host.invalid/cfg"));

    const std::tuple<std::string, int, std::string> cases[] = {
        {m_plain.Url("/0"), 0, ""},
        {m_plain.Url("/5"), 0, m_plain.Url("/0")},
        {m_secure.Url("/moved"), 302, "ftp://u:p@host.invalid/cfg"},
    };
    for (const auto& [strUrl, nError, strTarget] : cases)
    {
        const auto action = Transfer(strUrl);
        EXPECT_EQ(Run(action), nError) << strUrl;
        EXPECT_EQ(RedirectOf(action), strTarget);
    }
    EXPECT_EQ(Download(m_plain.Url("/6")), 80);
    EXPECT_EQ(Download(m_plain.Url("/local")), 80);
}

TEST_F(Http, CredentialsDoNotFollowARedirectToAnotherHost)
{
    HttpServer other;
    other.RequireLogin("u", "p");
    other.Serve("/f", "secret");
    m_plain.RequireLogin("u", "p");
    m_plain.Serve("/f", HttpReply::Redirect("http://localhost:" + std::to_string(other.Port()) + "/f"));
    EXPECT_EQ(Download(WithLogin(m_plain.Url("/f"), "u:p")), 401);
    EXPECT_EQ(m_plain.Requests().size(), 1U);
    EXPECT_TRUE(other.Requests().empty());
}

TEST_F(Http, ALoginBeforeNoHostIsNotSentToWhatFollows)
{
    m_plain.Serve("/*", "x");
    const std::string strBehind = m_plain.Url("/f").substr(std::string_view("http://").size());
    EXPECT_NE(Download("http://u:p@/" + strBehind), 0);
    EXPECT_NE(Run(Upload("http://u:p@/" + strBehind)), 0);
    EXPECT_TRUE(m_plain.Requests().empty());
}

TEST_F(Http, OnlyTheHostNameCheckCanBeSwitchedOff)
{
    const TestCertificate otherName("DNS:elsewhere.invalid");
    otherName.Trust();
    HttpServer misnamed(otherName);
    HttpServer untrusted{TestCertificate()};
    misnamed.Serve("/f", "x");
    untrusted.Serve("/f", "x");

    EXPECT_EQ(Download(misnamed.Url("/f")), 80);
    EXPECT_EQ(Download(untrusted.Url("/f")), 80);
    RestartWith(cfg::HttpsCNValidation, 0);
    EXPECT_EQ(Download(misnamed.Url("/f")), 0);
    EXPECT_EQ(Download(untrusted.Url("/f")), 80);
}

TEST_F(Http, TheSettingChoosesTheTrustFolder)
{
    const TestCertificate custom;
    custom.Trust("/config/certs/ca");
    Root().Write("/config/certs/ca/damaged.pem", "-----BEGIN CERTIFICATE-----\n?\n");
    HttpServer customServer(custom);
    customServer.Serve("/f", "x");
    m_secure.Serve("/f", "x");

    for (const auto& [nChoice, nFactoryError, nCustomError] : {std::tuple{0, 0, 80}, {1, 0, 0}, {2, 80, 0}})
    {
        RestartWith(cfg::HttpsCaCert, nChoice);
        EXPECT_EQ(Download(m_secure.Url("/f")), nFactoryError) << nChoice;
        EXPECT_EQ(Download(customServer.Url("/f")), nCustomError) << nChoice;
    }
}

TEST_F(Http, WritesSendTheFileByTheChosenMethod)
{
    m_secure.RequireLogin("u", "hush");
    m_secure.Serve("/f", "");
    Root().Write(kSavedFile, "<x/>");
    const std::tuple<bool, bool, const char*, const char*> cases[] = {
        {false, false, "POST", "<x/>"}, {true, false, "PUT", "<x/>"}, {true, true, "DELETE", ""}};
    for (const auto& [bPut, bDelete, pszMethod, pszBody] : cases)
    {
        const auto action = Upload(WithLogin(m_secure.Url("/f"), "u:hush"));
        action->SetPut(bPut);
        action->SetDelete(bDelete);
        EXPECT_EQ(Run(action), 0);
        const HttpRequest request = m_secure.LastRequest();
        EXPECT_EQ(request.strMethod, pszMethod);
        EXPECT_EQ(request.strBody, pszBody);
        EXPECT_EQ(request.Header("content-type"), "application/xml;charset=UTF-8");
    }
    EXPECT_EQ(Run(Upload(m_secure.Url("/f"))), 401);
    EXPECT_TRUE(Log().Contains("remotePath[https://127.0.0.1"));
    EXPECT_FALSE(Log().Contains("hush"));
}

TEST_F(Http, AWriteWithoutAFileIsEmptyAndItsUrlIsCut)
{
    EXPECT_EQ(Run(Upload(m_plain.Url('/' + std::string(600, 'a')))), 404);
    EXPECT_EQ(m_plain.Url(m_plain.LastRequest().strTarget).size(), 499U);
    EXPECT_EQ(m_plain.LastRequest().Header("content-length"), "0");
}

TEST_F(Http, EachUserAgentPlaceholderIsReplacedOnce)
{
    configParser_SetConfigString(cfg::PhoneFirmware, "1.2.3");
    configParser_SetConfigString(cfg::HttpUserAgent, "Phone $FW_VER $MAC_NO_COLON $MAC $FW_VER");
    BoardSimulator::Inputs inputs = BoardSimulator::GetInputs();
    inputs.strMac = "AA:BB:CC:DD:EE:FF";
    BoardSimulator::SetInputs(inputs);
    Download(m_plain.Url("/f"));
    EXPECT_EQ(m_plain.LastRequest().Header("user-agent"), "Phone 1.2.3 AABBCCDDEEFF AA:BB:CC:DD:EE:FF $FW_VER");
}

TEST(TransferUrl, SplitsIntoUserPasswordHostPathAndPort)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://host/a/b", "||host|a/b|21"},
        {"ftp://u:p@host:2121/f", "u|p|host|f|2121"},
        {"ftp://host/a@b/c", "||host|a@b/c|21"},
        {"ftp://[::1]:22/f", "||[::1]|f|22"},
        {"ftp://host", "||||"},
        {"ftp://u:p@ss@host/f", "u|p@ss|host|f|21"},
        {"ftp://host?u:p@other/f", "||||"},
    };
    for (const auto& [pszUrl, pszParts] : cases)
    {
        std::string strUser, strPassword, strHost, strPath, strPort;
        EXPECT_TRUE(ParserURLPath(pszUrl, strUser, strPassword, strHost, strPath, strPort, "21"));
        EXPECT_EQ(strUser + '|' + strPassword + '|' + strHost + '|' + strPath + '|' + strPort, pszParts);
    }
}

} // namespace
