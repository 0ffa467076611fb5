// The XMPP client against servers that send what a real one never does. They run in this process, so that these tests
// also run under qemu.
#include <testsupport/ChildProcess.h>
#include <testsupport/CraftedXmppServer.h>
#include <testsupport/Deadline.h>
#include <testsupport/PeakMemory.h>
#include <testsupport/RuntimeFixture.h>
#include <testsupport/SlowServer.h>
#include <xmpp/XmppClient.h>

#include <kva/Descriptor.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace testing;
using namespace std::chrono_literals;
using Login = CraftedXmppServer::Login;

namespace
{

/// As the client's header says.
constexpr auto kLoginLimit = 10s;
constexpr char kHeldLine[] = "more than 16777216 bytes of what the server sent held at once; hanging up";
constexpr char kReadLine[] = "more than 16777216 bytes read from the server since its last whole stanza; hanging up";
constexpr char kReadingTimeLine[] = "of a core since; hanging up";
constexpr char kUncopiedSocketLine[] = "xmpp: no copy of the socket";
constexpr char kDoctypeLine[] = "xmpp: the server's stream has a DOCTYPE, which XMPP forbids";
constexpr char kUnwatchedParserLine[] = "xmpp: the loader binds the library's XML parser to the parser's own library";
constexpr char kRoundTimeLine[] = "one read of what the server sent has cost more than 500 ms";
constexpr char kMalformedLine[] = "xmpp: the server's stream is not well-formed XML (";
constexpr char kAttributesLine[] = "xmpp: a start tag from the server has more than 256 attributes; hanging up";
/// AddressSanitizer keeps memory that has been given back for a while, by default up to 256 MiB, before it reuses it.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kGivenBackButKeptKiB = 256 * 1024;
#else
constexpr size_t kGivenBackButKeptKiB = 0;
#endif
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

/// Of the threads of this process that are named for a session, as the kernel counts them in clock ticks.
std::chrono::milliseconds SessionThreadTime()
{
    std::chrono::milliseconds total{};
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    {
        std::string strName;
        std::getline(std::ifstream(task.path() / "comm"), strName);
        std::string strStat;
        std::getline(std::ifstream(task.path() / "stat"), strStat);
        const size_t uAfterName = strStat.rfind(')');
        if (strName != "xmpp" || uAfterName == std::string::npos)
            continue;
        // After the name: the state, then ten numbers, then the user and the system time.
        std::istringstream fields(strStat.substr(uAfterName + 2));
        std::string strSkipped;
        for (int nField = 0; nField < 11; ++nField)
            fields >> strSkipped;
        long long nUser = 0;
        long long nSystem = 0;
        fields >> nUser >> nSystem;
        total += std::chrono::milliseconds((nUser + nSystem) * 1000 / sysconf(_SC_CLK_TCK));
    }
    return total;
}

/// A thread of the process that takes a core while it lives, as another part of the phone may.
class BusyThread
{
public:
    BusyThread()
        : m_thread([&bStop = m_bStop] {
              while (!bStop)
              {
              }
          })
    {
    }
    ~BusyThread()
    {
        m_bStop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_bStop = false;
    std::thread m_thread;
};

/// A whole message whose text is escapes, of that many bytes and some: the library scans the text so far at each of
/// them, so that its cost grows with the square of its length.
std::string MessageOfEscapes(size_t uBytes)
{
    std::string strMessage = "<message><body>";
    while (strMessage.size() < uBytes)
        strMessage += "x&lt;";
    return strMessage + "</body></message>";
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
        std::chrono::nanoseconds processorTime;   ///< of the whole process, from the flooded session's login on
        std::chrono::milliseconds sessionsTime;   ///< of the flooded session's thread, as far as seen before its end
        std::chrono::steady_clock::duration took; ///< from the login to the end
        std::chrono::seconds quiet;               ///< of the server, after the login
        /// Of the flooded session's thread, as last seen while the server was still quiet: the login and the waits.
        std::chrono::milliseconds sessionsTimeBeforeFlood;

        /// What the session's budget allowed it to spend on what the server sent, in the time that it took. A budget
        /// that is full does not grow while the server says nothing.
        std::chrono::nanoseconds Budget() const
        {
            return XMPP_MOST_READING_TIME + (took - quiet) * XMPP_READING_SHARE_PERCENT / 100;
        }
    };

    /// Plays a quiet session and then one with the flood, and waits for the phone to hang up.
    FloodOutcome FloodALaterSession(CraftedXmppServer::Part flood)
    {
        // Room for a thread that a busy machine gives half a core, which spends the budget in four minutes.
        const std::chrono::seconds floodLimit = flood.quietAtFirst + XMPP_MOST_READING_TIME * 5;
        const std::chrono::seconds quiet = flood.quietAtFirst;
        flood.limit = floodLimit;
        const CraftedXmppServer server(m_certificate, {QuietPart(), std::move(flood)});
        PlayQuietSession(server);

        const _XMPP_CONN_INFO info = InfoFor(server);
        _XMPP_CONN flooded;
        const std::chrono::nanoseconds start = ProcessorTime();
        const auto startedAt = std::chrono::steady_clock::now();
        EXPECT_EQ(xmpp_open(&flooded, &info), XMPP_RESULT_OK);
        std::chrono::milliseconds sessionsTime{};
        std::chrono::milliseconds sessionsTimeBeforeFlood{};
        const bool bHungUp = WaitUntil(
            [&] {
                sessionsTime = std::max(sessionsTime, SessionThreadTime());
                if (std::chrono::steady_clock::now() - startedAt < quiet)
                    sessionsTimeBeforeFlood = sessionsTime;
                return !xmpp_is_open(&flooded);
            },
            static_cast<int>(floodLimit.count()) * 1000);
        const auto took = std::chrono::steady_clock::now() - startedAt;
        return {bHungUp, ProcessorTime() - start, sessionsTime, took, quiet, sessionsTimeBeforeFlood};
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

/// Entities that each name the one before, which the parser would expand by calling itself for each.
std::string EntityChain(int nLinks)
{
    std::string strDoctype = "<!DOCTYPE s [<!ENTITY e0 'x'>";
    for (int nLink = 1; nLink <= nLinks; ++nLink)
        strDoctype += "<!ENTITY e" + std::to_string(nLink) + " '&e" + std::to_string(nLink - 1) + ";'>";
    return strDoctype + "]>";
}

/// Nine levels of ten of the level below: some hundred bytes that would grow to a billion.
std::string MultiplyingEntities()
{
    std::string strDoctype = "<!DOCTYPE s [<!ENTITY m0 'mmmmmmmmmm'>";
    for (int nLevel = 1; nLevel <= 9; ++nLevel)
    {
        strDoctype += "<!ENTITY m" + std::to_string(nLevel) + " '";
        for (int nCopy = 0; nCopy < 10; ++nCopy)
            strDoctype += "&m" + std::to_string(nLevel - 1) + ";";
        strDoctype += "'>";
    }
    return strDoctype + "]>";
}

/// Which the parser reads at little cost, so that what uses the entities comes in a later read.
std::string Comments(size_t uBytes)
{
    std::string strComments;
    while (strComments.size() < uBytes)
        strComments += "<!-- padding -->";
    return strComments;
}

struct DoctypeShape
{
    const char* pszName;
    std::string (*pfnDeclaration)();
    std::string (*pfnUse)();
};

const DoctypeShape kDoctypeShapes[] = {
    {"AChainOf150000Entities", [] { return EntityChain(150'000); }, [] { return std::string("<x>&e150000;</x>"); }},
    {"NineLevelsOfTen", MultiplyingEntities, [] { return std::string("<x>&m9;</x>"); }},
    {"InAnAttributeBehind15MBOfComments", MultiplyingEntities, [] { return Comments(15'000'000) + "<x a='&m9;'/>"; }},
    {"InATextBehind300KBOfComments", MultiplyingEntities, [] { return Comments(300'000) + "<x>&m9;</x>"; }},
};

const std::pair<const char*, CraftedXmppServer::Stream> kLoginStreams[] = {
    {"First", CraftedXmppServer::Stream::First},
    {"AfterTls", CraftedXmppServer::Stream::AfterTls},
    {"AfterLogin", CraftedXmppServer::Stream::AfterLogin},
};

class DoctypesInTheLogin
    : public CraftedXmppSessions,
      public WithParamInterface<std::tuple<DoctypeShape, std::pair<const char*, CraftedXmppServer::Stream>>>
{
};

TEST_P(DoctypesInTheLogin, EndTheLoginAtOnce)
{
    const auto& [shape, stream] = GetParam();
    const CraftedXmppServer server(
        m_certificate,
        {QuietPart(), {.limit = 60s, .doctype = {stream.second, shape.pfnDeclaration(), shape.pfnUse()}}});
    // What a whole login and its handshakes cost here, which is most of it when emulated on a busy machine.
    std::chrono::nanoseconds startTime = ProcessorTime();
    PlayQuietSession(server);
    const std::chrono::nanoseconds loginTime = ProcessorTime() - startTime;

    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    startTime = ProcessorTime();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_NOT_CONNECTED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLoginLimit / 2);
    EXPECT_LT(ProcessorTime() - startTime, loginTime + 1s);
    EXPECT_EQ(Log().Count(kDoctypeLine), 1U);
}

class DoctypesInTheLoginStreams : public CraftedXmppSessions,
                                  public WithParamInterface<std::pair<const char*, CraftedXmppServer::Stream>>
{
};

TEST_P(DoctypesInTheLoginStreams, AreAnsweredWithARestrictedXmlStreamErrorFirst)
{
    // A DOCTYPE small enough for the server to send whole and then read what the client says.
    const CraftedXmppServer server(
        m_certificate, {{.limit = 60s, .doctype = {GetParam().second, MultiplyingEntities(), "<x>&m9;</x>"}}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    EXPECT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_NOT_CONNECTED);
    ASSERT_TRUE(WaitUntil([&] { return server.LastClientText().find("</stream:stream>") != std::string::npos; }))
        << server.LastClientText();
    const std::string strSent = server.LastClientText();
    const size_t uError = strSent.find("<stream:error>");
    ASSERT_NE(uError, std::string::npos) << strSent;
    EXPECT_EQ(strSent.find("<restricted-xml xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"),
              uError + std::strlen("<stream:error>"))
        << strSent;
}

INSTANTIATE_TEST_SUITE_P(, DoctypesInTheLoginStreams, ValuesIn(kLoginStreams),
                         [](const auto& stream) { return std::string(stream.param.first) + "Stream"; });

INSTANTIATE_TEST_SUITE_P(, DoctypesInTheLogin, Combine(ValuesIn(kDoctypeShapes), ValuesIn(kLoginStreams)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).pszName) + "In" +
                                    std::get<1>(param.param).first + "Stream";
                         });

/// A message whose start tag has that many attributes, each of another name.
std::string MessageOfAttributes(size_t uCount)
{
    std::string strMessage = "<message";
    for (size_t uAttribute = 0; uAttribute < uCount; ++uAttribute)
        strMessage += " a" + std::to_string(uAttribute) + "=''";
    return strMessage + "/>";
}

/// What a server may send after the login that ends the session at once, and the line that says why.
struct RefusedAfterLogin
{
    const char* pszName;
    std::string (*pfnStart)();
    const char* pszLine;
};

const RefusedAfterLogin kRefusedAfterLogin[] = {
    // No stream starts after the login, so that a DOCTYPE there is no longer a DOCTYPE but malformed XML.
    {"ADoctype", [] { return std::string("<!DOCTYPE s [<!ENTITY a 'b'>]><message><body>&a;</body></message>"); },
     kMalformedLine},
    {"TagsThatDoNotMatch", [] { return std::string("<message><body>hi</message>"); }, kMalformedLine},
    {"OneAttributePastTheBound", [] { return MessageOfAttributes(XMPP_MOST_ATTRIBUTES + 1); }, kAttributesLine},
    // Which costs the library's table of attributes some 0.6 s of a desktop's core, all of it in one hand-on.
    {"20000Attributes", [] { return MessageOfAttributes(20'000); }, kAttributesLine},
};

class RefusedAfterTheLogin : public CraftedXmppSessions, public WithParamInterface<RefusedAfterLogin>
{
};

TEST_P(RefusedAfterTheLogin, EndsTheSessionAtOnceWithALine)
{
    // Emulated, the parser takes a second or two to read the largest of these.
    constexpr auto kPrompt = 5s;
    const CraftedXmppServer server(m_certificate, {{.strStart = GetParam().pfnStart()}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    EXPECT_TRUE(
        WaitUntil([&] { return !xmpp_is_open(&conn); }, static_cast<int>(std::chrono::milliseconds(kPrompt).count())));
    EXPECT_EQ(Log().Count(GetParam().pszLine), 1U);
    EXPECT_EQ(Log().Count("hanging up"), 1U);
}

INSTANTIATE_TEST_SUITE_P(, RefusedAfterTheLogin, ValuesIn(kRefusedAfterLogin),
                         [](const auto& refused) { return std::string("AfterTheLogin") + refused.param.pszName; });

TEST_F(CraftedXmppSessions, AnEndlessTextOfEscapesEndsALaterSessionAtTheBoundOfProcessorTime)
{
    // The parser hands the library a text in pieces, one for each escape and one for what lies between two, and the
    // library adds each piece to what it has of the text after scanning that from its start. Each piece costs more
    // than the last, and the bound of processor time ends the session long before the bounds of bytes: the budget, or
    // where a core is slow, the limit of one read.
    std::string strEscapes;
    while (strEscapes.size() < 64 * 1024)
        strEscapes += "x&lt;";
    const FloodOutcome flood = FloodALaterSession(
        {.strStart = SmallStanza() + "<message><body>", .strPiece = strEscapes, .uPieceBytes = SIZE_MAX});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine) + Log().Count(kRoundTimeLine), 1U);
    EXPECT_EQ(Log().Count(kReadLine) + Log().Count(kHeldLine), 0U);
    EXPECT_LT(flood.sessionsTime, flood.Budget() * 5 / 4);
    EXPECT_LT(flood.processorTime, flood.Budget() * 3 / 2) << "the session's thread spent the bound, the others little";
}

TEST_F(CraftedXmppSessions, LinesAfterALongTextEndALaterSessionInsideTheFirstDearRead)
{
    // The parser hands the library each line's end on its own, and the library grows its text by each: a read of 4 KiB
    // of empty lines after a text of 12 MiB costs a desktop's core some 1.3 s, and an emulated one far more.
    const FloodOutcome flood =
        FloodALaterSession({.strStart = SmallStanza() + "<message><body>" + std::string(12 << 20, 't'),
                            .strPiece = std::string(64 * 1024, '\n'),
                            .uPieceBytes = SIZE_MAX});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kRoundTimeLine), 1U);
    EXPECT_EQ(Log().Count(kReadingTimeLine), 0U);
}

TEST_F(CraftedXmppSessions, AnEndlessAttributeInSmallRecordsEndsALaterSessionWithinTheBoundOfProcessorTime)
{
    // The parser reads an unfinished token again from its start at every read, whatever its build, and a read takes
    // one record: these records cost more and more, until the bound of processor time ends the session, or the bound
    // of bytes read where the kernel counts them (not under qemu-user).
    const FloodOutcome flood = FloodALaterSession({.strStart = SmallStanza() + "<message a='",
                                                   .strPiece = std::string(64 * 1024, 'a'),
                                                   .uPieceBytes = SIZE_MAX,
                                                   .uRecordBytes = 64});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine) + Log().Count(kReadLine), 1U);
    EXPECT_EQ(Log().Count(kHeldLine), 0U);
    EXPECT_LT(flood.sessionsTime, flood.Budget() * 5 / 4);
    EXPECT_LT(PeakMemoryKiB(), 256U * 1024 + kGivenBackButKeptKiB);
}

TEST_F(CraftedXmppSessions, AttributesClosedInTimeEndASessionOnceTheyHaveCostItsShareOfTheProcessor)
{
    // Each attribute in 64-byte records costs some seconds, as the parser reads the unfinished token again at every
    // read, and each ends in time; the session reads all the time.
    const FloodOutcome flood = FloodALaterSession({.strStart = SmallStanza(),
                                                   .strPiece = "<message a='" + std::string(1 << 20, 'a') + "'/>",
                                                   .uPieceBytes = SIZE_MAX,
                                                   .uRecordBytes = 64});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine), 1U);
    EXPECT_EQ(Log().Count(kReadLine) + Log().Count(kHeldLine), 0U);
    EXPECT_LT(flood.sessionsTime, flood.Budget() * 5 / 4);
}

TEST_F(CraftedXmppSessions, ASessionThatHasLongHeardNothingHasNoMoreThanItsFullBudgetForAFlood)
{
    // Quiet for three minutes, which would refill a budget without a ceiling by a further 45 s. What the flood costs
    // the thread is counted from the end of the quiet: the login and the waits are not the flood's.
    constexpr auto kQuiet = 180s;
    const FloodOutcome flood = FloodALaterSession({.quietAtFirst = kQuiet,
                                                   .strStart = SmallStanza(),
                                                   .strPiece = "<message a='" + std::string(1 << 20, 'a') + "'/>",
                                                   .uPieceBytes = SIZE_MAX,
                                                   .uRecordBytes = 64});
    EXPECT_TRUE(flood.bHungUp);
    EXPECT_EQ(Log().Count(kReadingTimeLine), 1U);
    EXPECT_LT(flood.sessionsTime - flood.sessionsTimeBeforeFlood,
              flood.Budget() + kQuiet * XMPP_READING_SHARE_PERCENT / 100 / 2);
}

TEST_F(CraftedXmppSessions, BurstsOfWholeStanzasEndASessionOnceTheyHaveCostItsBudgetAndWhatItsQuietGaveBack)
{
    // Records of a few small whole stanzas as fast as the phone reads, so that every reading round ends stanzas: a
    // first burst that costs the session's thread 45 s, a quiet of two minutes, which gives back 30 s of the budget,
    // and then records without end. The thread spends some tenth of its time outside the reading rounds, so that
    // without the quiet the budget lasts it some 95 s in all, and with it some 140 s: a second burst of 70 s is
    // within the budget, and past that the session is hung up.
    constexpr auto kFirstBurst = 45s;
    constexpr auto kSecondBurst = 70s;
    constexpr auto kQuiet = 120s;
    // Room for a thread that a busy machine gives half a core, which takes some ten minutes.
    constexpr auto kRoom = kQuiet + XMPP_MOST_READING_TIME * 8;
    std::string strStanzas;
    for (int nStanza = 0; nStanza < 6; ++nStanza)
        strStanzas += SmallStanza();
    // The server outlasts every wait of the test, so that only the session's bounds can end the connection.
    CraftedXmppServer server(m_certificate,
                             {{.strPiece = strStanzas, .uPieceBytes = SIZE_MAX, .limit = kQuiet + 3 * kRoom}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    const auto startedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    const auto burstUntil = [&](std::chrono::seconds threadTime) {
        return WaitUntil([&] { return SessionThreadTime() >= threadTime || !xmpp_is_open(&conn); },
                         static_cast<int>(std::chrono::milliseconds(kRoom).count()));
    };

    ASSERT_TRUE(burstUntil(kFirstBurst));
    server.HoldPieces(true);
    ASSERT_TRUE(xmpp_is_open(&conn)) << "hung up in the first burst";
    const Deadline quiet(static_cast<int>(std::chrono::milliseconds(kQuiet).count()));
    ASSERT_TRUE(WaitUntil([&] { return quiet.HasPassed(); }, 2 * static_cast<int>(quiet.RemainingMs())));
    server.HoldPieces(false);
    ASSERT_TRUE(burstUntil(kFirstBurst + kSecondBurst));
    EXPECT_TRUE(xmpp_is_open(&conn)) << "hung up in the second burst, after the quiet";

    std::chrono::milliseconds sessionsTime{};
    EXPECT_TRUE(WaitUntil(
        [&] {
            sessionsTime = std::max(sessionsTime, SessionThreadTime());
            return !xmpp_is_open(&conn);
        },
        static_cast<int>(std::chrono::milliseconds(kRoom).count())));
    const auto took = std::chrono::steady_clock::now() - startedAt;
    // Below a quarter of a core the refill outpaces what the bursts cost, and no hang-up is due at all.
    const std::string strShare = "the session's thread had " +
                                 std::to_string(100 * sessionsTime.count() /
                                                std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                                 "% of a core";
    EXPECT_EQ(Log().Count(kReadingTimeLine), 1U) << strShare;
    EXPECT_LT(sessionsTime, (XMPP_MOST_READING_TIME + took * XMPP_READING_SHARE_PERCENT / 100) * 5 / 4) << strShare;
}

/// Stanzas of a few hundred bytes, each of which brings the parser a name that it has not seen before.
struct NewNames
{
    const char* pszName;
    std::string (*pfnStanza)(const std::string& strName);
};

const NewNames kNewNames[] = {
    {"AttributeNames", [](const std::string& strName) { return "<message " + strName + "='x'/>"; }},
    {"ElementNames", [](const std::string& strName) { return "<message><" + strName + "/></message>"; }},
    {"NamespacePrefixes", [](const std::string& strName) { return "<message xmlns:" + strName + "='urn:x'/>"; }},
};

class WholeStanzasOfNewNames : public CraftedXmppSessions, public WithParamInterface<NewNames>
{
};

TEST_P(WholeStanzasOfNewNames, EndALaterSessionAtTheBoundOfWhatTheLibraryHolds)
{
    // The parser keeps each name for as long as it lives, which is the whole session: far more of them than the bound
    // takes, as fast as the phone reads.
    std::string strStanzas;
    for (size_t uName = 0; strStanzas.size() < 3 * XMPP_MOST_HELD_BYTES / 2; ++uName)
        strStanzas += GetParam().pfnStanza(std::string(200, 'n') + std::to_string(uName));
    const CraftedXmppServer server(m_certificate, {QuietPart(), {.strStart = std::move(strStanzas), .limit = 150s}});
    PlayQuietSession(server);
    const size_t uPeakBeforeKiB = PeakMemoryKiB();

    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN flooded;
    ASSERT_EQ(xmpp_open(&flooded, &info), XMPP_RESULT_OK);
    EXPECT_TRUE(WaitUntil([&] { return !xmpp_is_open(&flooded) || server.Answered() == 2; }, 150'000));
    EXPECT_FALSE(xmpp_is_open(&flooded));
    EXPECT_EQ(Log().Count(kHeldLine), 1U);
    // Beyond what the stanzas themselves take in the test.
    EXPECT_LT(PeakMemoryKiB(), uPeakBeforeKiB + 3 * XMPP_MOST_HELD_BYTES / 1024 + kGivenBackButKeptKiB);
}

INSTANTIATE_TEST_SUITE_P(, WholeStanzasOfNewNames, ValuesIn(kNewNames),
                         [](const auto& names) { return names.param.pszName; });

/// Ordinary traffic that costs a session more than the bound of processor time in all, beside a thread of the phone
/// that is busy all the while.
TEST_F(CraftedXmppSessions, ALongSessionKeepsItsShareOfTheProcessorBesideABusyThread)
{
    // The messages are sized to cost some ten seconds each, as a phone's roster may, on whatever runs the test: the
    // cost of a message grows with the square of its length. They go on until they have cost more than a minute in all.
    // Where a core is slow, as under emulation, they are shorter and cost less each: the dearest of the library's reads
    // of 4 KiB, the last of a message, must stay well within the limit of one read, as an ordinary one does.
    constexpr size_t kProbeBytes = 64 * 1024;
    constexpr double kLibraryReadBytes = 4 * 1024;
    constexpr auto kMessageTime = 10s;
    constexpr auto kTimeInAll = 65s;
    std::chrono::milliseconds probeTime{};
    {
        const CraftedXmppServer probe(m_certificate, {{.strStart = MessageOfEscapes(kProbeBytes)}});
        const _XMPP_CONN_INFO info = InfoFor(probe);
        _XMPP_CONN conn;
        ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
        ASSERT_TRUE(WaitUntil([&] { return probe.Answered() == 1; }, 60'000));
        probeTime = std::max(SessionThreadTime(), 10ms);
    }
    const double dScale = std::sqrt(std::chrono::duration<double>(kMessageTime) / probeTime);
    // A read at the end of a message of N bytes costs some 2 * probe time * N * 4 KiB / probe bytes squared.
    const double dProbeBytes = kProbeBytes;
    const double dCheapReads = std::chrono::duration<double>(XMPP_MOST_ROUND_TIME / 4).count() * dProbeBytes *
                               dProbeBytes / (2 * std::chrono::duration<double>(probeTime).count() * kLibraryReadBytes);
    const size_t uMessageBytes =
        std::clamp<size_t>(static_cast<size_t>(std::min(kProbeBytes * dScale, dCheapReads)), kProbeBytes / 4, 4 << 20);

    const BusyThread busy;
    constexpr auto kRoom = 300s;
    const CraftedXmppServer server(
        m_certificate, {{.strPiece = MessageOfEscapes(uMessageBytes), .uPieceBytes = SIZE_MAX, .limit = kRoom}});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    EXPECT_TRUE(WaitUntil([&] { return SessionThreadTime() > kTimeInAll || !xmpp_is_open(&conn); },
                          static_cast<int>(std::chrono::milliseconds(kRoom).count())));
    EXPECT_TRUE(xmpp_is_open(&conn)) << "messages of " << uMessageBytes << " bytes";
    EXPECT_EQ(Log().Count("hanging up"), 0U);
}

TEST_F(CraftedXmppSessions, BytesWithoutAWholeStanzaEndALaterSessionAtTheBoundOfBytesRead)
{
    if (!KernelCountsBytesReceived())
        GTEST_SKIP() << "TCP_INFO gives this process no count of the bytes that a socket has received (qemu-user "
                        "passes on only the first 4 bytes of the kernel's record; before Linux 4.1 there is no such "
                        "count), which the bound needs in every session but the first";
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

/// A whole presence nested that deep, each level in no namespace, which the library holds at least cost.
std::string DeepPresence(size_t uDepth)
{
    std::string strPresence = "<presence from='ann@x.test/desk'><a xmlns=''>";
    strPresence.reserve(uDepth * 7 + 64);
    for (size_t uLevel = 1; uLevel < uDepth; ++uLevel)
        strPresence += "<a>";
    for (size_t uLevel = 0; uLevel < uDepth; ++uLevel)
        strPresence += "</a>";
    return strPresence + "</presence>";
}

std::atomic<unsigned> g_uPresencesPushed = 0;
std::atomic<size_t> g_uPresenceBytesPushed = 0;

int CountPresence(const char*, unsigned uLength)
{
    ++g_uPresencesPushed;
    g_uPresenceBytesPushed = uLength;
    return 0;
}

/// What a level of DeepPresence() costs the library and its parser, measured: the bound falls at some 86,000 levels on
/// x86-64 and 125,000 on 32-bit ARM.
constexpr size_t kBytesALevel = sizeof(void*) == 4 ? 134 : 194;
/// Half the bound of what the library holds, and deep enough that rendering it takes MiBs of stack.
constexpr size_t kDeepWithinTheBound = XMPP_MOST_HELD_BYTES / 2 / kBytesALevel;

/// Run by the next test in a process of its own, whose stack limit is 1 MiB: presences nested from well within the
/// bound of what the library holds to beyond it, past where the bound falls on either processor. Each is either read
/// whole and pushed, or ends the session at the bound.
TEST_F(CraftedXmppSessions, DISABLED_DeepPresencesUnderTheStackLimitOfTheProcess)
{
    const struct
    {
        size_t uDepth;
        std::optional<bool> bWithinTheBound;
    } cases[] = {{kDeepWithinTheBound, true}, {70'000, true}, {90'000, {}}, {110'000, {}}, {400'000, false}};
    for (const auto& [uDepth, bWithinTheBound] : cases)
    {
        Log().Clear();
        g_uPresencesPushed = 0;
        g_uPresenceBytesPushed = 0;
        const CraftedXmppServer server(m_certificate, {{.strStart = DeepPresence(uDepth), .limit = 60s}});
        _XMPP_CONN_INFO info = InfoFor(server);
        info.pfnPushPresence = CountPresence;
        _XMPP_CONN conn;
        ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
        EXPECT_TRUE(WaitUntil([&] { return server.Answered() == 1 || !xmpp_is_open(&conn); }, 60'000));
        const bool bRead = xmpp_is_open(&conn);
        EXPECT_EQ(bRead, bWithinTheBound.value_or(bRead)) << uDepth;
        EXPECT_EQ(g_uPresencesPushed, bRead ? 1U : 0U) << uDepth;
        // Rendered whole: some seven bytes a level.
        EXPECT_GE(g_uPresenceBytesPushed, bRead ? uDepth * 7 : 0) << uDepth;
        EXPECT_EQ(Log().Count(kHeldLine), bRead ? 0U : 1U) << uDepth;
    }
}

/// Runs one of this program's tests that are otherwise left out, in a process of its own that the command starts.
void ExpectPassingInAProcessOfItsOwn(std::vector<std::string> command, const std::string& strTest, int nDeadlineMs)
{
    if (const char* pszEmulator = std::getenv("PHONE_EMULATOR"))
        command.emplace_back(pszEmulator);
    command.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    command.emplace_back("--gtest_also_run_disabled_tests");
    command.push_back("--gtest_filter=" + strTest);
    ChildProcess child(command);
    EXPECT_EQ(child.Wait(nDeadlineMs), 0) << child.Output();
    EXPECT_THAT(child.Output(), HasSubstr("[  PASSED  ] 1 test"));
}

TEST(XmppStack, ADeepWholeStanzaFitsTheSessionsStackUnderAStackLimitOf1MiB)
{
    // A thread's stack is as large as the process's limit unless its maker says otherwise.
    ExpectPassingInAProcessOfItsOwn({"/bin/sh", "-c", "ulimit -s 1024 && exec \"$@\"", "sh"},
                                    "CraftedXmppSessions.DISABLED_DeepPresencesUnderTheStackLimitOfTheProcess",
                                    170'000);
}

/// Lengths of a presence's attribute whose start tag the library reads in two and in three pieces of 4 KiB, and which a
/// parser that put off reading an unfinished token again, until what it holds of it had doubled, would not hand on.
class LongStartTags : public CraftedXmppSessions, public WithParamInterface<size_t>
{
};

TEST_P(LongStartTags, AreHandedOnAsSoonAsTheStanzaHasBeenRead)
{
    const std::string strStatus(GetParam(), 's');
    // The server sends the presence and its ping, and then waits for the answer.
    const CraftedXmppServer server(m_certificate,
                                   {{.strStart = "<presence from='ann@x.test/desk' status='" + strStatus + "'/>"}});
    g_uPresencesPushed = 0;
    g_uPresenceBytesPushed = 0;
    _XMPP_CONN_INFO info = InfoFor(server);
    info.pfnPushPresence = CountPresence;
    _XMPP_CONN conn;
    ASSERT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_OK);
    // Read at once, even emulated; a stanza that the parser put off would wait for as long as the server is quiet.
    EXPECT_TRUE(WaitUntil([&] { return server.Answered() == 1; }, 5'000));
    EXPECT_EQ(g_uPresencesPushed, 1U);
    EXPECT_GT(g_uPresenceBytesPushed, strStatus.size());
}

INSTANTIATE_TEST_SUITE_P(, LongStartTags, Values(5'000, 12'000),
                         [](const auto& length) { return "AnAttributeOf" + std::to_string(length.param) + "Bytes"; });

/// Run by the next test in a process whose loader finds the parser's own library before the client's.
TEST_F(CraftedXmppSessions, DISABLED_ALoginWithTheParsersOwnFunctions)
{
    const CraftedXmppServer server(m_certificate, {QuietPart()});
    const _XMPP_CONN_INFO info = InfoFor(server);
    _XMPP_CONN conn;
    EXPECT_EQ(xmpp_open(&conn, &info), XMPP_RESULT_NOT_CONNECTED);
    EXPECT_EQ(Log().Count(kUnwatchedParserLine), 1U);
}

TEST(XmppLoader, AParserThatWouldReadADoctypeIsNotUsedForALogin)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's library must come first in the process, before the one loaded ahead here";
#endif
    ExpectPassingInAProcessOfItsOwn({"/usr/bin/env", "LD_PRELOAD=libexpat.so.1"},
                                    "CraftedXmppSessions.DISABLED_ALoginWithTheParsersOwnFunctions", 60'000);
}

/// When every descriptor but one is taken, the library's socket takes the last, and no copy of it can be made.
TEST_F(CraftedXmppSessions, ALoginWithoutACopyOfItsSocketGivesUpAtOnce)
{
    // A session first, so that the library has opened what it keeps open.
    const CraftedXmppServer server(m_certificate, {QuietPart(), QuietPart()});
    PlayQuietSession(server);
    const _XMPP_CONN_INFO info = InfoFor(server);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    std::vector<chDescriptor> vecFillers;
    for (;;)
    {
        chDescriptor filler(open("/dev/null", O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(filler);
        const int nNumber = filler.Get();
        vecFillers.push_back(std::move(filler));
        if (fcntl(nNumber + 1, F_GETFD) < 0)
            break;
    }
    // The trust bundle, written first, takes the free one for a while and gives it back.
    const rlimit lowered{static_cast<rlim_t>(vecFillers.back().Get() + 2), original.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    _XMPP_CONN conn;
    const auto start = std::chrono::steady_clock::now();
    const XmppResult eResult = xmpp_open(&conn, &info);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);

    EXPECT_EQ(eResult, XMPP_RESULT_NOT_CONNECTED);
    EXPECT_LT(took, 2s);
    EXPECT_EQ(Log().Count(kUncopiedSocketLine), 1U);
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

CraftedXmppServer::Part MessageOfTheMostAttributes()
{
    return {.strStart = MessageOfAttributes(XMPP_MOST_ATTRIBUTES)};
}

CraftedXmppServer::Part RosterPushAt50KBASecond()
{
    CraftedXmppServer::Part part = RosterPushOf20000Items();
    part.uBytesPerSecond = 50'000;
    return part;
}

CraftedXmppServer::Part MessageAt200KBASecond()
{
    CraftedXmppServer::Part part = WholeMessageOf12MiB();
    part.uBytesPerSecond = 200'000;
    return part;
}

CraftedXmppServer::Part TwoThousandPresencesASecondForTwoMinutes()
{
    const std::string strPresence =
        "<presence from='contact42@x.test/desk'><show>away</show><status>In a meeting</status><priority>5</priority>"
        "</presence>";
    return {.strPiece = strPresence,
            .uPieceBytes = strPresence.size() * 2'000 * 120,
            .uBytesPerSecond = strPresence.size() * 2'000};
}

const OrdinaryTraffic kOrdinaryTraffic[] = {
    {"ARosterPushOf20000Items", RosterPushOf20000Items},
    {"AWholeMessageOf12MiB", WholeMessageOf12MiB},
    {"SmallStanzasOfTwiceTheBoundInAll", SmallStanzasOfTwiceTheBoundInAll},
    {"AMessageOfTheMostAttributes", MessageOfTheMostAttributes},
    {"ARosterPushAt50KBASecond", RosterPushAt50KBASecond},
    {"AMessageAt200KBASecond", MessageAt200KBASecond},
    {"TwoThousandPresencesASecondForTwoMinutes", TwoThousandPresencesASecondForTwoMinutes},
};

class OrdinaryXmppTraffic : public CraftedXmppSessions, public WithParamInterface<OrdinaryTraffic>
{
};

TEST_P(OrdinaryXmppTraffic, KeepsTheSessionOpen)
{
    // Emulated, the largest of these take a good part of the bound of processor time, and on a busy machine more than
    // a minute to read: the server waits as long as the test does.
    constexpr auto kRoom = 300s;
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
