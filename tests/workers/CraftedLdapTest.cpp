/*
 * Tests how the LDAP client copes with servers that send far too much or stop in the middle of an
 * answer. Two small servers, one plain and one behind TLS, build their replies from hand-made BER
 * and serve a single connection on a thread of their own, which their destructors join. A test
 * starts such a server, points the client's options at its port, runs an LDAP action and then
 * checks its error, hits, duration or the memory used.
 */
#include "WorkersFixture.h"

#include <dirclient/LdapClient.h>
#include <dirclient/LdapOptions.h>
#include <kva/Clock.h>
#include <testsupport/LdapServer.h>
#include <testsupport/PeakMemory.h>
#include <testsupport/TestCertificate.h>
#include <workers/LdapAction.h>

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace
{

/// BER, as far as an LDAP server needs it: definite lengths, small message ids.
std::string Ber(char chTag, const std::string& strBody)
{
    // The bytes of the length, highest first. A body of 300 bytes, 0x012c, gives 01 2c.
    std::string strLength;
    for (size_t uLeft = strBody.size(); uLeft > 0; uLeft >>= 8)
        strLength.insert(strLength.begin(), static_cast<char>(uLeft & 0xff));
    // From 128 bytes on, a first byte tells how many length bytes follow: 300 becomes 82 01 2c,
    // and 200 becomes 81 c8.
    if (strBody.size() >= 0x80)
        strLength.insert(strLength.begin(), static_cast<char>(0x80 | strLength.size()));
    // A shorter body has its size in a single byte. That also covers the empty body, for which the
    // loop above yields no byte at all.
    return chTag + (strBody.size() < 0x80 ? std::string(1, static_cast<char>(strBody.size())) : strLength) + strBody;
}

std::string Attribute(const std::string& strType, const std::string& strValue)
{
    // The type comes first, then a set of values that holds just this one.
    return Ber(0x30, Ber(0x04, strType) + Ber(0x31, Ber(0x04, strValue)));
}

/// An LDAP server on loopback that answers the first search, or the bind or StartTLS before it, with as many entries
/// as it is told to, whatever the client asked for. Or it stalls there: it sends the first two bytes of that answer,
/// its type and length, and then nothing. It stops when the client hangs up.
class CraftedLdapServer
{
public:
    using Entry = std::function<std::string(int nIndex)>;
    // The request that gets the entries or the stall. Requests before it are answered with a plain
    // success, so that the client gets that far.
    enum class Answering
    {
        Search,
        Bind,
        StartTls
    };

    enum class Stalling
    {
        No,
        AfterTheHead
    };

    CraftedLdapServer(int nEntries, Entry entry, Answering eAnswering, Stalling eStalling = Stalling::No)
        : m_nEntries(nEntries), m_entry(std::move(entry)), m_eAnswering(eAnswering), m_eStalling(eStalling)
    {
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t uSize = sizeof(address);
        EXPECT_EQ(bind(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), uSize), 0);
        // The socket listens before the constructor returns, so a client may connect at once, even
        // if the thread has not yet run.
        EXPECT_EQ(listen(m_listener.Get(), 1), 0);
        EXPECT_EQ(getsockname(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), &uSize), 0);
        m_nPort = ntohs(address.sin_port);
        // Started last, because Serve reads the members set up before.
        m_thread = std::thread([this] { Serve(); });
    }
    // Waits until the client hangs up or a wait in Serve runs out, so the client's connection
    // should be closed by the time the server is destroyed.
    ~CraftedLdapServer() { m_thread.join(); }

    int Port() const { return m_nPort; }
    Answering Answers() const { return m_eAnswering; }

private:
    static constexpr int kWaitMs = 20'000;
    /// Well past the longest step of the client, so that the client, not the server, ends a stalled answer.
    static constexpr int kStallMs = 30'000;

    static std::string Reply(char chMessageId, char chTag, const std::string& strBody)
    {
        return Ber(0x30, Ber(0x02, std::string(1, chMessageId)) + Ber(chTag, strBody));
    }

    /// The message id and the operation of the next request; 0 when the client has gone.
    static std::pair<char, char> ReadRequest(int nLink, int nWaitMs = kWaitMs)
    {
        std::string strHead(2, '\0');
        // The time limit is for the first bytes of a request; once they have come, the rest is
        // read without a poll.
        if (poll(std::array{pollfd{nLink, POLLIN, 0}}.data(), 1, nWaitMs) <= 0 ||
            recv(nLink, strHead.data(), 2, MSG_WAITALL) != 2)
            return {0, 0};
        size_t uLength = static_cast<unsigned char>(strHead[1]);
        for (size_t uBytes = uLength & 0x7f; (uLength & 0x80) != 0 && uBytes > 0; --uBytes)
        {
            unsigned char byte = 0;
            recv(nLink, &byte, 1, MSG_WAITALL);
            uLength = ((uLength & 0x80) != 0 ? 0 : uLength << 8) | byte;
        }
        std::string strBody(uLength, '\0');
        // Four bytes are the least that hold a message id and the tag after it, so a shorter body
        // is treated like a client that has gone.
        if (recv(nLink, strBody.data(), uLength, MSG_WAITALL) != static_cast<ssize_t>(uLength) || uLength < 4)
            return {0, 0};
        // The body starts with the tag, the length and the value of the message id, and then comes
        // the operation. In 02 01 05 63 the id is 5, and the operation is found at index 2 + 1 =
        // 3.
        return {strBody[2], strBody[2 + strBody[1]]};
    }

    void Serve()
    {
        if (poll(std::array{pollfd{m_listener.Get(), POLLIN, 0}}.data(), 1, kWaitMs) <= 0)
            return;
        // One connection is all that this server takes; a second one would stay in the backlog
        // unanswered.
        const chDescriptor link(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        const timeval sendLimit{kWaitMs / MS_PER_SECOND, 0};
        // A client that stays connected but stops reading makes a send fail after this time, so
        // that the thread can end and be joined.
        setsockopt(link.Get(), SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
        // The length is given because the bytes contain NULs, at the first of which the string
        // would otherwise end.
        const std::string strSuccess("\x0a\x01\x00\x04\x00\x04\x00", 7);
        const auto send = [&](const std::string& strMessage) {
            return ::send(link.Get(), strMessage.data(), strMessage.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(strMessage.size());
        };
        // The entries carry the id of the request, by which LDAP ties a response to it. The loop
        // ends early when a send fails, as it does once the client has had enough and hung up.
        const auto sendEntries = [&](char chId) {
            for (int nEntry = 0; nEntry < m_nEntries && send(Reply(chId, 0x64, m_entry(nEntry))); ++nEntry)
            {
            }
        };
        // Tells whether to wait for another request. Outside the chosen step that depends on the
        // plain success being sent; at the chosen step the entries go out first, or the answer
        // stalls and the connection is over.
        const auto answer = [&](char chId, char chTag, bool bAnswering) {
            if (!bAnswering)
                return send(Reply(chId, chTag, strSuccess));
            if (m_eStalling == Stalling::No)
            {
                sendEntries(chId);
                return send(Reply(chId, chTag, strSuccess));
            }
            // The whole reply is 14 bytes: 2 of head, 3 for the message id and 9 for the result.
            // The client is thus promised 12 more bytes that never come.
            send(Reply(chId, chTag, strSuccess).substr(0, 2));
            // The client may still say goodbye before it hangs up.
            while (ReadRequest(link.Get(), kStallMs).second != 0)
            {
            }
            // Reached when the client has hung up or stayed silent for the stall time, so there is
            // nobody left to serve.
            return false;
        };
        constexpr char kBind = 0x60;
        constexpr char kSearch = 0x63;
        constexpr char kExtended = 0x77;
        for (;;)
        {
            const auto [chId, chOperation] = ReadRequest(link.Get());
            // Stays false for a request that isn't expected here and for a client that has gone;
            // both end the thread's work and close the connection.
            bool bGoesOn = false;
            if (chOperation == kBind)
                bGoesOn = answer(chId, 0x61, m_eAnswering == Answering::Bind);
            else if (chOperation == kExtended && m_eAnswering == Answering::StartTls)
                bGoesOn = answer(chId, 0x78, true);
            else if (chOperation == kSearch)
                bGoesOn = answer(chId, 0x65, m_eAnswering == Answering::Search);
            if (!bGoesOn)
                return;
        }
    }

    const int m_nEntries;
    const Entry m_entry;
    const Answering m_eAnswering;
    const Stalling m_eStalling;
    chDescriptor m_listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int m_nPort = 0;
    // The destructor joins this thread before any member goes, so Serve may use them all without a
    // lock.
    std::thread m_thread;
};

/// An LDAP server on loopback behind TLS, by StartTLS or from the start, with a certificate that the client trusts. It
/// answers the login and then the search, but stalls at one of them, or at the handshake: it sends the first bytes of
/// that answer, or the head of a TLS record in answer to the client's greeting, and then nothing (or, in the handshake,
/// a byte a second), until the client hangs up or its own patience ends. Its thread is given copies of all that it
/// uses.
class StallingTlsLdapServer
{
public:
    // The handshake steps stall before any LDAP message passes through TLS. The trickling one
    // catches a client that starts its time limit again with every byte received.
    enum class Step
    {
        Handshake,
        HandshakeByteByByte,
        Login,
        Search
    };

    StallingTlsLdapServer(bool bStartTls, Step eStalled)
    {
        // Must be done before the client connects: with an unknown certificate the handshake would
        // fail at once, and the stall at the login or the search would never be reached.
        m_certificate.Trust(TestCertificate::LDAP_TRUST_FOLDER);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t uSize = sizeof(address);
        EXPECT_EQ(bind(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), uSize), 0);
        EXPECT_EQ(listen(m_listener.Get(), 1), 0);
        EXPECT_EQ(getsockname(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), &uSize), 0);
        m_nPort = ntohs(address.sin_port);
        // The plan holds the listener as a bare number, so m_listener has to stay open until the
        // thread is joined.
        m_thread = std::thread(
            Serve, Plan{bStartTls, eStalled, m_listener.Get(), m_certificate.CertificatePem(), m_certificate.KeyPem()});
    }
    ~StallingTlsLdapServer() { m_thread.join(); }

    int Port() const { return m_nPort; }

private:
    /// Well past the longest step of the client, so that the client, not the server, ends a stalled answer.
    static constexpr int kPatienceSeconds = 30;

    struct Plan
    {
        bool bStartTls;
        Step eStalled;
        int nListener;
        std::string strCertificatePem;
        std::string strKeyPem;
    };

    using Read = std::function<bool(char*, size_t)>;

    /// The message id of the next request; 0 when the client has gone.
    static char ReadRequest(const Read& read)
    {
        // The bytes come through the given function, so the same code reads the StartTLS request
        // from the bare socket and the later requests from TLS.
        std::array<char, 2> head{};
        if (!read(head.data(), head.size()))
            return 0;
        size_t uLength = static_cast<unsigned char>(head[1]);
        for (size_t uBytes = uLength & 0x7f; (uLength & 0x80) != 0 && uBytes > 0; --uBytes)
        {
            char chByte = 0;
            read(&chByte, 1);
            uLength = ((uLength & 0x80) != 0 ? 0 : uLength << 8) | static_cast<unsigned char>(chByte);
        }
        std::string strBody(uLength, '\0');
        // The id is the third byte, after its tag and length, so a body of fewer than three bytes
        // can't hold one.
        return uLength >= 3 && read(strBody.data(), uLength) ? strBody[2] : 0;
    }

    static std::string Reply(char chMessageId, char chTag)
    {
        return Ber(0x30,
                   Ber(0x02, std::string(1, chMessageId)) + Ber(chTag, std::string("\x0a\x01\x00\x04\x00\x04\x00", 7)));
    }

    static std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> Context(const Plan& plan)
    {
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        // The BIO reads straight from the string without copying it, so the plan must outlive it.
        const auto pemOf = [](const std::string& strPem) {
            return std::unique_ptr<BIO, decltype(&BIO_free)>(
                BIO_new_mem_buf(strPem.data(), static_cast<int>(strPem.size())), BIO_free);
        };
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(
            PEM_read_bio_X509(pemOf(plan.strCertificatePem).get(), nullptr, nullptr, nullptr), X509_free);
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            PEM_read_bio_PrivateKey(pemOf(plan.strKeyPem).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
        // The context takes references of its own to the certificate and the key, so the local
        // owners may let go on return.
        EXPECT_EQ(SSL_CTX_use_certificate(context.get(), certificate.get()), 1);
        EXPECT_EQ(SSL_CTX_use_PrivateKey(context.get(), key.get()), 1);
        return context;
    }

    /// Takes the client's greeting and answers with the head of a handshake record whose body never comes whole: none
    /// of it, or a byte a second.
    static void StallHandshake(int nLink, bool bTrickling)
    {
        // The greeting is read and thrown away, since its content makes no difference to the
        // stall.
        std::array<char, 4096> greeting{};
        if (recv(nLink, greeting.data(), greeting.size(), 0) <= 0)
            return;
        // The last two bytes, 00 40, announce a body of 64 bytes. At a byte a second for 30
        // seconds at most 30 of them arrive, so the record stays incomplete in the trickling case
        // too.
        const std::string strRecordHead("\x16\x03\x03\x00\x40", 5);
        if (::send(nLink, strRecordHead.data(), strRecordHead.size(), MSG_NOSIGNAL) <= 0)
            return;
        for (int nSecond = 0; nSecond < kPatienceSeconds; ++nSecond)
        {
            // The poll is both the clock, one turn a second, and the watch for a client that hangs
            // up, which makes the socket readable.
            const bool bHeard = poll(std::array{pollfd{nLink, POLLIN, 0}}.data(), 1, MS_PER_SECOND) > 0;
            // Whatever the client sends is dropped, and a read of 0 or less means that it has
            // gone. Otherwise a byte is sent if trickling; the literal is empty, so that byte is
            // its closing NUL.
            if (bHeard ? recv(nLink, greeting.data(), greeting.size(), 0) <= 0
                       : bTrickling && ::send(nLink, "", 1, MSG_NOSIGNAL) <= 0)
                return;
        }
    }

    static void Serve(const Plan& plan)
    {
        if (poll(std::array{pollfd{plan.nListener, POLLIN, 0}}.data(), 1, kPatienceSeconds * MS_PER_SECOND) <= 0)
            return;
        const chDescriptor link(accept4(plan.nListener, nullptr, nullptr, SOCK_CLOEXEC));
        const timeval patience{kPatienceSeconds, 0};
        // The receive and send limits also hold beneath the TLS calls, which use this socket, so
        // neither the handshake nor a later read can keep the thread for good.
        setsockopt(link.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        setsockopt(link.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
        // StartTLS is asked for and granted in the clear, so this exchange uses the bare socket
        // and must be over before the handshake starts.
        if (plan.bStartTls)
        {
            const char chId = ReadRequest([&](char* pBuffer, size_t uSize) {
                return recv(link.Get(), pBuffer, uSize, MSG_WAITALL) == static_cast<ssize_t>(uSize);
            });
            const std::string strAnswer = Reply(chId, 0x78);
            if (chId == 0 || ::send(link.Get(), strAnswer.data(), strAnswer.size(), MSG_NOSIGNAL) <= 0)
                return;
        }
        // Branches off before a TLS object exists, because this stall writes its record head by
        // hand.
        if (plan.eStalled == Step::Handshake || plan.eStalled == Step::HandshakeByteByByte)
            return StallHandshake(link.Get(), plan.eStalled == Step::HandshakeByteByByte);

        const auto context = Context(plan);
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        // The TLS object doesn't own the descriptor. It is declared after link and so is freed
        // before the socket is closed.
        SSL_set_fd(tls.get(), link.Get());
        if (SSL_accept(tls.get()) != 1)
            return;
        const Read read = [&](char* pBuffer, size_t uSize) {
            size_t uDone = 0;
            // A single read gives at most what one TLS record holds; if that is less than asked
            // for, it counts as a failed read.
            return SSL_read_ex(tls.get(), pBuffer, uSize, &uDone) == 1 && uDone == uSize;
        };
        const auto send = [&](const std::string& strMessage) {
            size_t uDone = 0;
            return SSL_write_ex(tls.get(), strMessage.data(), strMessage.size(), &uDone) == 1;
        };
        // The order is that of the client's requests, and the second value is the tag of the
        // matching answer.
        for (const auto& [eStep, chTag] : {std::pair{Step::Login, 0x61}, std::pair{Step::Search, 0x65}})
        {
            const char chId = ReadRequest(read);
            if (chId == 0)
                return;
            // A step before the stalled one gets its full answer. For a stall at the search, the
            // login succeeds first.
            if (eStep != plan.eStalled)
            {
                send(Reply(chId, static_cast<char>(chTag)));
                continue;
            }
            // These two bytes arrive in a complete TLS record, so it is the LDAP message that the
            // client finds unfinished, not the TLS layer.
            send(Reply(chId, static_cast<char>(chTag)).substr(0, 2));
            // The client may still say goodbye before it hangs up.
            while (ReadRequest(read) != 0)
            {
            }
            return;
        }
    }

    const TestCertificate m_certificate;
    chDescriptor m_listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int m_nPort = 0;
    std::thread m_thread;
};

class CraftedLdap : public WorkersFixture
{
protected:
    /// The hits and the error of a search of a server that sends that many entries.
    static std::pair<std::list<LDAPITEMINFO>, int> Search(
        int nEntries, const CraftedLdapServer::Entry& entry,
        CraftedLdapServer::Answering eAnswering = CraftedLdapServer::Answering::Search)
    {
        // Lives until SearchOn has returned, and its destructor then waits for the server thread
        // to end.
        const CraftedLdapServer server(nEntries, entry, eAnswering);
        return SearchOn(server);
    }

    static std::pair<std::list<LDAPITEMINFO>, int> SearchOn(const CraftedLdapServer& server)
    {
        const CraftedLdapServer::Answering eAnswering = server.Answers();
        zenvoro_ldap_config_init();
        zenvoro_ldap_log_init(ZENVORO_LDAP_LOG_TO_APP_LOG, 0);
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_HOST, LdapServer::HOST);
        // The port differs from server to server, so the options are set anew for every search,
        // before the action runs.
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_PORT, server.Port());
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "(cn=%)");
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_ATTR, "cn");
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NUMBER_ATTR, "telephoneNumber");
        // Makes the client send a StartTLS request ahead of its login. For the other steps the
        // option is left alone and the connection stays plain.
        if (eAnswering == CraftedLdapServer::Answering::StartTls)
            zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_TLS_MODE, int{ZENVORO_LDAP_TLS_START});
        auto action = chReferObjectT<CLdapAction>::Adopt(TaskAction_CreateLdapAction());
        action->SetNumber("p");
        Run(action);
        return {action->GetDataList(), action->GetTaskActionErrorType()};
    }

    /// Runs a step against a server that holds it back, and expects it to end by its own time limit: not before, and
    /// well before the stalled server's own patience, which an unbounded wait would sit out.
    template <typename Step>
    static void ExpectEndsAtItsLimit(const char* pszCase, std::chrono::seconds limit, Step runStep)
    {
        using namespace std::chrono_literals;
        // A limit of 5 s thus accepts 4.5 s up to 8 s, and one of 15 s accepts 14.5 s up to 18 s.
        // Both stay far below the 30 s for which the servers hold out.
        constexpr auto kMargin = 3s;
        // The steady clock isn't moved by changes to the system time, which would falsify the
        // measured span.
        const auto start = std::chrono::steady_clock::now();
        runStep();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, limit - 500ms) << pszCase;
        EXPECT_LT(took, limit + kMargin) << pszCase;
    }
};

TEST_F(CraftedLdap, AServerThatSendsWithoutEndGivesAtMostTheBound)
{
    // An entry is its name followed by the list of its attributes. Index 7 gives "cn=p7" with the
    // name p7 and the number 7, so a hit tells which entry it came from.
    const auto person = [](int nIndex) {
        const std::string strNumber = std::to_string(nIndex);
        return Ber(0x04, "cn=p" + strNumber) +
               Ber(0x30, Attribute("cn", "p" + strNumber) + Attribute("telephoneNumber", strNumber));
    };
    // Ten times the bound, so that it is the client that stops the list and not the server running
    // out of entries.
    const auto [hits, nError] = Search(ZENVORO_LDAP_MOST_HITS * 10, person);
    EXPECT_EQ(nError, TA_NO_ERROR);
    ASSERT_EQ(hits.size(), static_cast<size_t>(ZENVORO_LDAP_MOST_HITS));
    // Indexes start at 0, so this last number shows that the first entries were kept, in the order
    // they came.
    EXPECT_EQ(hits.back().strNumber, std::to_string(ZENVORO_LDAP_MOST_HITS - 1));
    // Said once for the search, not once for every entry dropped.
    EXPECT_EQ(Log().Count("the rest is left out"), 1u);

    // The value alone is as large as a whole message may be, so the tags and lengths around it
    // take the message over the bound. Such an entry makes the search fail rather than come back
    // without it.
    const auto huge = [](int) {
        return Ber(0x04, "cn=p") + Ber(0x30, Attribute("cn", std::string(ZENVORO_LDAP_MOST_MESSAGE_BYTES, 'p')));
    };
    EXPECT_EQ(Search(1, huge).second, TA_LDAP_NO_RESULT);
}

TEST_F(CraftedLdap, EntriesInAnswerToTheLoginOrStartTlsFailItAtTheFirst)
{
    // A gigabyte each, which the library used to keep until the answer came.
    const auto large = [](int) {
        // The 64 bytes spared leave room for the tags, lengths and names, so the message stays
        // within the size bound. The client has to refuse it because entries don't belong in this
        // answer, not because of its size.
        return Ber(0x04, "cn=p") + Ber(0x30, Attribute("cn", std::string(ZENVORO_LDAP_MOST_MESSAGE_BYTES - 64, 'p')));
    };
    for (const auto eAnswering : {CraftedLdapServer::Answering::Bind, CraftedLdapServer::Answering::StartTls})
    {
        EXPECT_EQ(Search(4000, large, eAnswering).second, TA_LDAP_NOT_BOUND);
        // 256 * 1024 KiB are 256 MiB, a quarter of the gigabyte that keeping all the entries would
        // take.
        EXPECT_LT(PeakMemoryKiB(), 256U * 1024) << static_cast<int>(eAnswering);
    }
}

TEST_F(CraftedLdap, AnAnswerThatStopsAfterItsHeadFailsEachStepAtItsTimeLimit)
{
    using namespace std::chrono_literals;
    using Answering = CraftedLdapServer::Answering;
    // Time limit and error go together here: the login and StartTLS have 5 s and leave the client
    // not bound, while the search has 15 s and ends without a result.
    const struct
    {
        const char* pszStep;
        Answering eStep;
        std::chrono::seconds limit;
        int nError;
    } cases[] = {
        {"login", Answering::Bind, 5s, TA_LDAP_NOT_BOUND},
        {"StartTLS", Answering::StartTls, 5s, TA_LDAP_NOT_BOUND},
        {"search", Answering::Search, 15s, TA_LDAP_NO_RESULT},
    };
    for (const auto& [pszStep, eStep, limit, nError] : cases)
    {
        // The entry function may be null because a stalled answer never reaches the code that
        // sends entries.
        const CraftedLdapServer server(0, nullptr, eStep, CraftedLdapServer::Stalling::AfterTheHead);
        // The server is made before the clock starts and joined after it stops, so its own time
        // isn't counted.
        ExpectEndsAtItsLimit(pszStep, limit, [&] { EXPECT_EQ(SearchOn(server).second, nError) << pszStep; });
    }
}

TEST_F(CraftedLdap, AnAnswerBehindTlsThatStopsAfterItsHeadFailsTheStepAtItsTimeLimit)
{
    using namespace std::chrono_literals;
    using Step = StallingTlsLdapServer::Step;
    // The trickling row has the same limit as the silent handshake: after 5 s just a few of the 64
    // announced bytes have come, and their coming must not win the client more time.
    const struct
    {
        const char* pszCase;
        bool bStartTls;
        Step eStalled;
        std::chrono::seconds limit;
        int nError;
    } cases[] = {
        {"handshake after StartTLS", true, Step::Handshake, 5s, TA_LDAP_NOT_BOUND},
        {"LDAPS handshake", false, Step::Handshake, 5s, TA_LDAP_NOT_BOUND},
        {"LDAPS handshake sent a byte a second", false, Step::HandshakeByteByByte, 5s, TA_LDAP_NOT_BOUND},
        {"login after StartTLS", true, Step::Login, 5s, TA_LDAP_NOT_BOUND},
        {"search over LDAPS", false, Step::Search, 15s, TA_LDAP_NO_RESULT},
    };
    for (const auto& [pszCase, bStartTls, eStalled, limit, nError] : cases)
    {
        // Declared before the action, so the action is destroyed first and the server's
        // destructor, which waits for the thread, runs last.
        const StallingTlsLdapServer server(bStartTls, eStalled);
        zenvoro_ldap_config_init();
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_HOST, LdapServer::HOST);
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_PORT, server.Port());
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_FILTER, "(cn=%)");
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_NAME_ATTR, "cn");
        // The folder into which the server's constructor has put its certificate.
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_TLS_CA_DIR, TestCertificate::LDAP_TRUST_FOLDER);
        // Has to match what the server was told: with StartTLS it reads a plain request first,
        // with LDAPS it expects the greeting at once.
        zenvoro_ldap_set_option(ZENVORO_LDAP_OPTIONS_TLS_MODE,
                                int{bStartTls ? ZENVORO_LDAP_TLS_START : ZENVORO_LDAP_TLS_LDAPS});
        auto action = chReferObjectT<CLdapAction>::Adopt(TaskAction_CreateLdapAction());
        action->SetNumber("p");
        // Only the run is timed; setting the options and creating the action stay outside.
        ExpectEndsAtItsLimit(pszCase, limit, [&] { Run(action); });
        EXPECT_EQ(action->GetTaskActionErrorType(), nError) << pszCase;
    }
}

} // namespace
