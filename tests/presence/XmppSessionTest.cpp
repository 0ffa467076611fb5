// The XMPP client's sessions beside their traffic: what one costs while it waits, the descriptors that it leaves, how
// it ends a login that the server or the name service holds, how soon it reads the rest of a TLS record. The servers
// run in this process, so that these tests also run under qemu.
#include <testsupport/CraftedXmppServer.h>
#include <testsupport/Deadline.h>
#include <testsupport/RuntimeFixture.h>
#include <xmpp/XmppClient.h>

#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <future>
#include <latch>
#include <netdb.h>
#include <sys/un.h>
#include <thread>

using namespace testing;
using namespace std::chrono_literals;
using Login = CraftedXmppServer::Login;

// Named, since the sources of a folder are compiled together.
namespace SessionCosts
{
namespace
{

/// A name of two addresses, where the first fails at once, as an IPv6 address does on a network that has no route for
/// it. Here it is a local socket that is not there, for the name service below; the second is 127.0.0.1.
constexpr char kHostOfTwoAddresses[] = "first-fails.test";
constexpr char kNoSuchLocalSocket[] = "/nonexistent/xmpp-server";
/// A name of 127.0.0.1 that the name service gives only after the client's login has reached its limit.
constexpr char kHostOfASlowLookup[] = "slow-lookup.test";
/// As the client's header says.
constexpr auto kLoginLimit = 10s;

} // namespace
} // namespace SessionCosts

/// The name service, standing in for one that knows a host of several addresses and one that is slow to answer. Every
/// other name passes on.
extern "C" int getaddrinfo(const char* pszNode, const char* pszService, const addrinfo* pHints, addrinfo** ppResult)
{
    using Resolve = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto pfnResolve = reinterpret_cast<Resolve>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const std::string_view node = pszNode != nullptr ? pszNode : "";
    if (node == SessionCosts::kHostOfASlowLookup)
    {
        std::this_thread::sleep_for(SessionCosts::kLoginLimit + 2s);
        return pfnResolve("127.0.0.1", pszService, pHints, ppResult);
    }
    if (node != SessionCosts::kHostOfTwoAddresses)
        return pfnResolve(pszNode, pszService, pHints, ppResult);

    addrinfo* pSecond = nullptr;
    if (const int nError = pfnResolve("127.0.0.1", pszService, pHints, &pSecond); nError != 0)
        return nError;
    // In one block, as freeaddrinfo() takes it.
    struct Entry
    {
        addrinfo info;
        sockaddr_un address;
    };
    auto* pFirst = static_cast<Entry*>(std::calloc(1, sizeof(Entry)));
    if (pFirst == nullptr)
    {
        freeaddrinfo(pSecond);
        return EAI_MEMORY;
    }
    pFirst->address.sun_family = AF_UNIX;
    std::strcpy(pFirst->address.sun_path, SessionCosts::kNoSuchLocalSocket);
    pFirst->info.ai_family = AF_UNIX;
    pFirst->info.ai_socktype = SOCK_STREAM;
    pFirst->info.ai_addrlen = sizeof(sockaddr_un);
    pFirst->info.ai_addr = reinterpret_cast<sockaddr*>(&pFirst->address);
    pFirst->info.ai_next = pSecond;
    *ppResult = &pFirst->info;
    return 0;
}

namespace SessionCosts
{
namespace
{

std::chrono::nanoseconds CpuTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Of every thread of the process but the caller's.
std::chrono::nanoseconds OtherThreadsTime()
{
    return CpuTime(CLOCK_PROCESS_CPUTIME_ID) - CpuTime(CLOCK_THREAD_CPUTIME_ID);
}

size_t OpenDescriptors()
{
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(descriptors), end(descriptors)));
}

class XmppSessionCosts : public RuntimeFixture
{
protected:
    XmppSessionCosts() { m_certificate.Trust(XMPP_TRUST_FOLDER); }

    static _XMPP_CONN_INFO InfoFor(const CraftedXmppServer& server, const std::string& strHost = "127.0.0.1")
    {
        _XMPP_CONN_INFO info;
        info.strJid = "me@x.test/desk";
        info.strPassword = "secret";
        info.strHost = strHost;
        info.nPort = server.Port();
        return info;
    }

    const TestCertificate m_certificate{"DNS:x.test"};
};

TEST_F(XmppSessionCosts, AnOpenSessionThatHearsNothingTakesLittleProcessorTime)
{
    const CraftedXmppServer server(m_certificate, {{.limit = 60s}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; }));

    // The session waits for its server in slices, and the server for its client: some milliseconds in all, where a
    // thread that does not wait takes all of a processor, or its share of a busy one.
    constexpr std::chrono::milliseconds kIdle = 3s;
    const std::chrono::nanoseconds start = OtherThreadsTime();
    const Deadline idle(static_cast<int>(kIdle.count()));
    ASSERT_TRUE(WaitUntil([&] { return idle.HasPassed(); }, 2 * static_cast<int>(kIdle.count())));
    EXPECT_LT(OtherThreadsTime() - start, kIdle / 5);
    EXPECT_TRUE(xmpp_is_open(&conn));
}

TEST_F(XmppSessionCosts, TheRestOfATlsRecordIsReadWithoutWaitingForMoreBytes)
{
    // The client reads a record in several rounds, the socket empty after the first: a ping at the end of each record
    // is answered at once, not after the client's waits for the server.
    const CraftedXmppServer server(m_certificate, {{.limit = 60s, .uRecordFillingPings = 20}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; }, 60'000));
    EXPECT_LT(server.FastestRecordFillingAnswer(), 40ms);
}

TEST_F(XmppSessionCosts, LoginsHeldInTheirHandshakesAtOnceEndAtTheLimitThoughTheServersIgnoreAHalfClose)
{
    // The client ends a handshake that it waits for by ending its own side of its copy of the socket; a server that
    // takes no notice of the client's goodbye holds the socket far longer than the login's limit. The logins start
    // together, each on its own thread.
    constexpr int kLogins = 8;
    std::vector<std::unique_ptr<CraftedXmppServer>> vecServers;
    for (int nLogin = 0; nLogin < kLogins; ++nLogin)
        vecServers.push_back(std::make_unique<CraftedXmppServer>(
            m_certificate,
            std::vector<CraftedXmppServer::Part>{{.limit = 6 * kLoginLimit, .eLogin = Login::DeafAfterProceed}}));
    std::latch start(kLogins);
    std::vector<std::future<std::pair<XmppResult, std::chrono::steady_clock::duration>>> vecLogins;
    for (const auto& pServer : vecServers)
    {
        vecLogins.push_back(std::async(std::launch::async, [&start, info = InfoFor(*pServer)] {
            _XMPP_CONN conn;
            start.arrive_and_wait();
            const auto begin = std::chrono::steady_clock::now();
            const XmppResult eResult = xmpp_open(&conn, &info);
            return std::pair(eResult, std::chrono::steady_clock::now() - begin);
        }));
    }
    for (int nLogin = 0; nLogin < kLogins; ++nLogin)
    {
        const auto [eResult, took] = vecLogins[static_cast<size_t>(nLogin)].get();
        EXPECT_EQ(eResult, XMPP_RESULT_TIMEOUT) << "login " << nLogin;
        EXPECT_LT(took, kLoginLimit + 5s) << "login " << nLogin;
    }
}

TEST_F(XmppSessionCosts, ALoginWhoseNameLookupOutlastsTheLimitEndsOnceTheLookupIsDone)
{
    // The login's limit passes while the session's thread still waits for the name: the client gives up on the login
    // while that thread goes on to make the socket, and each must see what the other has done with the socket's copy.
    const CraftedXmppServer server(m_certificate, {{.limit = 60s}});
    const _XMPP_CONN_INFO info = InfoFor(server, kHostOfASlowLookup);
    _XMPP_CONN conn;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kLoginLimit + 7s);
    EXPECT_FALSE(xmpp_is_open(&conn));
}

TEST_F(XmppSessionCosts, SessionsWithAHostWhoseFirstAddressFailsLeaveNoDescriptorOpen)
{
    // The library makes a socket for each address that it tries. Each server is gone with all its descriptors when
    // the process's are counted, and the count after the first session holds what lasts from the first use on.
    constexpr int kSessions = 3;
    std::vector<size_t> vecDescriptors;
    for (int nSession = 0; nSession < kSessions; ++nSession)
    {
        {
            const CraftedXmppServer server(m_certificate, {{.limit = 60s}});
            const _XMPP_CONN_INFO info = InfoFor(server, kHostOfTwoAddresses);
            _XMPP_CONN conn;
            ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK) << "session " << nSession;
            ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; })) << "session " << nSession;
            xmpp_close(&conn);
        }
        vecDescriptors.push_back(OpenDescriptors());
    }
    EXPECT_EQ(vecDescriptors.back(), vecDescriptors.front()) << "after each session: " << PrintToString(vecDescriptors);
}

TEST_F(XmppSessionCosts, ARequestIsAnsweredWithinATenthOfASecondAndClosingTakesUnderASecondThoughTheServerIgnoresIt)
{
    // Each request comes while the session waits for its server, which takes up the stanzas that wait to go at the end
    // of each wait. Closing sends the goodbye and waits for the server's only a while.
    const CraftedXmppServer server(m_certificate, {{.limit = 60s, .bAnswersQueries = true}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; }));
    for (int nRequest = 0; nRequest < 5; ++nRequest)
    {
        const Deadline waits(30);
        ASSERT_TRUE(WaitUntil([&] { return waits.HasPassed(); }));
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(xmpp_request(&conn, XMPP_REQ_VCARD, nullptr, {.strJid = "ann@x.test"}), XMPP_RESULT_OK);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 100ms) << "request " << nRequest;
    }
    const auto begin = std::chrono::steady_clock::now();
    xmpp_close(&conn);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 1s);
}

TEST_F(XmppSessionCosts, SessionsWhoseParserGrowsAndGivesBackBlocksEndWithNothingCounted)
{
    // A start tag of many attributes, a long value and a long namespace make the parser grow its blocks, and each
    // stream restart of the login gives some back. Two sessions, each counted from nothing. The stanza fits one read
    // of the library's: a parser that puts off reading a long token again holds one that ends in a later read until
    // more comes.
    std::string strStanza =
        "<message xmlns:p='urn:" + std::string(300, 'n') + "' long='" + std::string(2500, 'v') + "'";
    for (int nAttribute = 0; nAttribute < 40; ++nAttribute)
        strStanza += " a" + std::to_string(nAttribute) + "='x'";
    strStanza += "><p:body>tea &amp; cake</p:body></message>";
    for (int nSession = 0; nSession < 2; ++nSession)
    {
        const CraftedXmppServer server(m_certificate, {{.strStart = strStanza, .limit = 60s}});
        const _XMPP_CONN_INFO info = InfoFor(server);
        _XMPP_CONN conn;
        ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK) << "session " << nSession;
        ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; })) << "session " << nSession;
        xmpp_close(&conn);
        EXPECT_EQ(Log().Count("the count of what the session held is off"), 0U) << "session " << nSession;
    }
}

} // namespace
} // namespace SessionCosts
