#include "Transfer.h"

#include "Settings.h"
#include "TrustStore.h"

#include <kva/DeviceFiles.h>
#include <kva/Thread.h>
#include <misc/LateLibrary.h>
#include <misc/Text.h>
#include <misc/Url.h>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <chrono>
#include <optional>

namespace fetch
{
namespace
{

using Clock = std::chrono::steady_clock;

/// The functions of libcurl that transfers call. The library, with the dozens that it loads in turn, is opened and
/// started by the first transfer, not with the phone. Any thread.
struct CurlLibrary
{
    decltype(&curl_easy_init) pfnInit = nullptr;
    decltype(&curl_easy_setopt) pfnSetOption = nullptr;
    decltype(&curl_easy_perform) pfnPerform = nullptr;
    decltype(&curl_easy_getinfo) pfnGetInfo = nullptr;
    decltype(&curl_easy_cleanup) pfnCleanup = nullptr;
    decltype(&curl_slist_append) pfnAppend = nullptr;
    decltype(&curl_slist_free_all) pfnFreeAll = nullptr;
    decltype(&curl_easy_strerror) pfnDescribe = nullptr;
};

std::optional<CurlLibrary> OpenAndStart()
{
    void* pLibrary = OpenLateLibrary(LIBCURL_SONAME);
    CurlLibrary curl;
    decltype(&curl_global_init) pfnStart = nullptr;
    const bool bComplete = FindLateFunction(pLibrary, "curl_global_init", pfnStart) &&
                           FindLateFunction(pLibrary, "curl_easy_init", curl.pfnInit) &&
                           FindLateFunction(pLibrary, "curl_easy_setopt", curl.pfnSetOption) &&
                           FindLateFunction(pLibrary, "curl_easy_perform", curl.pfnPerform) &&
                           FindLateFunction(pLibrary, "curl_easy_getinfo", curl.pfnGetInfo) &&
                           FindLateFunction(pLibrary, "curl_easy_cleanup", curl.pfnCleanup) &&
                           FindLateFunction(pLibrary, "curl_slist_append", curl.pfnAppend) &&
                           FindLateFunction(pLibrary, "curl_slist_free_all", curl.pfnFreeAll) &&
                           FindLateFunction(pLibrary, "curl_easy_strerror", curl.pfnDescribe);
    // Its start is safe from any thread in the versions that we build with.
    if (!bComplete || pfnStart(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

/// Null when libcurl cannot be opened or started.
const CurlLibrary* Curl()
{
    static const std::optional<CurlLibrary> s_curl = OpenAndStart();
    return s_curl ? &*s_curl : nullptr;
}

constexpr size_t kMaxRedirectLength = 511;

constexpr long kFirstSuccessStatus = 200;
constexpr long kFirstRedirectStatus = 300;
constexpr long kStatusUnauthorized = 401;
constexpr int kStatusNotFound = 404;

int CodeOfFailure(CURLcode eFailure)
{
    switch (eFailure)
    {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return DL_ERROR_ARGUMENT;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return DL_ERROR_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
        return DL_ERROR_TIMEOUT;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:
        return DL_ERROR_TOO_LARGE;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_PEER_FAILED_VERIFICATION:
        return DL_ERROR_TLS;
    case CURLE_TOO_MANY_REDIRECTS:
        return DL_ERROR_REDIRECT;
    case CURLE_LOGIN_DENIED:
        return DL_ERROR_FTP_LOGIN;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_TFTP_NOTFOUND:
        return kStatusNotFound;
    default:
        return DL_ERROR_TRANSFER;
    }
}

class CTransfer
{
public:
    /// The library must have opened.
    explicit CTransfer(const CurlLibrary& curl) : m_curl(curl) {}
    CTransfer(const CTransfer&) = delete;
    CTransfer& operator=(const CTransfer&) = delete;
    ~CTransfer()
    {
        m_curl.pfnCleanup(m_pCurl);
        m_curl.pfnFreeAll(m_pHeaders);
    }

    Answer Run(const dl_request& request, const char* pszSchemes, Redirects eRedirects)
    {
        SetTarget(request, pszSchemes, eRedirects);
        SetContent(request);
        SetLimits();
        SetTls();

        char szError[CURL_ERROR_SIZE] = {};
        Set(CURLOPT_ERRORBUFFER, szError);
        const CURLcode eOutcome = m_bConfigured ? m_curl.pfnPerform(m_pCurl) : CURLE_FAILED_INIT;
        Set(CURLOPT_ERRORBUFFER, nullptr);

        m_answer.result = eOutcome == CURLE_OK ? ResultOfStatus() : ResultOfFailure(request.strUrl, eOutcome, szError);
        m_answer.strRedirectUrl = RedirectTarget(request.strUrl);
        if (m_answer.result.nCode != DL_OK && m_settings.Logs(APP_LOG_NOTICE))
            app_log(LOG_MODULE_PLATFORM, APP_LOG_NOTICE, "fetch %s: %s", UrlForLog(request.strUrl).c_str(),
                    m_answer.result.strMessage.c_str());
        return std::move(m_answer);
    }

private:
    /// A limit or check that could not be set must stop the transfer, not be skipped.
    template <class Value>
    void Set(CURLoption eOption, Value value)
    {
        m_bConfigured = m_curl.pfnSetOption(m_pCurl, eOption, value) == CURLE_OK && m_bConfigured;
    }

    /// libcurl's own text names the host and port that it read, which may be a user and a password where the
    /// authority is not a valid one (see UrlAuthority).
    std::string FailureText(const std::string& strUrl, CURLcode eFailure, const char* pszDetail) const
    {
        return UrlHostMayBeLogin(strUrl) ? m_curl.pfnDescribe(eFailure) : pszDetail;
    }

    dl_result ResultOfFailure(const std::string& strUrl, CURLcode eFailure, const char* pszDetail) const
    {
        if (m_uHeaderBytes > kMostHeaderBytes)
            return {DL_ERROR_TOO_LARGE, "more than " + std::to_string(kMostHeaderBytes) + " bytes of headers"};
        return {CodeOfFailure(eFailure), FailureText(strUrl, eFailure, pszDetail)};
    }

    template <class Value>
    Value Get(CURLINFO eInfo) const
    {
        Value value{};
        m_curl.pfnGetInfo(m_pCurl, eInfo, &value);
        return value;
    }

    void SetTarget(const dl_request& request, const char* pszSchemes, Redirects eRedirects)
    {
        Set(CURLOPT_URL, CommonAPI_TranslateString(request.strUrl, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, pszSchemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, pszSchemes);
        Set(CURLOPT_FOLLOWLOCATION, long{eRedirects == Redirects::Follow});
        Set(CURLOPT_IPRESOLVE, long{m_settings.bUseIpv6 ? CURL_IPRESOLVE_WHATEVER : CURL_IPRESOLVE_V4});
        Set(CURLOPT_PROXY, ""); // whatever the environment says
        Set(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_NOCWD});
        Set(CURLOPT_TFTP_NO_OPTIONS, 1L); // with them, an empty file counts as a protocol error
        Set(CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        if (request.strUser.empty())
            return;
        Set(CURLOPT_USERNAME, request.strUser.c_str());
        Set(CURLOPT_PASSWORD, request.strPassword.c_str());
    }

    void SetContent(const dl_request& request)
    {
        std::list<std::string> headers{"Expect:"};
        CommonAPI_ParseStringBySeparator(request.strHeaders, '\n', headers);
        for (const std::string& strHeader : headers)
            m_pHeaders = m_curl.pfnAppend(m_pHeaders, strHeader.c_str());
        Set(CURLOPT_HTTPHEADER, m_pHeaders);
        Set(CURLOPT_USERAGENT, m_settings.strUserAgent.c_str());

        if (request.eMethod == DL_METHOD_POST || request.eMethod == DL_METHOD_PUT)
        {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.strBody.size()));
            Set(CURLOPT_POSTFIELDS, request.strBody.data());
        }
        if (request.eMethod == DL_METHOD_PUT || request.eMethod == DL_METHOD_DELETE)
            Set(CURLOPT_CUSTOMREQUEST, request.eMethod == DL_METHOD_PUT ? "PUT" : "DELETE");
    }

    void SetLimits()
    {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_MAXREDIRS, long{m_settings.nMaxRedirects});
        Set(CURLOPT_MAXFILESIZE, long{m_settings.nMaxFileSize});
        Set(CURLOPT_CONNECTTIMEOUT, long{m_settings.nTimeoutSeconds});
        Set(CURLOPT_WRITEFUNCTION, OnData);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    void SetTls()
    {
        constexpr long kVerifyHostName = 2;
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, m_settings.bCheckHostName ? kVerifyHostName : 0L);
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAPATH, nullptr);
        Set(CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);
        Set(CURLOPT_SSL_CTX_DATA, this);
        if (DeviceFiles::IsFile(m_settings.OwnCertificate()))
            Set(CURLOPT_SSLCERT, DeviceFiles::HostPath(m_settings.OwnCertificate()).c_str());
    }

    dl_result ResultOfStatus() const
    {
        const long nStatus = Get<long>(CURLINFO_RESPONSE_CODE);
        const bool bHttp = StartsWithNoCase(TextOrEmpty(Get<const char*>(CURLINFO_SCHEME)), "http");
        if (!bHttp || (nStatus >= kFirstSuccessStatus && nStatus < kFirstRedirectStatus))
            return {};

        dl_result result{static_cast<int>(nStatus), "status " + std::to_string(nStatus)};
        if (nStatus < kFirstSuccessStatus)
            result.nCode = DL_ERROR_TRANSFER;
        else if (nStatus == kStatusUnauthorized)
            result.nCode = DL_ERROR_HTTP_LOGIN;
        else if (Get<const char*>(CURLINFO_REDIRECT_URL) != nullptr)
            result.nCode = DL_ERROR_REDIRECT;
        return result;
    }

    std::string RedirectTarget(std::string_view requested) const
    {
        std::string_view target = TextOrEmpty(Get<const char*>(CURLINFO_REDIRECT_URL));
        if (target.empty() && Get<long>(CURLINFO_REDIRECT_COUNT) > 0)
        {
            // libcurl also counts a request that it repeated with the login.
            const std::string_view last = TextOrEmpty(Get<const char*>(CURLINFO_EFFECTIVE_URL));
            target = last != requested ? last : "";
        }
        return std::string(target.size() <= kMaxRedirectLength ? target : "");
    }

    static size_t OnData(char* pData, size_t /*uItemSize*/, size_t uSize, void* pContext)
    {
        auto& self = *static_cast<CTransfer*>(pContext);
        if (uSize > static_cast<size_t>(self.m_settings.nMaxFileSize) - self.m_answer.strBody.size())
            return 0;
        self.m_answer.strBody.append(pData, uSize);
        return uSize;
    }

    /// Each status or header line of every answer, each trailer, and each reply of an FTP server.
    static size_t OnHeader(char* /*pLine*/, size_t /*uItemSize*/, size_t uSize, void* pContext)
    {
        auto& self = *static_cast<CTransfer*>(pContext);
        self.m_uHeaderBytes += uSize;
        return self.m_uHeaderBytes <= kMostHeaderBytes ? uSize : 0;
    }

    /// Called at least once a second; not 0 gives up.
    static int OnProgress(void* pContext, curl_off_t, curl_off_t nReceived, curl_off_t, curl_off_t nSent)
    {
        const chThreadLocal* pThread = msgGetCurrentThreadObject();
        return static_cast<CTransfer*>(pContext)->IsOutOfTime(nReceived + nSent) ||
               (pThread != nullptr && pThread->IsShuttingDown());
    }

    /// Each stretch of the time-out, counted from the start, must move its share of bytes, and the whole transfer
    /// must end within its own limit. Bytes of headers do not count.
    bool IsOutOfTime(curl_off_t nMoved)
    {
        const Clock::time_point now = Clock::now();
        const std::chrono::seconds stretch(m_settings.nTimeoutSeconds);
        if (now - m_start >= stretch * kTimeoutsPerTransfer)
            return true;
        if (now - m_stretchStart < stretch)
            return false;
        if (nMoved - m_nMovedBeforeStretch < curl_off_t{kLeastBytesPerSecond} * m_settings.nTimeoutSeconds)
            return true;
        m_stretchStart = now;
        m_nMovedBeforeStretch = nMoved;
        return false;
    }

    static CURLcode OnTlsContext(CURL*, void* pTlsContext, void* pContext)
    {
        const std::string& strFolder = static_cast<CTransfer*>(pContext)->m_settings.TrustFolder();
        SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(pTlsContext), TrustStoreOf(strFolder).get());
        return CURLE_OK;
    }

    const CurlLibrary& m_curl;
    const Settings m_settings = CurrentSettings();
    CURL* const m_pCurl = m_curl.pfnInit();
    curl_slist* m_pHeaders = nullptr;
    bool m_bConfigured = true;
    Answer m_answer;
    size_t m_uHeaderBytes = 0;
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_stretchStart = m_start;
    curl_off_t m_nMovedBeforeStretch = 0;
};

} // namespace

Answer Transfer(const dl_request& request, const char* pszSchemes, Redirects eRedirects)
{
    if (HasControlCharacters(request.strUrl + request.strUser + request.strPassword))
        return {{DL_ERROR_ARGUMENT, "control character in the URL or credentials"}, {}, {}};
    // Loading the authorities is our own time, and must not run down the server's.
    const CurlLibrary* pCurl = Curl();
    if (pCurl == nullptr)
        return {{DL_ERROR_TRANSFER, "the transfer library is missing"}, {}, {}};
    if (StartsWithNoCase(request.strUrl, "https:"))
        TrustStoreOf(CurrentSettings().TrustFolder());
    return CTransfer(*pCurl).Run(request, pszSchemes, eRedirects);
}

} // namespace fetch
