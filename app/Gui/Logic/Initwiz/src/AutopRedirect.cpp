// The half of CAutopControl that finds the provisioning server.
#include "AutopControl.h"

#include "ZeroLog.h"

#include <board/Network.h>
#include <firstboot/ZeroPages.h>
#include <firstbootview/InitwizUI.h>
#include <kva/Clock.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <misc/Url.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <workers/NetworkFileAction.h>

namespace
{

/// Only the outcome of a download matters; the provisioning program fetches the file for itself.
constexpr char PROBE_FILE[] = "/tmp/xxx.cfg";
constexpr char DEFAULT_MODEL_FILE[] = "model-common.cfg";
constexpr char CONFIG_SUFFIX[] = ".cfg";
constexpr char FTP_SCHEME[] = "ftp://";
constexpr std::string_view SCHEME_END = "://";
/// These would end the login part of a URL early, and a '%' would be read as the start of an escape.
constexpr char URL_DELIMITERS[] = ":/?#@%";

constexpr int MAX_FAILURES = 3;
constexpr int FAILURE_PAUSE_MS = 3000;
constexpr int MAX_RETRIES = 10;

std::string GetServiceUrl()
{
    std::string strBase = kvaGetRegistryString(cfg::kFactorySystemIni, "Redirect", "Server").c_str();
    if (strBase.empty())
        strBase = "https://" + std::string(configParser_GetConfigString(cfg::RedirectDefaultHost));
    return strBase + "/service.do?method=redirect&mac=" + netGetMACText('-');
}

std::string GetConfigMacFile()
{
    return netGetMACText(0) + CONFIG_SUFFIX;
}

std::string GetConfigFileByPhone()
{
    for (const char* pszIni : {cfg::kSystemIni, cfg::kFactorySystemIni})
    {
        std::string strName = kvaGetRegistryString(pszIni, "AutoProvision", "strCommName").c_str();
        if (!strName.empty())
            return strName;
    }
    return DEFAULT_MODEL_FILE;
}

std::string WithoutConfigFile(const std::string& strUrl)
{
    return strUrl.ends_with(CONFIG_SUFFIX) ? strUrl.substr(0, strUrl.rfind('/')) : strUrl;
}

std::string WithoutLogin(const std::string& strUrl)
{
    const std::optional<UrlCredentials> credentials = SplitUrlCredentials(strUrl);
    return credentials ? credentials->strUrl : strUrl;
}

} // namespace

void CAutopControl::ReadyRedirect()
{
    Initwiz_OpenDlg(ZERO_PAGE_REDIRECTOR_NOTE, false);
    if (m_strServerUrl.empty())
        m_strServiceUrl = GetServiceUrl();

    if (m_strServerUrl.empty() || m_strServerUrl == m_strServiceUrl)
        ReadyToConnect(m_strServiceUrl, Login::Withheld);
    else
        ConnectServer();
}

void CAutopControl::ConnectServer()
{
    // FTP sends a password unasked and in the clear, so it is tried anonymously first.
    const bool bAnonymous = std::exchange(m_bFirstConnection, false) && m_strServerUrl.starts_with(FTP_SCHEME);
    const Login eLogin = bAnonymous ? Login::Withheld : Login::Offered;
    ZERO_INFO("Connect server = %s\n", UrlForLog(m_strServerUrl).c_str());
    if (m_bModelFileNext)
        ConnectWithCfg(eLogin);
    else
        ConnectWithMac(eLogin);
}

void CAutopControl::ConnectWithMac(Login eLogin)
{
    ZERO_INFO("now try connect mac config\n");
    ReadyToConnect(PacketCfg(GetConfigMacFile()), eLogin);
}

void CAutopControl::ConnectWithCfg(Login eLogin)
{
    app_log(ZERO_MODEL_FILE_LOG_MODULE, APP_LOG_INFO, "now try connect cfg config\n");
    ReadyToConnect(PacketCfg(GetConfigFileByPhone()), eLogin);
}

void CAutopControl::ReadyToConnect(const std::string& strUrl, Login eLogin)
{
    ZERO_INFO("connect server, url = %s\n", UrlForLog(strUrl).c_str());
    NS_TA::CNetworkFileAction* pAction = TaskAction_CreateNetworkFileAction(PROBE_FILE, strUrl.c_str());
    pAction->SetSync(false);
    pAction->SetCallback(this);
    if (eLogin == Login::Offered && !m_strUserName.empty())
    {
        pAction->SetUsername(m_strUserName);
        pAction->SetPassword(m_strPassword);
    }

    if (!TaskAction_ExecAction(pAction))
        Initwiz_OpenDlg(ZERO_PAGE_UPDATE_FAIL, false);
    TaskAction_DestroyNetworkFileAction(pAction);
}

std::string CAutopControl::PacketCfg(const std::string& strFile)
{
    const bool bTooShort = m_strServerUrl.size() < std::string_view(CONFIG_SUFFIX).size();
    if (!m_bFileNameAppended && (bTooShort || m_strServerUrl.ends_with(CONFIG_SUFFIX)))
        return m_strServerUrl;

    m_bFileNameAppended = true;
    const std::string strFolder = WithoutConfigFile(m_strServerUrl);
    return strFolder + (strFolder.empty() || strFolder.ends_with('/') ? "" : "/") + strFile;
}

std::string CAutopControl::PacketRedirectURL() const
{
    if (m_strUserName.empty() || m_strServerUrl.find(SCHEME_END) == std::string::npos)
        return m_strServerUrl;

    std::string strUrl = WithoutLogin(m_strServerUrl);
    return strUrl.insert(strUrl.find(SCHEME_END) + SCHEME_END.size(),
                         PercentEncodeOnly(m_strUserName, URL_DELIMITERS) + ':' +
                             PercentEncodeOnly(m_strPassword, URL_DELIMITERS) + '@');
}

void CAutopControl::ParseUserName()
{
    std::optional<UrlCredentials> credentials = SplitUrlCredentials(m_strServerUrl);
    if (!credentials)
        return;

    m_strServerUrl = std::move(credentials->strUrl);
    m_strUserName = std::move(credentials->strUser);
    m_strPassword = std::move(credentials->strPassword);
    m_bAskOnRefusal = false;
}

void CAutopControl::OnTaskActionCallback(NS_TA::CTaskAction* pAction)
{
    // It may hold the accounts' passwords.
    DeviceFiles::Remove(PROBE_FILE);
    if (pAction == nullptr || !IsRedirectEnable())
        return;

    const auto& download = *static_cast<NS_TA::CNetworkFileAction*>(pAction);
    std::string strTarget;
    download.GetRedirectURL(strTarget);
    if (!strTarget.empty())
        m_strServerUrl = strTarget;

    ZERO_INFO("redirect result = %d\n", download.GetTaskActionErrorType());
    switch (download.GetTaskActionErrorType())
    {
    case NS_TA::TA_NO_ERROR:
        return OnAccepted(download);
    case NS_TA::TA_REDIRECTED:
        return OnRedirected();
    case NS_TA::TA_UNAUTHORIZED:
        return OnRefused();
    default:
        return OnFailed();
    }
}

void CAutopControl::OnRedirected()
{
    ParseUserName();
    // Only FTP holds a known login back; anywhere else a refusal means that it is wrong.
    m_bAskOnRefusal = !m_strServerUrl.starts_with(FTP_SCHEME) || m_strUserName.empty();
    RetryAtOnce();
}

void CAutopControl::OnRefused()
{
    ParseUserName();
    if (std::exchange(m_bAskOnRefusal, true))
        Initwiz_OpenDlg(ZERO_PAGE_REDIRECTOR_CONFIG, false);
    else
        RetryAtOnce();
}

void CAutopControl::OnFailed()
{
    ++m_nFailures;
    ZERO_INFO("retry connect times = %d\n", m_nFailures);
    if (m_nFailures >= MAX_FAILURES)
    {
        Initwiz_OpenDlg(ZERO_PAGE_UPDATE_FAIL, false);
        return;
    }

    kvaSleep(FAILURE_PAUSE_MS);
    m_bModelFileNext = !m_bModelFileNext;
    ReadyRedirect();
}

void CAutopControl::OnAccepted(const NS_TA::CNetworkFileAction& action)
{
    if (m_bFileNameAppended)
        m_strServerUrl = WithoutConfigFile(m_strServerUrl);

    m_strUserName = action.GetUserName();
    m_strPassword = action.GetPassword();
    configParser_SetConfigString(cfg::RedirectUser, m_strUserName);
    configParser_SetConfigString(cfg::RedirectPassword, m_strPassword);
    LaunchAutoP();
}

void CAutopControl::RetryAtOnce()
{
    if (++m_nRetries <= MAX_RETRIES)
    {
        ReadyRedirect();
        return;
    }

    ZERO_WARN("giving up on a redirect loop\n");
    Initwiz_OpenDlg(ZERO_PAGE_UPDATE_FAIL, false);
}
