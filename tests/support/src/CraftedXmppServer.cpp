#include <testsupport/CraftedXmppServer.h>

#include <testsupport/Deadline.h>
#include <testsupport/LoopbackPort.h>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <openssl/ssl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

namespace
{

constexpr int kWaitSliceMs = 50;
constexpr char kXmlDeclaration[] = "<?xml version='1.0'?>";
constexpr char kStreamHeader[] = "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
                                 "id='crafted' from='x.test' version='1.0'>";
constexpr char kStartTlsOffer[] = "<starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'><required/></starttls>";
constexpr char kPlainOffer[] =
    "<mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><mechanism>PLAIN</mechanism></mechanisms>";
constexpr char kBindOffer[] = "<bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>";
constexpr char kPing[] = "<iq type='get' id='last' from='x.test'><ping xmlns='urn:xmpp:ping'/></iq>";
/// A handshake record of the greatest length, which holds the client to read on.
constexpr std::string_view kTlsRecordHead("\x16\x03\x03\x40\x00", 5);
constexpr int kTrickleIntervalMs = 1000;
constexpr size_t kMostTlsRecordBytes = 16 * 1024;

using SslContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using Ssl = std::unique_ptr<SSL, decltype(&SSL_free)>;

/// Spaces between stanzas, which the client skips, and a ping at the end.
std::string RecordFillingPing(const std::string& strId)
{
    const std::string strPing = "<iq type='get' id='" + strId + "' from='x.test'><ping xmlns='urn:xmpp:ping'/></iq>";
    return std::string(kMostTlsRecordBytes - strPing.size(), ' ') + strPing;
}

/// With the part's DOCTYPE where it comes in this stream, or after a head of the part's own in place of the
/// server's.
std::string StreamWith(const std::string& strFeatures, const CraftedXmppServer::Doctype& doctype,
                       CraftedXmppServer::Stream eStream, const std::string& strOwnHead = "")
{
    const bool bDoctype = !doctype.strDeclaration.empty() && doctype.eStream == eStream;
    const std::string strHead = !strOwnHead.empty() ? strOwnHead
                                                    : kXmlDeclaration + (bDoctype ? doctype.strDeclaration : "") +
                                                          kStreamHeader + (bDoctype ? doctype.strUse : "");
    return strHead + "<stream:features>" + strFeatures + "</stream:features>";
}

/// Every QUERY_ID of the text replaced by the id.
std::string WithQueryId(std::string strText, const std::string& strId)
{
    constexpr std::string_view mark(CraftedXmppServer::QUERY_ID);
    for (size_t uAt = strText.find(mark); uAt != std::string::npos; uAt = strText.find(mark, uAt + strId.size()))
        strText.replace(uAt, mark.size(), strId);
    return strText;
}

/// What lies between `begin` and `end` in the text; empty when they are not there.
std::string Between(const std::string& strText, std::string_view begin, std::string_view end)
{
    const size_t uStart = strText.find(begin);
    if (uStart == std::string::npos)
        return {};
    const size_t uEnd = strText.find(end, uStart + begin.size());
    return uEnd == std::string::npos ? "" : strText.substr(uStart + begin.size(), uEnd - uStart - begin.size());
}

/// An attribute in either of XML's quotes.
std::string AttributeOf(const std::string& strElement, const std::string& strName)
{
    const std::string strDouble = Between(strElement, " " + strName + "=\"", "\"");
    return strDouble.empty() ? Between(strElement, " " + strName + "='", "'") : strDouble;
}

/// One client's connection, plain at first and then in TLS, with a deadline that every wait keeps.
class Link
{
public:
    Link(chDescriptor socket, const std::atomic<bool>& bStopping, std::chrono::seconds limit)
        : m_socket(std::move(socket)), m_bStopping(bStopping),
          m_deadline(static_cast<int>(std::chrono::milliseconds(limit).count()))
    {
    }

    bool IsOver() const { return m_bStopping || m_deadline.HasPassed(); }
    /// All that has been read from the client.
    const std::string& Transcript() const { return m_strTranscript; }

    bool Send(std::string_view bytes)
    {
        if (bytes.empty())
            return true;
        if (!m_pSsl)
            return send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
        // Without a partial write, a write that is tried again takes the same bytes.
        while (!IsOver())
        {
            const int nWritten = SSL_write(m_pSsl.get(), bytes.data(), static_cast<int>(bytes.size()));
            if (nWritten > 0)
                return true;
            if (!WaitAfter(nWritten))
                return false;
        }
        return false;
    }

    /// Reads until `end` comes after `begin`, and gives what came up to there. A wait that is not 0 is the most that
    /// this may take, within the part's limit.
    std::optional<std::string> ReadThrough(std::string_view begin, std::string_view end,
                                           std::chrono::milliseconds wait = {})
    {
        const Deadline waited(wait > std::chrono::milliseconds::zero() ? static_cast<int>(wait.count()) : INT_MAX);
        for (;;)
        {
            const size_t uBegin = m_strReceived.find(begin);
            const size_t uEnd = uBegin == std::string::npos ? uBegin : m_strReceived.find(end, uBegin + begin.size());
            if (uEnd != std::string::npos)
            {
                std::string strTaken = m_strReceived.substr(0, uEnd + end.size());
                m_strReceived.erase(0, strTaken.size());
                return strTaken;
            }
            if (!ReadMore(waited))
                return std::nullopt;
        }
    }

    /// In writes of at most that many bytes, each of which is a TLS record of its own.
    bool SendInRecords(std::string_view bytes, size_t uRecordBytes)
    {
        for (; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), uRecordBytes)))
        {
            if (!Send(bytes.substr(0, uRecordBytes)))
                return false;
        }
        return true;
    }

    /// Ends the server's side after what it has sent, with TLS's own goodbye first once TLS has started.
    void EndSending()
    {
        while (m_pSsl && !IsOver())
        {
            const int nDone = SSL_shutdown(m_pSsl.get());
            if (nDone >= 0 || !WaitAfter(nDone))
                break;
        }
        shutdown(m_socket.Get(), SHUT_WR);
    }

    /// Answers every query until the client goes or the part is over.
    void AnswerQueries()
    {
        while (const std::optional<std::string> query = ReadThrough("<iq", "</iq>"))
        {
            if (AttributeOf(*query, "type") == "get" &&
                !Send("<iq type='result' id='" + AttributeOf(*query, "id") + "'/>"))
                return;
        }
    }

    /// Reads and drops until the client goes or the part is over.
    void Drain()
    {
        while (ReadMore())
            m_strReceived.clear();
    }

    /// A byte at every interval, while it reads and drops what the client sends, until the client goes or the part is
    /// over.
    void Trickle(char chByte)
    {
        while (!IsOver())
        {
            const int nReady =
                chFD_SET(m_socket.Get()).readSelect(std::min(kTrickleIntervalMs, m_deadline.RemainingMs()));
            char chunk[4096];
            if (nReady > 0 ? recv(m_socket.Get(), chunk, sizeof(chunk), 0) <= 0 : !Send(std::string_view(&chByte, 1)))
                return;
        }
    }

    /// Reads and drops what the client sends, and holds on after the client has ended its side, until the part is
    /// over.
    void DrainPastHalfClose()
    {
        for (bool bEnded = false; !IsOver();)
        {
            char chunk[4096];
            const int nWaitMs = std::min(kWaitSliceMs, m_deadline.RemainingMs());
            if (bEnded)
                poll(nullptr, 0, nWaitMs);
            else if (chFD_SET(m_socket.Get()).readSelect(nWaitMs) > 0)
                bEnded = recv(m_socket.Get(), chunk, sizeof(chunk), 0) <= 0;
        }
    }

    bool StartTls(SSL_CTX* pContext)
    {
        // From here on the socket does not block, so that every wait keeps the deadline.
        fcntl(m_socket.Get(), F_SETFL, fcntl(m_socket.Get(), F_GETFL) | O_NONBLOCK);
        m_pSsl.reset(SSL_new(pContext));
        SSL_set_fd(m_pSsl.get(), m_socket.Get());
        while (!IsOver())
        {
            const int nDone = SSL_accept(m_pSsl.get());
            if (nDone == 1)
                return true;
            if (!WaitAfter(nDone))
                return false;
        }
        return false;
    }

private:
    /// After a TLS call that did not finish: waits a while for what it needs, and says whether to try again.
    bool WaitAfter(int nResult) const
    {
        switch (SSL_get_error(m_pSsl.get(), nResult))
        {
        case SSL_ERROR_WANT_READ:
            chFD_SET(m_socket.Get()).readSelect(kWaitSliceMs);
            return true;
        case SSL_ERROR_WANT_WRITE:
            chFD_SET(m_socket.Get()).writeSelect(kWaitSliceMs);
            return true;
        default:
            return false;
        }
    }

    void Keep(std::string_view bytes)
    {
        m_strReceived += bytes;
        m_strTranscript += bytes;
    }

    bool ReadMore(const Deadline& waited = Deadline(INT_MAX))
    {
        while (!IsOver() && !waited.HasPassed())
        {
            if ((!m_pSsl || SSL_pending(m_pSsl.get()) == 0) &&
                chFD_SET(m_socket.Get()).readSelect(std::min(kWaitSliceMs, m_deadline.RemainingMs())) <= 0)
                continue;
            char chunk[4096];
            const int nRead = m_pSsl ? SSL_read(m_pSsl.get(), chunk, sizeof(chunk))
                                     : static_cast<int>(recv(m_socket.Get(), chunk, sizeof(chunk), 0));
            if (nRead > 0)
            {
                Keep(std::string_view(chunk, static_cast<size_t>(nRead)));
                return true;
            }
            if (!m_pSsl || !WaitAfter(nRead))
                return false;
        }
        return false;
    }

    chDescriptor m_socket;
    const std::atomic<bool>& m_bStopping;
    const Deadline m_deadline;
    Ssl m_pSsl{nullptr, SSL_free};
    std::string m_strReceived;
    std::string m_strTranscript;
};

/// Holds the sending back to so many bytes a second, counted from the first byte, in slices of a tenth of a second.
class Pace
{
public:
    explicit Pace(size_t uBytesPerSecond) : m_uBytesPerSecond(uBytesPerSecond) {}

    bool Send(Link& link, std::string_view bytes, size_t uRecordBytes)
    {
        if (m_uBytesPerSecond == 0)
            return link.SendInRecords(bytes, uRecordBytes);
        const size_t uSliceBytes = std::max<size_t>(m_uBytesPerSecond / kSlicesPerSecond, 1);
        for (; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), uSliceBytes)))
        {
            std::this_thread::sleep_until(m_start + std::chrono::microseconds(m_uSent * 1'000'000 / m_uBytesPerSecond));
            if (link.IsOver() || !link.SendInRecords(bytes.substr(0, uSliceBytes), uRecordBytes))
                return false;
            m_uSent += std::min(bytes.size(), uSliceBytes);
        }
        return true;
    }

private:
    static constexpr size_t kSlicesPerSecond = 10;

    const uint64_t m_uBytesPerSecond;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    uint64_t m_uSent = 0;
};

} // namespace

class CraftedXmppServer::Impl
{
public:
    Impl(const TestCertificate& certificate, std::vector<Part> vecParts) : m_vecParts(std::move(vecParts))
    {
        const std::string strPemFile = certificate.WriteServerFile();
        EXPECT_EQ(SSL_CTX_use_certificate_chain_file(m_pContext.get(), strPemFile.c_str()), 1);
        EXPECT_EQ(SSL_CTX_use_PrivateKey_file(m_pContext.get(), strPemFile.c_str(), SSL_FILETYPE_PEM), 1);

        m_thread = std::thread([this] { Run(); });
    }

    ~Impl()
    {
        m_bStopping = true;
        m_thread.join();
    }

    int Port() const { return m_port.Number(); }
    int Answered() const { return m_nAnswered; }
    size_t PieceBytesSent() const { return m_uPieceBytesSent; }
    std::chrono::nanoseconds FastestRecordFillingAnswer() const
    {
        return std::chrono::nanoseconds(m_nFastestRecordFillingAnswerNs);
    }
    std::string LastClientText() const
    {
        const std::lock_guard lock(m_mutex);
        return m_strLastClientText;
    }
    void HoldPieces(bool bHeld) { m_bPiecesHeld = bHeld; }

private:
    void Run()
    {
        // TLS writes with plain write(), which would end the process once a client has gone.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        for (const Part& part : m_vecParts)
        {
            chDescriptor socket = Accept();
            if (!socket)
                return;
            Link link(std::move(socket), m_bStopping, part.limit);
            if (LogIn(link, part))
                Play(link, part);
            const std::lock_guard lock(m_mutex);
            m_strLastClientText = link.Transcript();
        }
    }

    chDescriptor Accept() const
    {
        while (!m_bStopping)
        {
            if (chFD_SET(m_listener.Get()).readSelect(kWaitSliceMs) > 0)
                return chDescriptor(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        }
        return chDescriptor();
    }

    /// Sends nothing more until the client goes or the part is over. The login has failed.
    static bool Hold(Link& link)
    {
        link.Drain();
        return false;
    }

    static bool HoldHandshake(Link& link, Login eLogin)
    {
        if (eLogin != Login::NothingAfterProceed && !link.Send(kTlsRecordHead))
            return false;
        if (eLogin != Login::ByteASecondAfterProceed)
            return Hold(link);
        link.Trickle('\0');
        return false;
    }

    /// Up to the step where the part holds, if it does.
    bool LogIn(Link& link, const Part& part) const
    {
        const Login eLogin = part.eLogin;
        if (eLogin == Login::NoStream)
            return Hold(link);
        if (!link.Send(StreamWith(kStartTlsOffer, part.doctype, Stream::First)) ||
            !link.ReadThrough("<starttls", ">") || !link.Send("<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>"))
            return false;
        if (eLogin == Login::DeafAfterProceed)
        {
            link.DrainPastHalfClose();
            return false;
        }
        if (eLogin == Login::NothingAfterProceed || eLogin == Login::RecordHeadAfterProceed ||
            eLogin == Login::ByteASecondAfterProceed)
            return HoldHandshake(link, eLogin);
        if (!link.StartTls(m_pContext.get()) || !link.ReadThrough("<stream:stream", ">") ||
            !link.Send(StreamWith(kPlainOffer, part.doctype, Stream::AfterTls)) ||
            !link.ReadThrough("<auth", "</auth>"))
            return false;
        if (eLogin == Login::NoSaslAnswer)
            return Hold(link);
        if (!link.Send("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>") ||
            !link.ReadThrough("<stream:stream", ">") ||
            !link.Send(StreamWith(kBindOffer, part.doctype, Stream::AfterLogin, part.strHeadAfterLogin)))
            return false;
        const std::optional<std::string> bind = link.ReadThrough("<iq", "</iq>", part.headPatience);
        if (!bind || eLogin == Login::NoBindAnswer)
            return bind && Hold(link);
        return link.Send("<iq type='result' id='" + AttributeOf(*bind, "id") +
                         "'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><jid>me@x.test/" +
                         Between(*bind, "<resource>", "</resource>") + "</jid></bind></iq>");
    }

    void Play(Link& link, const Part& part)
    {
        for (const Deadline quiet(static_cast<int>(std::chrono::milliseconds(part.quietAtFirst).count()));
             !quiet.HasPassed();)
        {
            if (link.IsOver())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kWaitSliceMs, quiet.RemainingMs())));
        }
        const std::optional<std::string> answer = part.bStartAnswersQuery ? AnswerOfStart(link, part) : std::nullopt;
        if (part.bStartAnswersQuery && !answer)
            return;
        Pace pace(part.uBytesPerSecond);
        if (!pace.Send(link, answer ? *answer : part.strStart, part.uRecordBytes))
            return;
        for (size_t uSent = 0; !part.strPiece.empty() && uSent < part.uPieceBytes; uSent += part.strPiece.size())
        {
            for (; m_bPiecesHeld; std::this_thread::sleep_for(std::chrono::milliseconds(kWaitSliceMs)))
            {
                if (link.IsOver())
                    return;
            }
            if (link.IsOver() || !pace.Send(link, part.strPiece, part.uRecordBytes))
                return;
            m_uPieceBytesSent += part.strPiece.size();
        }
        if (!PlayRecordFillingPings(link, part.uRecordFillingPings))
            return;
        if (part.bEndAfterPieces)
            link.EndSending();
        else if (link.Send(kPing) && link.ReadThrough("id='last'", "</iq>"))
            ++m_nAnswered;
        if (part.bAnswersQueries)
            link.AnswerQueries();
        link.Drain();
    }

    /// The start with the id of the client's next query in it; nothing once the client has gone or the part is over.
    static std::optional<std::string> AnswerOfStart(Link& link, const Part& part)
    {
        const std::optional<std::string> query = link.ReadThrough("<iq", "</iq>");
        if (!query)
            return std::nullopt;
        return WithQueryId(part.strStart, AttributeOf(*query, "id"));
    }

    bool PlayRecordFillingPings(Link& link, unsigned uPings)
    {
        for (unsigned uPing = 0; uPing < uPings; ++uPing)
        {
            const std::string strId = "fill" + std::to_string(uPing);
            const auto sent = std::chrono::steady_clock::now();
            if (!link.Send(RecordFillingPing(strId)) || !link.ReadThrough("id='" + strId + "'", "</iq>"))
                return false;
            const int64_t nTookNs = std::chrono::nanoseconds(std::chrono::steady_clock::now() - sent).count();
            if (nTookNs < m_nFastestRecordFillingAnswerNs)
                m_nFastestRecordFillingAnswerNs = nTookNs;
        }
        return true;
    }

    const std::vector<Part> m_vecParts;
    const LoopbackPort m_port;
    const chDescriptor m_listener = m_port.Listen();
    const SslContext m_pContext{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    std::atomic<bool> m_bStopping = false;
    std::atomic<int> m_nAnswered = 0;
    std::atomic<size_t> m_uPieceBytesSent = 0;
    std::atomic<int64_t> m_nFastestRecordFillingAnswerNs = INT64_MAX;
    mutable std::mutex m_mutex;
    std::string m_strLastClientText;
    std::atomic<bool> m_bPiecesHeld = false;
    std::thread m_thread;
};

CraftedXmppServer::CraftedXmppServer(const TestCertificate& certificate, std::vector<Part> vecParts)
    : m_pImpl(std::make_unique<Impl>(certificate, std::move(vecParts)))
{
}

CraftedXmppServer::~CraftedXmppServer() = default;

int CraftedXmppServer::Port() const
{
    return m_pImpl->Port();
}

int CraftedXmppServer::Answered() const
{
    return m_pImpl->Answered();
}

size_t CraftedXmppServer::PieceBytesSent() const
{
    return m_pImpl->PieceBytesSent();
}

std::chrono::nanoseconds CraftedXmppServer::FastestRecordFillingAnswer() const
{
    return m_pImpl->FastestRecordFillingAnswer();
}

std::string CraftedXmppServer::LastClientText() const
{
    return m_pImpl->LastClientText();
}

void CraftedXmppServer::HoldPieces(bool bHeld)
{
    m_pImpl->HoldPieces(bHeld);
}
