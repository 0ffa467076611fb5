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
    /// While held, the server sends no more pieces, as one whose users have gone quiet for a while.
    void HoldPieces(bool bHeld);

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
