#pragma once

#include <workers/FileAction.h>

namespace NS_TA
{

class CNetworkFileActionDownloadHelper;

/// Moves one file between the phone and a server.
///
/// Reading downloads an HTTP, HTTPS, FTP or TFTP URL into the local file and loads it as the content; a failed
/// download leaves both as they were. Writing sends the local file (not the content) by HTTP POST or PUT, or sends
/// a DELETE. The URL goes out as given, apart from blanks: percent-encode values when building it.
class CNetworkFileAction : public CFileAction
{
public:
    CNetworkFileAction(const std::string& strLocalPath, const std::string& strRemoteUrl);
    ~CNetworkFileAction() override;

    bool Read() override;
    bool Write() override;

    const std::string& GetFilePathRemote() const { return m_strRemoteUrl; }

    /// Sent when the server asks for them. "user:password@" in the URL wins over these.
    void SetUsername(const std::string& strUser) { m_strUser = strUser; }
    void SetPassword(const std::string& strPassword) { m_strPassword = strPassword; }
    /// Named in an upload's Content-Type; "UTF-8" at first.
    void SetCharset(const std::string& strCharset) { m_strCharset = strCharset; }

    /// Only asks whether an "http://" URL answers "OK". Exec() is then always true; the error type tells the answer.
    /// A check runs in the background (see SetBackground()).
    void SetCheckUrl(bool bCheckUrl)
    {
        m_bCheckUrl = bCheckUrl;
        SetBackground(bCheckUrl);
    }
    /// Wins over SetPut().
    void SetDelete(bool bDelete) { m_bDelete = bDelete; }
    bool IsDelete() const { return m_bDelete; }
    void SetPut(bool bPut) { m_bPut = bPut; }
    bool IsPut() const { return m_bPut; }

    /// A note from the creator to the receiver; the action does nothing with it.
    void SetSendMess2UI(bool bSend) { m_bSendMess2UI = bSend; }
    bool IsSendMess2UI() const { return m_bSendMess2UI; }

    /// The credentials that the last transfer used.
    std::string GetUserName() const;
    std::string GetPassword() const;
    /// Where the server redirected the last download; empty when it did not.
    void GetRedirectURL(std::string& strUrl) const;
    /// Whether the last HTTP or HTTPS download failed for its size, which the error type does not tell.
    bool IsTooLarge() const;

private:
    void PrepareHelper();
    bool CheckUrl();

    std::string m_strRemoteUrl;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strCharset = "UTF-8";
    bool m_bCheckUrl = false;
    bool m_bDelete = false;
    bool m_bPut = false;
    bool m_bSendMess2UI = true;
    const std::unique_ptr<CNetworkFileActionDownloadHelper> m_pHelper;
};

} // namespace NS_TA

extern "C"
{
    /// Null when either text is null.
    NS_TA::CNetworkFileAction* TaskAction_CreateNetworkFileAction(const char* pszLocalPath, const char* pszRemoteUrl);
    /// Drops the creator's reference and gives the number left; 0 for null.
    int TaskAction_DestroyNetworkFileAction(NS_TA::CTaskAction* pAction);
}
