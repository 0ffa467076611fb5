#include <fetch/Fetch.h>

#include "Settings.h"
#include "Transfer.h"

#include <kva/DeviceFiles.h>
#include <misc/Text.h>
#include <misc/Url.h>

#include <atomic>

using fetch::Answer;
using fetch::Redirects;

struct dl_http_answer
{
    std::string strBody;
    size_t uRead = 0;
};

namespace
{

/// Rings are saved under a few names in turn: calls that ring together keep their files, and /tmp does not fill up.
constexpr unsigned kRingFileCount = 8;

int Fail(dl_result& result, dl_error eError, const char* pszMessage)
{
    result = {eError, pszMessage};
    return eError;
}

int Save(const Answer& answer, const std::string& strSavedPath, dl_result& result)
{
    result = answer.result;
    if (result.nCode == DL_OK && !DeviceFiles::Replace(strSavedPath, answer.strBody))
        return Fail(result, DL_ERROR_FILE, "cannot write the file");
    return result.nCode;
}

int ReceiveFile(const char* pszScheme, const std::string& strHost, int nPort, const std::string& strPath,
                dl_request request, const std::string& strSavedPath, dl_result& result)
{
    // A path that names a folder would fetch its listing.
    if (strHost.empty() || strHost.find_first_of("/?#@") != strHost.npos || nPort <= 0 || nPort > UINT16_MAX ||
        strPath.empty() || strPath.ends_with('/') || HasControlCharacters(strPath))
        return Fail(result, DL_ERROR_ARGUMENT, "bad host, port or path");

    request.strUrl = CommonAPI_FormatString("%s://%s:%d/%s", pszScheme, strHost.c_str(), nPort,
                                            PercentEncodeOnly(strPath, "?#").c_str());
    return Save(fetch::Transfer(request, pszScheme, Redirects::Report), strSavedPath, result);
}

std::optional<int> FindRinger(const std::string& strUrl, const std::string& strAlertInfo)
{
    std::optional<int> ringer;
    size_t uLongest = 0;
    for (const auto table = fetch::CurrentSettings().ringTable; const fetch::RingEntry& entry : table)
    {
        if (entry.strText.size() > uLongest &&
            (CommonAPI_StringMatch(strAlertInfo, entry.strText) || EqualsNoCase(strUrl, entry.strText)))
        {
            ringer = entry.nRinger;
            uLongest = entry.strText.size();
        }
    }
    return ringer;
}

std::string NextRingFile()
{
    static std::atomic<unsigned> s_uNext = 0;
    return CommonAPI_FormatString("/tmp/distinctive_ring_%u.wav", s_uNext++ % kRingFileCount);
}

} // namespace

int dl_http_recv_to_file(const dl_request& request, const std::string& strSavedPath, std::string& strRedirectUrl,
                         dl_result& result)
{
    const Answer answer = fetch::Transfer(request, fetch::kAllSchemes, Redirects::Follow);
    strRedirectUrl = answer.strRedirectUrl;
    return Save(answer, strSavedPath, result);
}

int dl_http_open(dl_http_handle* pHandle, const dl_request& request, std::string& strRedirectUrl, dl_result& result)
{
    Answer answer = fetch::Transfer(request, fetch::kWebSchemes, Redirects::Report);
    strRedirectUrl = answer.strRedirectUrl;
    result = answer.result;
    *pHandle = result.nCode == DL_OK ? new dl_http_answer{std::move(answer.strBody)} : nullptr;
    return result.nCode;
}

int dl_http_read(dl_http_handle handle, char* pBuffer, int nSize, dl_result& result)
{
    if (handle == nullptr || nSize <= 0)
        return Fail(result, DL_ERROR_ARGUMENT, "nothing to read");

    result = {};
    const size_t uCopied = handle->strBody.copy(pBuffer, static_cast<size_t>(nSize), handle->uRead);
    handle->uRead += uCopied;
    return static_cast<int>(uCopied);
}

void dl_http_close(dl_http_handle handle)
{
    delete handle;
}

int dl_ftp_recv_to_file(const std::string& strHost, int nPort, const std::string& strUser,
                        const std::string& strPassword, const std::string& strPath, const std::string& strSavedPath,
                        dl_result& result)
{
    dl_request login;
    login.strUser = strUser;
    login.strPassword = strPassword;
    return ReceiveFile("ftp", strHost, nPort, strPath, login, strSavedPath, result);
}

int dl_tftp_recv_to_file(const std::string& strHost, int nPort, const std::string& strPath,
                         const std::string& strSavedPath, dl_result& result)
{
    return ReceiveFile("tftp", strHost, nPort, strPath, {}, strSavedPath, result);
}

int dl_distinctive_ringtone_download(const std::string& strUrl, const std::string& strAlertInfo, int& nRinger,
                                     std::string& strSavedPath)
{
    if (const std::optional<int> ringer = FindRinger(strUrl, strAlertInfo))
    {
        nRinger = *ringer;
        return DL_RING_FROM_TABLE;
    }

    dl_request request;
    request.strUrl = strUrl;
    const Answer answer = fetch::Transfer(request, fetch::kAllSchemes, Redirects::Follow);
    if (answer.result.nCode != DL_OK)
        return answer.result.nCode;

    const std::string strFile = NextRingFile();
    if (answer.strBody.empty() || !DeviceFiles::Replace(strFile, answer.strBody))
        return DL_ERROR_FILE;
    strSavedPath = strFile;
    return DL_OK;
}
