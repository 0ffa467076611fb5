#pragma once

#include <fetch/Fetch.h>

#include <string>

namespace NS_TA
{

/// Drives the transfer library for an action. The transfers block, and give a TaskActionErrorType.
class CNetworkFileActionDownloadHelper
{
public:
    void SetExtraInfo(const std::string& strExtraInfo) { m_strExtraInfo = strExtraInfo; }
    void SetSavedFilePath(const std::string& strPath) { m_strSavedPath = strPath; }
    void SetRemoteFilePath(const std::string& strUrl) { m_strUrl = strUrl; }
    void SetFileUsername(const std::string& strUser) { m_strUser = strUser; }
    void SetFilePassword(const std::string& strPassword) { m_strPassword = strPassword; }
    void SetCharset(const std::string& strCharset) { m_strCharset = strCharset; }

    const std::string& GetFileUsername() const { return m_strUser; }
    const std::string& GetFilePassword() const { return m_strPassword; }
    const std::string& GetRedirectURL() const { return m_strRedirectUrl; }
    bool IsTooLarge() const { return m_bTooLarge; }

    int DownloadFile();
    int TA_PostFile(bool bPut) { return TA_PostFile(bPut ? DL_METHOD_PUT : DL_METHOD_POST); }
    int TA_DeleteFile() { return TA_PostFile(DL_METHOD_DELETE); }
    /// On success exactly one of the two outputs is written.
    int DownloadRingFile(int& nRingIndex, std::string& strPath) const;

private:
    /// Moves "user:password@" from the URL into the credentials.
    bool ParseUserInfoFromURL();
    /// Printable ASCII only: a line end would add to the request.
    bool IsRightAsciiUrl() const;
    dl_request MakeRequest(dl_method eMethod) const;

    int HttpDownload();
    int HttpsDownload();
    int FtpDownload() const;
    int TftpDownload() const;
    int RingFileDownload(int& nRingIndex, std::string& strPath) const;
    int TA_PostFile(dl_method eMethod);
    int SaveHttpsBody(const std::string& strBody) const;

    std::string m_strExtraInfo;
    std::string m_strSavedPath;
    std::string m_strUrl;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strCharset;
    std::string m_strRedirectUrl;
    bool m_bTooLarge = false;
};

} // namespace NS_TA
