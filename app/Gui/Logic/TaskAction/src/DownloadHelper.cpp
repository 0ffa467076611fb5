#include "DownloadHelper.h"

#include "WorkersLog.h"
#include "WritablePath.h"

#include <kva/DeviceFiles.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <misc/Url.h>
#include <workers/TaskAction.h>
#include <workers/TransferUrl.h>

#include <algorithm>

namespace NS_TA
{
namespace
{

/// For uploads and rings.
constexpr size_t kMaxUrlLength = 499;
constexpr int kReadChunkSize = 4096;

struct RemoteFile
{
    RemoteFile(const std::string& strUrl, const char* pszDefaultPort)
    {
        std::string strIgnored;
        ParserURLPath(strUrl, strIgnored, strIgnored, strHost, strPath, strPort, pszDefaultPort);
        // A port that is not a number from 1 to 65535 is not taken for its leading digits: as 0, it is refused.
        nPort = SplitUrlAuthority(strUrl).bValid ? LeadingNumber(strPort) : 0;
    }

    std::string strHost;
    std::string strPath;
    std::string strPort;
    int nPort = 0;
};

int ErrorOf(int nStatus)
{
    if (nStatus == DL_ERROR_HTTP_LOGIN || nStatus == DL_ERROR_FTP_LOGIN)
        return TA_UNAUTHORIZED;
    return nStatus < 0 || nStatus > TA_LAST_SERVER_STATUS ? TA_UNKNOWN_ERROR : nStatus;
}

std::string ReadBody(dl_http_handle handle, dl_result& result)
{
    std::string strBody;
    char chunk[kReadChunkSize];
    for (int nRead = 0; (nRead = dl_http_read(handle, chunk, kReadChunkSize, result)) > 0;)
        strBody.append(chunk, static_cast<size_t>(nRead));
    return strBody;
}

} // namespace

bool CNetworkFileActionDownloadHelper::ParseUserInfoFromURL()
{
    std::optional<UrlCredentials> credentials = SplitUrlCredentials(m_strUrl);
    if (!credentials)
        return false;

    m_strUser = std::move(credentials->strUser);
    m_strPassword = std::move(credentials->strPassword);
    m_strUrl = std::move(credentials->strUrl);
    return true;
}

bool CNetworkFileActionDownloadHelper::IsRightAsciiUrl() const
{
    return std::all_of(m_strUrl.begin(), m_strUrl.end(), [](char ch) { return ch >= ' ' && ch <= '~'; });
}

dl_request CNetworkFileActionDownloadHelper::MakeRequest(dl_method eMethod) const
{
    dl_request request;
    request.eMethod = eMethod;
    request.strUrl = m_strUrl;
    request.strUser = m_strUser;
    request.strPassword = m_strPassword;
    return request;
}

int CNetworkFileActionDownloadHelper::DownloadFile()
{
    m_strRedirectUrl.clear();
    m_bTooLarge = false;
    ParseUserInfoFromURL();
    if (m_strUrl.empty() || !IsRightAsciiUrl())
    {
        TA_INFO("DownloadFile: TA_FILE_INVALID_PATH\n");
        return TA_FILE_INVALID_PATH;
    }

    const NetworkFileProtocolType eProtocol = GetNetworkFileProtocolType(m_strUrl);
    if (eProtocol == NFP_NONE)
    {
        TA_INFO("DownloadFile: TA_PROTOCOL_NOT_SUPPORTED\n");
        return TA_PROTOCOL_NOT_SUPPORTED;
    }

    TA_INFO("DownloadFile: eProtocolType\n");
    if (m_strSavedPath.empty())
        return TA_FILE_INVALID_PATH;
    switch (eProtocol)
    {
    case NFP_HTTP:
        return HttpDownload();
    case NFP_HTTPS:
        return HttpsDownload();
    case NFP_FTP:
        return FtpDownload();
    default:
        return TftpDownload();
    }
}

int CNetworkFileActionDownloadHelper::HttpDownload()
{
    TA_INFO("Http download file: '%s' start.\n", UrlForLog(m_strUrl).c_str());
    dl_result result;
    if (dl_http_recv_to_file(MakeRequest(DL_METHOD_GET), m_strSavedPath, m_strRedirectUrl, result) != DL_OK)
        TA_INFO("dl_http_recv_to_file err! ret_response = %d, %s\n\n", result.nCode, result.strMessage.c_str());
    m_bTooLarge = result.nCode == DL_ERROR_TOO_LARGE;
    return ErrorOf(result.nCode);
}

int CNetworkFileActionDownloadHelper::HttpsDownload()
{
    TA_INFO("HttpsDownload start\n");
    dl_result result;
    dl_http_handle handle = nullptr;
    std::string strBody;
    if (dl_http_open(&handle, MakeRequest(DL_METHOD_GET), m_strRedirectUrl, result) == DL_OK)
        strBody = ReadBody(handle, result);
    dl_http_close(handle);

    m_bTooLarge = result.nCode == DL_ERROR_TOO_LARGE;
    int nError = result.nCode == DL_ERROR_REDIRECT ? TA_REDIRECTED : ErrorOf(result.nCode);
    // An empty body is saved too, or the previous download would pass for this one.
    if (nError == TA_NO_ERROR)
        nError = SaveHttpsBody(strBody);
    TA_INFO("HttpsDownload end\n");
    return nError;
}

int CNetworkFileActionDownloadHelper::SaveHttpsBody(const std::string& strBody) const
{
    if (DeviceFiles::Replace(m_strSavedPath, strBody))
        return TA_NO_ERROR;

    if (IsWritablePath(m_strSavedPath))
        TA_INFO("HttpsDownload write file err!\n\n");
    else
        TA_INFO("HttpsDownload open file err!\n\n");
    return TA_FILE_OPEN_FAILED;
}

int CNetworkFileActionDownloadHelper::FtpDownload() const
{
    const RemoteFile file(m_strUrl, "21");
    const std::string strShownPort = UrlHostMayBeLogin(m_strUrl) ? MaskSecret(file.strPort) : file.strPort;
    TA_INFO("dl_ftp_recv_to_file[RemoteFile[%s], user = %s, port = %s\n", UrlForLog(m_strUrl).c_str(),
            m_strUser.c_str(), strShownPort.c_str());
    dl_result result;
    if (dl_ftp_recv_to_file(file.strHost, file.nPort, m_strUser, m_strPassword, file.strPath, m_strSavedPath, result) !=
        DL_OK)
        TA_INFO("FtpDownload err! res = %d, %s\n\n", result.nCode, result.strMessage.c_str());
    return ErrorOf(result.nCode);
}

int CNetworkFileActionDownloadHelper::TftpDownload() const
{
    const RemoteFile file(m_strUrl, "69");
    TA_INFO("TftpDownload begin\n");
    dl_result result;
    if (dl_tftp_recv_to_file(file.strHost, file.nPort, file.strPath, m_strSavedPath, result) != DL_OK)
        TA_INFO("TftpDownload err! res = %d, %s\n\n", result.nCode, result.strMessage.c_str());
    TA_INFO("TftpDownload end\n");
    return ErrorOf(result.nCode);
}

int CNetworkFileActionDownloadHelper::TA_PostFile(dl_method eMethod)
{
    TA_INFO("TA_PostFile(%d)\n", eMethod);
    ParseUserInfoFromURL();
    if (m_strUrl.empty() || !IsRightAsciiUrl())
        return TA_FILE_INVALID_PATH;

    dl_request request = MakeRequest(eMethod);
    request.strUrl = EncodeHttp(m_strUrl).substr(0, kMaxUrlLength);
    if (eMethod != DL_METHOD_DELETE)
        request.strBody = DeviceFiles::Read(m_strSavedPath).value_or("");
    request.strHeaders = CommonAPI_FormatString("Content-Type:application/xml;charset=%s\r\nContent-Length:%zu\r\n",
                                                m_strCharset.c_str(), request.strBody.size());

    TA_INFO("PostFile: \n remotePath[%s]\n\n", UrlForLog(request.strUrl).c_str());
    dl_result result;
    dl_http_handle handle = nullptr;
    std::string strIgnoredRedirect;
    dl_http_open(&handle, request, strIgnoredRedirect, result);
    dl_http_close(handle);
    TA_INFO("IRet = %d\n", result.nCode);
    return ErrorOf(result.nCode);
}

int CNetworkFileActionDownloadHelper::DownloadRingFile(int& nRingIndex, std::string& strPath) const
{
    const int nStatus = RingFileDownload(nRingIndex, strPath);
    return nStatus == DL_OK || nStatus == DL_RING_FROM_TABLE ? TA_NO_ERROR : TA_UNKNOWN_ERROR;
}

int CNetworkFileActionDownloadHelper::RingFileDownload(int& nRingIndex, std::string& strPath) const
{
    const int nStatus = dl_distinctive_ringtone_download(m_strUrl.substr(0, kMaxUrlLength),
                                                         m_strExtraInfo.substr(0, kMaxUrlLength), nRingIndex, strPath);
    TA_INFO("distinctive_ringtone_download: return %d\n", nStatus);
    return nStatus;
}

} // namespace NS_TA
