#pragma once

#include <testsupport/TestCertificate.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// An XMPP server of a few lines on a loopback port, for what a real server never sends. It takes its clients one
/// after the other and plays one part for each: it logs the client in (STARTTLS with the certificate, any PLAIN
/// login, the resource that the client asks for), or only as far as the part says, then sends what the part says. A
/// part ends by itself when its time is up, when the client goes or when the server ends; once the parts are played,
/// it takes no more clients.
class CraftedXmppServer
{
public:
    /// Stands for the id of the client's query in a start that answers it.
    static constexpr char QUERY_ID[] = "{query-id}";

    /// How far the server goes with the login: to its end, or to a step where it holds, sending nothing more, until the
    /// client goes or the part is over.
    enum class Login
    {
        Whole,
        NoStream,                ///< sends nothing at all
        NothingAfterProceed,     ///< answers `<starttls/>` with `<proceed/>`, and then holds
        RecordHeadAfterProceed,  ///< then sends the head of a TLS record, and holds
        ByteASecondAfterProceed, ///< then sends the head of a TLS record, and its body a byte a second
        NoSaslAnswer,            ///< after the handshake, takes the client's login and does not answer it
        NoBindAnswer,            ///< does not answer the client's request for its resource
        /// answers `<starttls/>` with `<proceed/>`, and then holds past the client's half-close, as a server may
        DeafAfterProceed,
    };

    /// Of the login's streams: the first, the one after STARTTLS, the one after the login.
    enum class Stream
    {
        First,
        AfterTls,
        AfterLogin,
    };

    /// A DOCTYPE in one of the login's streams, between the XML declaration and the stream's header, and what uses it,
    /// right after the header. The server goes on with the login as far as the client lets it.
    struct Doctype
    {
        Stream eStream = Stream::First;
        std::string strDeclaration{}; ///< none when empty
        std::string strUse{};
    };

    struct Part
    {
        /// How long the server says nothing after the login, before it sends its start.
        std::chrono::seconds quietAtFirst{0};
        std::string strStart{}; ///< sent once, after the login and the quiet
        std::string strPiece{}; ///< then sent again and again, as fast as the client takes it
        size_t uPieceBytes = 0; ///< of pieces in all; once they have gone, the server pings the client
        /// The most that the start and the pieces take of the link in a second, as a server sends what it has at its
        /// own pace; 0 for as fast as the client reads.
        size_t uBytesPerSecond = 0;
        std::chrono::seconds limit{60};
        Login eLogin = Login::Whole;
        /// The most that one TLS record of the start and the pieces carries; TLS itself allows 16 KiB.
        size_t uRecordBytes = SIZE_MAX;
        /// Then pings, each at the end of a TLS record of the greatest length and sent once the client has answered
        /// the one before.
        unsigned uRecordFillingPings = 0;
        Doctype doctype{};
        /// When not empty, the head of the stream that the server starts once the client has logged in, in place of
        /// its own: what comes before the features that offer the client its resource, up to the stream's start tag.
        std::string strHeadAfterLogin{};
        /// When not 0, the most that the server then waits for the client to ask for its resource, which a client
        /// does not do while that head is unfinished.
        std::chrono::milliseconds headPatience{0};
        /// The start waits for the client's first query after the login, and answers it: QUERY_ID in the start
        /// stands for that query's id.
        bool bStartAnswersQuery = false;
        /// Once the start and the pieces have gone, the server ends its side of the connection in place of the ping,
        /// so that the client reads all that came before and then sees the end.
        bool bEndAfterPieces = false;
        /// Then answers each query of the client with an empty result, until the part is over; and takes no notice of
        /// the client's goodbye, as a server may.
        bool bAnswersQueries = false;
    };

    /// It is ready when the constructor returns.
    CraftedXmppServer(const TestCertificate& certificate, std::vector<Part> vecParts);
    ~CraftedXmppServer();

    int Port() const;
    /// The clients that have answered the ping at the end of their part's pieces: which shows that they read them all.
    int Answered() const;
    /// Of all parts so far; a client has read at most these.
    size_t PieceBytesSent() const;
    /// The shortest time that the client has taken to answer a ping that fills a record, from its sending on.
    std::chrono::nanoseconds FastestRecordFillingAnswer() const;
    /// All that the client of the last part that has ended sent, as far as the server read it.
    std::string LastClientText() const;
    /// While held, the server sends no more pieces, as one whose users have gone quiet for a while.
    void HoldPieces(bool bHeld);

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
