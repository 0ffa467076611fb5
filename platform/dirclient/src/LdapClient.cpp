#include <dirclient/LdapClient.h>

#include "Query.h"

#include <kva/Clock.h>
#include <kva/DeviceFiles.h>
#include <misc/CharField.h>
#include <misc/LateLibrary.h>
#include <misc/Text.h>

#include <ldap.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using dirclient::Hit;
using dirclient::Settings;

namespace
{

/// The functions of the LDAP client library that searches call. The library, with the dozens that it loads in turn,
/// is opened by the first search, not with the phone. Any thread.
struct LdapLibrary
{
    decltype(&ldap_initialize) pfnInitialize = nullptr;
    decltype(&ldap_connect) pfnConnect = nullptr;
    decltype(&ldap_set_option) pfnSetOption = nullptr;
    decltype(&ldap_get_option) pfnGetOption = nullptr;
    decltype(&ldap_install_tls) pfnInstallTls = nullptr;
    decltype(&ldap_extended_operation) pfnExtendedOperation = nullptr;
    decltype(&ldap_sasl_bind) pfnBind = nullptr;
    decltype(&ldap_search_ext) pfnSearch = nullptr;
    decltype(&ldap_result) pfnResult = nullptr;
    decltype(&ldap_msgtype) pfnMessageType = nullptr;
    decltype(&ldap_abandon_ext) pfnAbandon = nullptr;
    decltype(&ldap_parse_result) pfnParseResult = nullptr;
    decltype(&ldap_first_entry) pfnFirstEntry = nullptr;
    decltype(&ldap_next_entry) pfnNextEntry = nullptr;
    decltype(&ldap_get_values_len) pfnGetValues = nullptr;
    decltype(&ldap_value_free_len) pfnFreeValues = nullptr;
    decltype(&ldap_msgfree) pfnFreeMessage = nullptr;
    decltype(&ldap_unbind_ext) pfnUnbind = nullptr;
    decltype(&ldap_err2string) pfnErrorText = nullptr;
    decltype(&ber_sockbuf_ctrl) pfnSocketControl = nullptr;
    decltype(&ber_sockbuf_add_io) pfnAddLayer = nullptr;
    decltype(&ber_sockbuf_remove_io) pfnRemoveLayer = nullptr;
    /// What LDAP_OPT_ON stands for: the address of a variable of the library.
    void* pOptionOn = nullptr;
};

std::optional<LdapLibrary> OpenLibrary()
{
    // The encoding functions come from a library that this one loads.
    void* pLibrary = OpenLateLibrary(LDAP_SONAME);
    LdapLibrary ldap;
    const bool bComplete = FindLateFunction(pLibrary, "ldap_initialize", ldap.pfnInitialize) &&
                           FindLateFunction(pLibrary, "ldap_connect", ldap.pfnConnect) &&
                           FindLateFunction(pLibrary, "ldap_set_option", ldap.pfnSetOption) &&
                           FindLateFunction(pLibrary, "ldap_get_option", ldap.pfnGetOption) &&
                           FindLateFunction(pLibrary, "ldap_install_tls", ldap.pfnInstallTls) &&
                           FindLateFunction(pLibrary, "ldap_extended_operation", ldap.pfnExtendedOperation) &&
                           FindLateFunction(pLibrary, "ldap_sasl_bind", ldap.pfnBind) &&
                           FindLateFunction(pLibrary, "ldap_search_ext", ldap.pfnSearch) &&
                           FindLateFunction(pLibrary, "ldap_result", ldap.pfnResult) &&
                           FindLateFunction(pLibrary, "ldap_msgtype", ldap.pfnMessageType) &&
                           FindLateFunction(pLibrary, "ldap_abandon_ext", ldap.pfnAbandon) &&
                           FindLateFunction(pLibrary, "ldap_parse_result", ldap.pfnParseResult) &&
                           FindLateFunction(pLibrary, "ldap_first_entry", ldap.pfnFirstEntry) &&
                           FindLateFunction(pLibrary, "ldap_next_entry", ldap.pfnNextEntry) &&
                           FindLateFunction(pLibrary, "ldap_get_values_len", ldap.pfnGetValues) &&
                           FindLateFunction(pLibrary, "ldap_value_free_len", ldap.pfnFreeValues) &&
                           FindLateFunction(pLibrary, "ldap_msgfree", ldap.pfnFreeMessage) &&
                           FindLateFunction(pLibrary, "ldap_unbind_ext", ldap.pfnUnbind) &&
                           FindLateFunction(pLibrary, "ldap_err2string", ldap.pfnErrorText) &&
                           FindLateFunction(pLibrary, "ber_sockbuf_ctrl", ldap.pfnSocketControl) &&
                           FindLateFunction(pLibrary, "ber_sockbuf_add_io", ldap.pfnAddLayer) &&
                           FindLateFunction(pLibrary, "ber_sockbuf_remove_io", ldap.pfnRemoveLayer) &&
                           (ldap.pOptionOn = FindLateSymbol(pLibrary, "ber_pvt_opt_on")) != nullptr;
    return bComplete ? std::optional(ldap) : std::nullopt;
}

/// Null when the library cannot be opened.
const LdapLibrary* Ldap()
{
    static const std::optional<LdapLibrary> s_ldap = OpenLibrary();
    return s_ldap ? &*s_ldap : nullptr;
}

/// What the layer under TLS keeps each read and write of the handshake to. Like the library's own time limits it bounds
/// real waits on the socket, so it is counted on the host's clock, not on the phone's, which a test may hold still.
struct HandshakeDeadline
{
    int nSocket = -1;
    std::chrono::steady_clock::time_point at;
};

} // namespace

struct zenvoro_ldap_connection
{
    explicit zenvoro_ldap_connection(const LdapLibrary& library) : ldap(library) {}
    ~zenvoro_ldap_connection()
    {
        if (pLdap != nullptr)
            ldap.pfnUnbind(pLdap, nullptr, nullptr);
    }

    /// Logs a failure, and tells whether the code is a success.
    bool Check(const char* pszStep, int nCode) const
    {
        if (nCode != LDAP_SUCCESS && settings.bLogging && settings.nLogLevel >= APP_LOG_ERROR)
            app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "LDAP %s on %s: %s", pszStep, settings.strHost.c_str(),
                    ldap.pfnErrorText(nCode));
        return nCode == LDAP_SUCCESS;
    }

    bool Set(int nOption, const void* pValue) const
    {
        return Check("option", ldap.pfnSetOption(pLdap, nOption, pValue));
    }

    const LdapLibrary& ldap;
    const Settings settings = dirclient::CurrentSettings();
    LDAP* pLdap = nullptr;
    std::string strKey;
    /// Lives as long as the library may still read through the layer that uses it.
    HandshakeDeadline handshake;
};

namespace
{

using Connection = zenvoro_ldap_connection;

/// For connecting, and for each step of logging in.
constexpr timeval kBindTimeLimit{5, 0};

Sockbuf* SocketBuffer(const Connection& connection)
{
    Sockbuf* pSocket = nullptr;
    connection.ldap.pfnGetOption(connection.pLdap, LDAP_OPT_SOCKBUF, &pSocket);
    return pSocket;
}

bool ControlSocket(const Connection& connection, int nOption, void* pValue)
{
    return connection.ldap.pfnSocketControl(SocketBuffer(connection), nOption, pValue) > 0;
}

/// Caps the length of a message, and makes the socket non-blocking. The library would otherwise take in a message of
/// any length that a server announces. And on a blocking socket it waits for the rest of a message that has begun
/// without any time limit: a server that sends a message's first bytes and then nothing would hold the step for good.
/// Without blocking, the library waits for the rest in its own poll, which keeps to the step's limit.
bool LimitMessagesAndStopBlocking(const Connection& connection)
{
    ber_len_t uMost = ZENVORO_LDAP_MOST_MESSAGE_BYTES;
    const bool bLimited = ControlSocket(connection, LBER_SB_OPT_SET_MAX_INCOMING, &uMost) &&
                          ControlSocket(connection, LBER_SB_OPT_SET_NONBLOCK, connection.ldap.pOptionOn);
    return connection.Check("connect", bLimited ? LDAP_SUCCESS : LDAP_LOCAL_ERROR);
}

bool Open(Connection& connection)
{
    const Settings& settings = connection.settings;
    const std::string strHost = CommonAPI_TrimString(settings.strHost, " []");
    // Without a host the library would try this very phone.
    if (strHost.empty())
        return connection.Check("connect", LDAP_PARAM_ERROR);

    const bool bIpv6 = strHost.find(':') != strHost.npos;
    const std::string strUri =
        "ldap://" + (bIpv6 ? '[' + strHost + ']' : strHost) + ':' + std::to_string(settings.nPort);
    return connection.Check("connect", connection.ldap.pfnInitialize(&connection.pLdap, strUri.c_str())) &&
           connection.Set(LDAP_OPT_PROTOCOL_VERSION, &settings.nVersion) &&
           connection.Set(LDAP_OPT_REFERRALS, LDAP_OPT_OFF) &&
           connection.Set(LDAP_OPT_RESTART, connection.ldap.pOptionOn) &&
           connection.Set(LDAP_OPT_NETWORK_TIMEOUT, &kBindTimeLimit) &&
           connection.Set(LDAP_OPT_TIMEOUT, &kBindTimeLimit) &&
           connection.Check("connect", connection.ldap.pfnConnect(connection.pLdap)) &&
           LimitMessagesAndStopBlocking(connection);
}

bool ConfigureTls(const Connection& connection)
{
    const Settings& settings = connection.settings;
    if (DeviceFiles::IsFile(settings.strOwnCertificate))
    {
        const std::string strFile = DeviceFiles::HostPath(settings.strOwnCertificate);
        if (!connection.Set(LDAP_OPT_X_TLS_CERTFILE, strFile.c_str()) ||
            !connection.Set(LDAP_OPT_X_TLS_KEYFILE, strFile.c_str()))
            return false;
    }

    constexpr int kDemandCertificate = LDAP_OPT_X_TLS_DEMAND;
    constexpr int kClientContext = 0;
    return connection.Set(LDAP_OPT_X_TLS_REQUIRE_CERT, &kDemandCertificate) &&
           connection.Set(LDAP_OPT_X_TLS_CACERTDIR, DeviceFiles::HostPath(settings.strTrustFolder).c_str()) &&
           connection.Set(LDAP_OPT_X_TLS_NEWCTX, &kClientContext);
}

/// Waits until the socket is ready. Past the handshake's deadline it fails as a time-out, which ends the handshake at
/// once. Failing as a socket that would block would hand the wait back to the library, to a limit of its own: today the
/// login's, counted from a moment later, so the handshake would end as soon and only the words of the log would differ
/// ("Timed out" for "Connect error"). The time-out keeps the bound this layer's, whatever the library counts.
bool ReadyByDeadline(const Sockbuf_IO_Desc* pLayer, short nEvent)
{
    const auto& deadline = *static_cast<const HandshakeDeadline*>(pLayer->sbiod_pvt);
    pollfd wait{deadline.nSocket, nEvent, 0};
    int nReady = 0;
    do
    {
        const auto leftMs =
            std::chrono::ceil<std::chrono::milliseconds>(deadline.at - std::chrono::steady_clock::now()).count();
        nReady = leftMs > 0 ? poll(&wait, 1, static_cast<int>(leftMs)) : 0;
    } while (nReady < 0 && errno == EINTR);
    if (nReady == 0)
        errno = ETIMEDOUT;
    return nReady > 0;
}

int SetUpHandshakeLayer(Sockbuf_IO_Desc* pLayer, void* pDeadline)
{
    pLayer->sbiod_pvt = pDeadline;
    return 0;
}

int ControlBelowHandshakeLayer(Sockbuf_IO_Desc* pLayer, int nOption, void* pValue)
{
    return LBER_SBIOD_CTRL_NEXT(pLayer, nOption, pValue);
}

ber_slen_t ReadByDeadline(Sockbuf_IO_Desc* pLayer, void* pBuffer, ber_len_t uLength)
{
    return ReadyByDeadline(pLayer, POLLIN) ? LBER_SBIOD_READ_NEXT(pLayer, pBuffer, uLength) : -1;
}

ber_slen_t WriteByDeadline(Sockbuf_IO_Desc* pLayer, void* pBuffer, ber_len_t uLength)
{
    return ReadyByDeadline(pLayer, POLLOUT) ? LBER_SBIOD_WRITE_NEXT(pLayer, pBuffer, uLength) : -1;
}

/// Sits under TLS, just above the socket, while the handshake runs. The library keeps to the login's limit only while
/// it waits in a poll of its own; once the server has sent something it makes the socket blocking, and reads the rest
/// of a record from it with no limit. A server that sent a record's head and then held, or sent a byte at a time, would
/// hold the handshake for as long as it liked. The layer keeps nothing of its own, so it has nothing to do when it is
/// taken off or the socket closes.
Sockbuf_IO g_handshakeLayer{.sbi_setup = SetUpHandshakeLayer,
                            .sbi_remove = nullptr,
                            .sbi_ctrl = ControlBelowHandshakeLayer,
                            .sbi_read = ReadByDeadline,
                            .sbi_write = WriteByDeadline,
                            .sbi_close = nullptr};
constexpr int kHandshakeLayerLevel = LBER_SBIOD_LEVEL_PROVIDER + 1;

/// A handshake that has not ended by the login's limit fails, whatever the server sends or holds back.
int InstallTlsByDeadline(Connection& connection)
{
    HandshakeDeadline& deadline = connection.handshake;
    deadline.at = std::chrono::steady_clock::now() + std::chrono::seconds(kBindTimeLimit.tv_sec);
    if (!ControlSocket(connection, LBER_SB_OPT_GET_FD, &deadline.nSocket) ||
        connection.ldap.pfnAddLayer(SocketBuffer(connection), &g_handshakeLayer, kHandshakeLayerLevel, &deadline) != 0)
        return LDAP_LOCAL_ERROR;

    const int nCode = connection.ldap.pfnInstallTls(connection.pLdap);
    const bool bRemoved =
        connection.ldap.pfnRemoveLayer(SocketBuffer(connection), &g_handshakeLayer, kHandshakeLayerLevel) == 0;
    return nCode == LDAP_SUCCESS && !bRemoved ? LDAP_LOCAL_ERROR : nCode;
}

/// The library applies its time limit to a handshake only in asynchronous mode, and otherwise waits for ever. Its own
/// wait within the handshake would make the socket blocking again; with the layer underneath, every read and write
/// waits in the layer instead and the library never reaches that wait, so the socket stays non-blocking throughout.
/// Making it non-blocking once more for the steps after is a safeguard against a library that does reach it.
bool ShakeHands(Connection& connection)
{
    return ConfigureTls(connection) && connection.Set(LDAP_OPT_CONNECT_ASYNC, connection.ldap.pOptionOn) &&
           connection.Check("TLS", InstallTlsByDeadline(connection)) &&
           connection.Set(LDAP_OPT_CONNECT_ASYNC, LDAP_OPT_OFF) &&
           connection.Check("TLS", ControlSocket(connection, LBER_SB_OPT_SET_NONBLOCK, connection.ldap.pOptionOn)
                                       ? LDAP_SUCCESS
                                       : LDAP_LOCAL_ERROR);
}

/// The answer to a request of the connection's own, which must be the first message that comes for it. Waiting for
/// the whole answer, the library would keep every entry that a server sends under that request until it ends.
bool Answered(const Connection& connection, const char* pszStep, int nSent, int nMessageId, int nAnswerType)
{
    if (!connection.Check(pszStep, nSent))
        return false;

    timeval timeLimit = kBindTimeLimit;
    LDAPMessage* pMessage = nullptr;
    const int nType = connection.ldap.pfnResult(connection.pLdap, nMessageId, LDAP_MSG_ONE, &timeLimit, &pMessage);
    if (nType != nAnswerType)
    {
        connection.ldap.pfnFreeMessage(pMessage);
        const int nNoAnswer = nType == 0 ? LDAP_TIMEOUT : LDAP_SERVER_DOWN;
        return connection.Check(pszStep, nType > 0 ? LDAP_PROTOCOL_ERROR : nNoAnswer);
    }
    int nCode = LDAP_DECODING_ERROR;
    constexpr int kFreeMessage = 1;
    connection.ldap.pfnParseResult(connection.pLdap, pMessage, &nCode, nullptr, nullptr, nullptr, nullptr,
                                   kFreeMessage);
    return connection.Check(pszStep, nCode);
}

bool StartTls(Connection& connection)
{
    int nMessageId = 0;
    const int nSent = connection.ldap.pfnExtendedOperation(connection.pLdap, LDAP_EXOP_START_TLS, nullptr, nullptr,
                                                           nullptr, &nMessageId);
    return Answered(connection, "StartTLS", nSent, nMessageId, LDAP_RES_EXTENDED) && ShakeHands(connection);
}

bool Secure(Connection& connection)
{
    switch (connection.settings.nTlsMode)
    {
    case ZENVORO_LDAP_TLS_NONE:
        return true;
    case ZENVORO_LDAP_TLS_START:
        return StartTls(connection);
    case ZENVORO_LDAP_TLS_LDAPS:
        return ShakeHands(connection);
    default:
        return connection.Check("TLS mode", LDAP_PARAM_ERROR);
    }
}

bool LogIn(const Connection& connection)
{
    const Settings& settings = connection.settings;
    const std::string& strName = settings.strBindName.empty() ? settings.strUser : settings.strBindName;
    std::string strPassword = strName.empty() ? "" : settings.strPassword;
    berval password{strPassword.size(), strPassword.data()};
    int nMessageId = 0;
    const int nSent = connection.ldap.pfnBind(connection.pLdap, strName.c_str(), LDAP_SASL_SIMPLE, &password, nullptr,
                                              nullptr, &nMessageId);
    return Answered(connection, "bind", nSent, nMessageId, LDAP_RES_BIND);
}

std::list<std::string> ValuesOf(const Connection& connection, LDAPMessage* pEntry, const std::string& strAttribute)
{
    std::list<std::string> values;
    berval** ppValues = connection.ldap.pfnGetValues(connection.pLdap, pEntry, strAttribute.c_str());
    for (berval** ppValue = ppValues; ppValue != nullptr && *ppValue != nullptr; ++ppValue)
        values.emplace_back((*ppValue)->bv_val, (*ppValue)->bv_len);
    connection.ldap.pfnFreeValues(ppValues);
    return values;
}

/// The hits of one search so far. Those whose number is exactly the key go first: a caller's number also finds longer
/// numbers, and the caller's own entry is the one to show. Texts are cut to what a node holds.
class HitList
{
public:
    explicit HitList(const Connection& connection) : m_connection(connection) {}

    /// False, and the entry is not or not wholly taken, once the list holds as many as it may.
    bool Add(LDAPMessage* pEntry)
    {
        if (m_nEntries == ZENVORO_LDAP_MOST_HITS)
            return false;

        const auto valuesOf = [&](const std::string& strAttribute) {
            return ValuesOf(m_connection, pEntry, strAttribute);
        };
        ++m_nEntries;
        for (const Hit& hit : dirclient::HitsOfEntry(m_connection.settings, valuesOf))
        {
            if (m_nHits == ZENVORO_LDAP_MOST_HITS)
                return false;
            std::list<Hit>& hits = hit.strNumber == m_connection.strKey ? m_exact : m_others;
            hits.push_back({hit.strName.substr(0, sizeof(zenvoro_ldap_node::szName) - 1),
                            hit.strNumber.substr(0, sizeof(zenvoro_ldap_node::szNumber) - 1)});
            ++m_nHits;
        }
        return true;
    }

    std::list<Hit> Take()
    {
        m_exact.splice(m_exact.end(), m_others);
        return std::move(m_exact);
    }

private:
    const Connection& m_connection;
    std::list<Hit> m_exact;
    std::list<Hit> m_others;
    int m_nHits = 0;
    int m_nEntries = 0;
};

zenvoro_ldap_node* MakeNodes(const std::list<Hit>& hits)
{
    zenvoro_ldap_node* pFirst = nullptr;
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    {
        pFirst = new zenvoro_ldap_node{{}, {}, pFirst};
        CopyToField(pFirst->szName, it->strName);
        CopyToField(pFirst->szNumber, it->strNumber);
    }
    return pFirst;
}

} // namespace

void zenvoro_ldap_bind(zenvoro_ldap_handle* pHandle)
{
    // The library writes to its socket with write(): a server that hangs up would end the process.
    std::signal(SIGPIPE, SIG_IGN);

    const LdapLibrary* pLibrary = Ldap();
    if (pLibrary == nullptr)
    {
        *pHandle = nullptr;
        return;
    }
    auto pConnection = std::make_unique<Connection>(*pLibrary);
    *pHandle = Open(*pConnection) && Secure(*pConnection) && LogIn(*pConnection) ? pConnection.release() : nullptr;
}

namespace
{

/// What the server is asked to send at most; one that sends more is cut off all the same.
int SizeLimit(const Settings& settings)
{
    return settings.nMaxHits > 0 ? std::min(settings.nMaxHits, ZENVORO_LDAP_MOST_HITS) : ZENVORO_LDAP_MOST_HITS;
}

} // namespace

int zenvoro_ldap_search(zenvoro_ldap_handle* pHandle, zenvoro_ldap_search_param* pParameters, std::string_view key)
{
    if (*pHandle == nullptr || key.empty())
        return 0;

    Connection& connection = **pHandle;
    const Settings& settings = connection.settings;
    const std::string strFilter = dirclient::BuildFilter(settings, key);
    if (strFilter.empty())
        return connection.Check("search", LDAP_FILTER_ERROR);

    std::list<std::string> attributes = dirclient::WantedAttributes(settings);
    std::vector<char*> attributeTexts;
    for (std::string& strAttribute : attributes)
        attributeTexts.push_back(strAttribute.data());
    attributeTexts.push_back(nullptr);

    connection.strKey = key;
    return connection.Check("search",
                            connection.ldap.pfnSearch(connection.pLdap, settings.strBase.c_str(), LDAP_SCOPE_SUBTREE,
                                                      strFilter.c_str(), attributeTexts.data(), 0, nullptr, nullptr,
                                                      nullptr, SizeLimit(settings), &pParameters->nMessageId));
}

namespace
{

using Message = std::unique_ptr<LDAPMessage, decltype(&ldap_msgfree)>;

constexpr uint64_t kMicrosecondsPerMs = 1000;

/// The next message of the search, null when the time is up or the link is lost.
Message NextMessage(const Connection& connection, int nMessageId, uint64_t uDeadline)
{
    const uint64_t uLeftMs = uDeadline - std::min(uDeadline, kvaGetTickCount());
    timeval timeLimit{static_cast<time_t>(uLeftMs / MS_PER_SECOND),
                      static_cast<suseconds_t>(uLeftMs % MS_PER_SECOND * kMicrosecondsPerMs)};
    LDAPMessage* pMessage = nullptr;
    const int nKind = connection.ldap.pfnResult(connection.pLdap, nMessageId, LDAP_MSG_ONE, &timeLimit, &pMessage);
    Message message(pMessage, connection.ldap.pfnFreeMessage);
    if (nKind <= 0)
    {
        connection.Check("result", nKind == 0 ? LDAP_TIMEOUT : LDAP_SERVER_DOWN);
        message.reset();
    }
    return message;
}

/// Hits are taken as they come, so that a server that sends more than it was asked for holds no more than them.
bool ReadHits(const Connection& connection, int nMessageId, uint64_t uDeadline, HitList& hits)
{
    for (;;)
    {
        const Message message = NextMessage(connection, nMessageId, uDeadline);
        if (!message)
            return false;

        switch (connection.ldap.pfnMessageType(message.get()))
        {
        case LDAP_RES_SEARCH_ENTRY:
            if (hits.Add(message.get()))
                break;
            if (connection.settings.bLogging && connection.settings.nLogLevel >= APP_LOG_ERROR)
                app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR,
                        "LDAP search on %s: more than %d hits, the rest is left out",
                        connection.settings.strHost.c_str(), ZENVORO_LDAP_MOST_HITS);
            connection.ldap.pfnAbandon(connection.pLdap, nMessageId, nullptr, nullptr);
            return true;
        case LDAP_RES_SEARCH_RESULT: {
            int nCode = LDAP_DECODING_ERROR;
            connection.ldap.pfnParseResult(connection.pLdap, message.get(), &nCode, nullptr, nullptr, nullptr, nullptr,
                                           0);
            return nCode == LDAP_SIZELIMIT_EXCEEDED || connection.Check("result", nCode);
        }
        default:
            // Referrals are not followed.
            break;
        }
    }
}

} // namespace

int zenvoro_ldap_result(zenvoro_ldap_handle* pHandle, int nMessageId, const zenvoro_ldap_time_limit* pTimeLimit,
                        zenvoro_ldap_node** ppFirst)
{
    *ppFirst = nullptr;
    if (*pHandle == nullptr)
        return 0;

    const Connection& connection = **pHandle;
    const uint64_t uDeadline = kvaGetTickCount() +
                               static_cast<uint64_t>(std::max(pTimeLimit->nSeconds, 0)) * MS_PER_SECOND +
                               static_cast<uint64_t>(std::max(pTimeLimit->nMicroseconds, 0)) / kMicrosecondsPerMs;
    HitList hits(connection);
    if (!ReadHits(connection, nMessageId, uDeadline, hits))
        return 0;

    *ppFirst = MakeNodes(hits.Take());
    return 1;
}

void zenvoro_ldap_memfree(zenvoro_ldap_node* pFirst)
{
    while (pFirst != nullptr)
        delete std::exchange(pFirst, pFirst->pNext);
}

int zenvoro_ldap_ubind(zenvoro_ldap_handle* pHandle)
{
    delete std::exchange(*pHandle, nullptr);
    return 0;
}
