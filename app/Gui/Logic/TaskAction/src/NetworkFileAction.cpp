#include <workers/NetworkFileAction.h>

#include "DownloadHelper.h"
#include "LoadUrl.h"
#include "WorkersLog.h"

#include <workers/TransferUrl.h>

namespace NS_TA
{
namespace
{

constexpr size_t kMaxCheckUrlLength = 260;

TaskActionErrorType ErrorOf(Load_URL::Outcome eOutcome)
{
    switch (eOutcome)
    {
    case Load_URL::Outcome::Ok:
        return TA_NO_ERROR;
    case Load_URL::Outcome::NotOk:
        return TA_URL_CHECK_NOK;
    case Load_URL::Outcome::OtherAnswer:
        return TA_URL_CHECK_BAD_ANSWER;
    case Load_URL::Outcome::TimedOut:
        return TA_URL_CHECK_TIMEOUT;
    case Load_URL::Outcome::NoAnswer:
        break;
    }
    return TA_URL_CHECK_FAILED;
}

} // namespace

CNetworkFileAction::CNetworkFileAction(const std::string& strLocalPath, const std::string& strRemoteUrl)
    : CFileAction(strLocalPath), m_strRemoteUrl(strRemoteUrl),
      m_pHelper(std::make_unique<CNetworkFileActionDownloadHelper>())
{
    SetRequestType(TA_REQUEST_NETWORK_FILE);
}

CNetworkFileAction::~CNetworkFileAction() = default;

bool CNetworkFileAction::Read()
{
    if (m_bCheckUrl)
        return CheckUrl();

    PrepareHelper();
    if (const int nStatus = m_pHelper->DownloadFile(); nStatus != TA_NO_ERROR)
    {
        TA_INFO("download Fail\n");
        return Finish(nStatus);
    }
    return Finish(LoadFileContent());
}

bool CNetworkFileAction::Write()
{
    if (m_bCheckUrl)
        return CheckUrl();

    PrepareHelper();
    return Finish(m_bDelete ? m_pHelper->TA_DeleteFile() : m_pHelper->TA_PostFile(m_bPut));
}

std::string CNetworkFileAction::GetUserName() const
{
    return m_pHelper->GetFileUsername();
}

std::string CNetworkFileAction::GetPassword() const
{
    return m_pHelper->GetFilePassword();
}

void CNetworkFileAction::GetRedirectURL(std::string& strUrl) const
{
    strUrl = m_pHelper->GetRedirectURL();
}

bool CNetworkFileAction::IsTooLarge() const
{
    return m_pHelper->IsTooLarge();
}

void CNetworkFileAction::PrepareHelper()
{
    m_pHelper->SetRemoteFilePath(m_strRemoteUrl);
    m_pHelper->SetSavedFilePath(GetFilePath());
    m_pHelper->SetFileUsername(m_strUser);
    m_pHelper->SetFilePassword(m_strPassword);
    m_pHelper->SetCharset(m_strCharset);
}

bool CNetworkFileAction::CheckUrl()
{
    SetTaskActionErrorType(ErrorOf(Load_URL().http_receive(EncodeHttp(m_strRemoteUrl).substr(0, kMaxCheckUrlLength))));
    return true;
}

} // namespace NS_TA
