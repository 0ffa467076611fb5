// The XMPP client against servers that send what a real one never does. They run in this process, so that these tests
// also run under qemu.
#include <testsupport/CraftedXmppServer.h>
#include <testsupport/PeakMemory.h>
#include <testsupport/RuntimeFixture.h>
#include <testsupport/SlowServer.h>
#include <xmpp/XmppClient.h>

#include <kva/Descriptor.h>

#include <ctime>
#include <future>
#include <linux/tcp.h>
#include <netinet/in.h>

using namespace testing;
using namespace std::chrono_literals;
using Login = CraftedXmppServer::Login;

namespace
{

/// As the client's header says.
constexpr auto kLoginLimit = 10s;
constexpr char kHeldLine[] = "more than 16777216 bytes of what the server sent held at once; hanging up";
constexpr char kReadLine[] = "more than 16777216 bytes read from the server since its last whole stanza; hanging up";
constexpr char kReadingTimeLine[] = "s of processor time spent on what the server sent since its last whole stanza";
constexpr char kNoByteCountLine[] = "the kernel does not count the bytes that a socket has received";

/// Whether the kernel counts what a TCP socket has received, as Linux does from 4.1 on; qemu-user does not pass it on.
bool KernelCountsBytesReceived()
{
    const chDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    tcp_info info{};
    socklen_t uLength = sizeof(info);
    return getsockopt(socket.Get(), IPPROTO_TCP, TCP_INFO, &info, &uLength) == 0 &&
           uLength >= offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received);
}

/// Of all threads of this process.
std::chrono::nanoseconds ProcessorTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::string SmallStanza()
{
    // Entities split a text, which the library then gathers by growing one block.
    std::string strStanza = "<message from='ann@x.test/desk' type='chat'><body>";
    for (int nWord = 0; nWord < 32; ++nWord)
        strStanza += "tea &amp; cake ";
    return strStanza + "</body></message>";
}

using XmppFloods = RuntimeFixture;

TEST_F(XmppFloods, AStanzaWithoutEndEndsTheConnectionAtTheBound)
{
    std::string strChildren;
    for (int i = 0; i < 64; ++i)
        strChildren += "<b>" + std::string(1000, 'x') + "</b>";
    // After a stream and the start of a stanza, children as fast as the phone takes them, for a minute.
    const SlowServer server(
        "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
        "xmlns:stream='http://etherx.jabber.org/streams' id='1' from='x.test' version='1.0'><message>",
        strChildren, std::chrono::milliseconds(0));
    const std::string strUrl = server.Url();
    _XMPP_CONN_INFO info;
    info.strJid = "me@x.test/desk";
    info.strPassword = "secret";
    info.strHost = "127.0.0.1";
    info.nPort = std::stoi(strUrl.substr(strUrl.rfind(':') + 1));
    _XMPP_CONN conn;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_NOT_CONNECTED);
    // Ended by the bound, not by the login's limit; emulated on a busy machine, taking in 16 MiB needs a few seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLoginLimit);
    EXPECT_EQ(Log().Count(kHeldLine), 1U);
    EXPECT_LT(PeakMemoryKiB(), 256U * 1024);
}

/// Sessions with a crafted server that the phone trusts, one after the other.
class CraftedXmppSessions : public RuntimeFixture
{
protected:
    CraftedXmppSessions() { m_certificate.Trust(XMPP_TRUST_FOLDER); }

    static _XMPP_CONN_INFO InfoFor(const CraftedXmppServer& server)
    {
        _XMPP_CONN_INFO info;
        info.strJid = "me@x.test/desk";
        info.strPassword = "secret";
        info.strHost = "127.0.0.1";
        info.nPort = server.Port();
        return info;
    }

    /// A first session that gets no more than the server's ping, so that the next is a later one.
    static CraftedXmppServer::Part QuietPart() { return {}; }

    void PlayQuietSession(const CraftedXmppServer& server)
    {
        const _XMPP_CONN_INFO info = InfoFor(server);
        _XMPP_CONN quiet;
        ASSERT_EQ(xmpp_open(&quiet, &info), XMPP_RESULT_OK);
        ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 1; }));
    }

    struct FloodOutcome
    {
        bool bHungUp;
        std::chrono::nanoseconds processorTime; ///< of the whole process, from the flooded session's login on
    };

    /// Plays a quiet session and then one with the flood, and waits for the phone to hang up.
    FloodOutcome FloodALaterSession(CraftedXmppServer::Part flood)
    {
        constexpr std::chrono::seconds kFloodLimit = XMPP_MOST_READING_TIME * 5 / 2;
        flood.limit = kFloodLimit;
        const CraftedXmppServer server(m_certificate, {QuietPart(), std::move(flood)});
        PlayQuietSession(server);

        const _XMPP_CONN_INFO info = InfoFor(server);
        _XMPP_CONN flooded;
        const std::chrono::nanoseconds start = ProcessorTime();
        EXPECT_EQ(xmpp_open(&flooded, &info), XMPP_RESULT_OK);
        const bool bHungUp =
            WaitUntil([&] { return !xmpp_is_open(&flooded); }, static_cast<int>(kFloodLimit.count()) * 1000);
        return {bHungUp, ProcessorTime() - start};
    }

    const TestCertificate m_certificate{"DNS:x.test"};
};

TEST_F(CraftedXmppSessions, ALoginThatTheServerHoldsAtAnyStepEndsAtTheLoginsLimit)
{
    const std::pair<const char*, Login> cases[] = {
        {"no stream", Login::NoStream},
        {"nothing after <proceed/>", Login::NothingAfterProceed},
        {"a TLS record's head after <proceed/>", Login::RecordHeadAfterProceed},
        {"a byte a second after <proceed/>", Login::ByteASecondAfterProceed},
        {"no answer to the login", Login::NoSaslAnswer},
        {"no answer to the resource", Login::NoBindAnswer},
    };
    // Each server holds far longer than the login's limit. The logins run at once, as several threads may open.
    std::vector<std::unique_ptr<CraftedXmppServer>> vecServers;
    std::vector<std::future<std::pair<XmppResult, std::chrono::steady_clock::duration>>> vecLogins;
    for (const auto& [pszCase, eLogin] : cases)
    {
        vecServers.push_back(std::make_unique<CraftedXmppServer>(
            m_certificate, std::vector<CraftedXmppServer::Part>{{.limit = 3 * kLoginLimit, .eLogin = eLogin}}));
        vecLogins.push_back(std::async(std::launch::async, [info = InfoFor(*vecServers.back())] {
            _XMPP_CONN conn;
            const auto start = std::chrono::steady_clock::now();
            const XmppResult eResult = xmpp_open(&conn, &info);
            return std::pair(eResult, std::chrono::steady_clock::now() - start);
        }));
    }
    for (size_t uCase = 0; uCase < std::size(cases); ++uCase)
    {
        const auto [eResult, took] = vecLogins[uCase].get();
        EXPECT_THAT(eResult, AnyOf(XMPP_RESULT_TIMEOUT, XMPP_RESULT_NOT_CONNECTED)) << cases[uCase].first;
        EXPECT_LT(took, kLoginLimit + 2s) << cases[uCase].first;
    }
}

TEST_F(CraftedXmppSessions, AnEndlessTextOfEscapesEndsALaterSessionAtTheBoundOfProcessorTime)
{
    // The parser hands the library a text in pieces, one for each escape and one for what lies between two, and the
    // library adds each piece to what it has of the text after scanning that from its start. Each piece costs more
    // than the last, and the bound of processor time ends the session long before the bounds of bytes.
    std::string strEscapes;
    while (strEscapes.size() < 64 * 1024)
        strEscapes += "x&lt;";
    const FloodOutcome flood = FloodALaterSession(
        {.strStart = SmallStanza() + "<message><body>", .strPiece = strEscapes, .uPieceBytes = SIZE_MAX});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine), 1U);
    EXPECT_EQ(Log().Count(kReadLine) + Log().Count(kHeldLine), 0U);
    EXPECT_LT(flood.processorTime, XMPP_MOST_READING_TIME * 3 / 2)
        << "the session's thread spent the bound, the others little";
}

TEST_F(CraftedXmppSessions, AnEndlessAttributeInSmallRecordsEndsALaterSessionWithinTheBoundOfProcessorTime)
{
    if (!KernelCountsBytesReceived())
        GTEST_SKIP() << "this kernel does not count the bytes that a socket has received (TCP_INFO), and without that "
                        "count nothing but the bound of processor time ends a later session that gets an endless "
                        "attribute: a parser that does not read the attribute again at every read takes some hundred "
                        "MiB by then";
    // Debian 12's expat before 2.5.0-1+deb12u2 reads an unfinished token again from its start at every read, and a
    // read takes one record: these records cost more and more, until the bound of processor time ends the session.
    // Later ones put off reading a long token again, and the bound of bytes read ends it.
    const FloodOutcome flood = FloodALaterSession({.strStart = SmallStanza() + "<message a='",
                                                   .strPiece = std::string(64 * 1024, 'a'),
                                                   .uPieceBytes = SIZE_MAX,
                                                   .uRecordBytes = 64});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine) + Log().Count(kReadLine), 1U);
    EXPECT_EQ(Log().Count(kHeldLine), 0U);
    EXPECT_LT(flood.processorTime, XMPP_MOST_READING_TIME * 3 / 2);
    EXPECT_LT(PeakMemoryKiB(), 256U * 1024);
}

TEST_F(CraftedXmppSessions, BytesWithoutAWholeStanzaEndALaterSessionAtTheBoundOfBytesRead)
{
    if (!KernelCountsBytesReceived())
        GTEST_SKIP() << "this kernel does not count the bytes that a socket has received (TCP_INFO), which the bound "
                        "needs in every session but the first";
    // Many whole stanzas first, each of which sets the mark that the bound counts from (marks that added up would put
    // it far past the flood); then spaces between stanzas, which the library neither keeps nor reads again.
    std::string strStanzas;
    for (int nStanza = 0; nStanza < 1000; ++nStanza)
        strStanzas += SmallStanza();
    const CraftedXmppServer server(
        m_certificate,
        {QuietPart(),
         {.strStart = strStanzas, .strPiece = std::string(64 * 1024, ' '), .uPieceBytes = SIZE_MAX, .limit = 120s}});
    PlayQuietSession(server);

    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN flooded;
    ASSERT_EQ(xmpp_open(&flooded, &info), XMPP_RESULT_OK);
    EXPECT_TRUE(WaitUntil([&] { return !xmpp_is_open(&flooded); }, 120'000));
    EXPECT_EQ(Log().Count(kReadLine), 1U);
    EXPECT_EQ(Log().Count(kNoByteCountLine), 0U);
    // What the sockets hold on the way comes to a few MiB.
    EXPECT_GT(server.PieceBytesSent(), XMPP_MOST_HELD_BYTES / 16 * 15) << "not well before the bound";
    EXPECT_LT(server.PieceBytesSent(), 2 * XMPP_MOST_HELD_BYTES) << "not well after it";
}

TEST_F(CraftedXmppSessions, AKernelWithoutACountOfBytesReceivedIsLoggedOnce)
{
    const CraftedXmppServer server(m_certificate, {QuietPart(), QuietPart()});
    PlayQuietSession(server);
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN later;
    ASSERT_EQ(xmpp_open(&later, &info), XMPP_RESULT_OK);
    ASSERT_TRUE(WaitUntil([&] { return server.Answered() == 2; }));
    EXPECT_EQ(Log().Count(kNoByteCountLine), KernelCountsBytesReceived() ? 0U : 1U);
}

/// Traffic that a server may well send, and that the bounds leave alone, with its name for the test. Made when a test
/// needs it, not whenever the program starts.
struct OrdinaryTraffic
{
    const char* pszName;
    CraftedXmppServer::Part (*pfnPart)();
};

CraftedXmppServer::Part RosterPushOf20000Items()
{
    std::string strPush = "<iq type='set' id='push'><query xmlns='jabber:iq:roster'>";
    for (int nItem = 0; nItem < 20'000; ++nItem)
    {
        const std::string strNumber = std::to_string(nItem);
        strPush += "<item jid='contact" + strNumber + "@x.test' subscription='both' name='Contact " + strNumber +
                   "'><group>Team</group></item>";
    }
    return {.strStart = strPush + "</query></iq>"};
}

CraftedXmppServer::Part WholeMessageOf12MiB()
{
    return {.strStart = "<message><body>" + std::string(12 << 20, 'm') + "</body></message>"};
}

CraftedXmppServer::Part SmallStanzasOfTwiceTheBoundInAll()
{
    return {.strPiece = SmallStanza(), .uPieceBytes = 2 * XMPP_MOST_HELD_BYTES};
}

const OrdinaryTraffic kOrdinaryTraffic[] = {
    {"ARosterPushOf20000Items", RosterPushOf20000Items},
    {"AWholeMessageOf12MiB", WholeMessageOf12MiB},
    {"SmallStanzasOfTwiceTheBoundInAll", SmallStanzasOfTwiceTheBoundInAll},
};

class OrdinaryXmppTraffic : public CraftedXmppSessions, public WithParamInterface<OrdinaryTraffic>
{
};

TEST_P(OrdinaryXmppTraffic, KeepsTheSessionOpen)
{
    // Emulated, the largest of these take a good part of the bound of processor time, and on a busy machine more than
    // a minute to read: the server waits as long as the test does.
    constexpr auto kRoom = 150s;
    CraftedXmppServer::Part part = GetParam().pfnPart();
    part.limit = kRoom;
    const CraftedXmppServer server(m_certificate, {part});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);

    EXPECT_TRUE(WaitUntil([&] { return server.Answered() == 1 || !xmpp_is_open(&conn); },
                          static_cast<int>(std::chrono::milliseconds(kRoom).count())));
    EXPECT_EQ(server.Answered(), 1);
    EXPECT_TRUE(xmpp_is_open(&conn));
    EXPECT_EQ(Log().Count("hanging up"), 0U);
}

INSTANTIATE_TEST_SUITE_P(, OrdinaryXmppTraffic, ValuesIn(kOrdinaryTraffic),
                         [](const auto& traffic) { return traffic.param.pszName; });

} // namespace
