// The part of the pool that hands the configuration to the transfer library.
#include <workers/TaskActionThreadManager.h>

#include "WorkersLog.h"

#include <board/Device.h>
#include <board/Network.h>
#include <fetch/Options.h>
#include <kva/Registry.h>
#include <misc/CharField.h>
#include <misc/Text.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>

namespace NS_TA
{
namespace
{

constexpr int kMaxRedirects = 5;
constexpr int kMaxFileSize = 1024 * 1024;
constexpr int kTimeoutSeconds = 5;
constexpr int kDefaultRinger = 1;

const std::string kCertsFolder = "/config//certs";

/// The values of HttpsCaCert. Any other trusts both folders.
enum TrustedAuthorities
{
    TRUST_FACTORY = 0,
    TRUST_CUSTOM = 2,
};

/// The values of HttpsDevCert. With any other the phone presents no certificate.
enum DeviceCertificate
{
    DEVICE_CERT_FACTORY = 0,
    DEVICE_CERT_CUSTOM = 1,
};

template <class Value>
void SetOption(dl_option eOption, const char* pszName, const Value& value)
{
    if (dl_set_option(eOption, value) != DL_OK)
        TA_WARN("set %s ERR!\n", pszName);
}
#define SET_OPTION(option, value) SetOption(option, #option, value)

std::string TrustFolderInUse()
{
    const int nChoice = configParser_GetConfigInt(cfg::HttpsCaCert);
    if (nChoice == TRUST_FACTORY)
        return kCertsFolder + "/phoneca";
    return nChoice == TRUST_CUSTOM ? kCertsFolder + "/ca" : kCertsFolder;
}

std::string CertificateInUse()
{
    const int nChoice = configParser_GetConfigInt(cfg::HttpsDevCert);
    if (nChoice == DEVICE_CERT_FACTORY)
        return kCertsFolder + "/phonedev/WebServer.pem";
    return nChoice == DEVICE_CERT_CUSTOM ? kCertsFolder + "/server/WebServer.pem" : kCertsFolder;
}

void ReplaceFirst(std::string& strText, std::string_view placeholder, const std::string& strValue)
{
    if (const size_t uAt = strText.find(placeholder); uAt != strText.npos)
        strText.replace(uAt, placeholder.size(), strValue);
}

} // namespace

void CTaskActionThreadManager::InitDownloadLib(const std::string& strTrustPath, const std::string& strServerCertFile)
{
    dl_config_init();
    dl_log_init(DL_LOG_TO_APP_LOG, 0);
    dl_set_log_module_level(DL_LOG_ALL_MODULES, APP_LOG_DEBUG);

    SetDownloadLibUserAgent();
    SET_OPTION(DL_OPTIONS_SSL_CA_TRUST_PATH, strTrustPath);
    SET_OPTION(DL_OPTIONS_SSL_CA_SERVER_FILE, strServerCertFile);
    SET_OPTION(DL_OPTIONS_SSL_CA_TRUST_USE_PATH, TrustFolderInUse());
    SET_OPTION(DL_OPTIONS_SSL_CA_SERVER_USE_FILE, CertificateInUse());
    SET_OPTION(DL_OPTIONS_SSL_CHECK_CN, configParser_GetConfigInt(cfg::HttpsCNValidation));
    SET_OPTION(DL_OPTIONS_SSL_METHOD, DL_SSL_NEGOTIATE);
    SET_OPTION(DL_OPTIONS_SSL_TRUST, DL_TRUST_FOLDER_ONLY);
    // Switching the address mode needs a restart, so the first answer stands for the life of the process.
    static const int s_nUseIpv6 = configParser_GetConfigInt(cfg::NetworkIPAddressMode) != 0;
    SET_OPTION(DL_OPTIONS_USEIPV6, s_nUseIpv6);
    SET_OPTION(DL_OPTIONS_MAX_REDIRECT, kMaxRedirects);
    SET_OPTION(DL_OPTIONS_TIMEOUT, kTimeoutSeconds);
    SET_OPTION(DL_OPTIONS_MAX_FILESIZE, kMaxFileSize);
    reload_distinct_ring();
    TA_INFO("InitDownloadLib end\n");
}

void CTaskActionThreadManager::SetDownloadLibUserAgent()
{
    const std::string strMac(netGetMACText(':', 0));
    std::string strAgent = configParser_GetConfigString(cfg::HttpUserAgent);
    ReplaceFirst(strAgent, "$FW_VER", configParser_GetConfigString(cfg::PhoneFirmware));
    ReplaceFirst(strAgent, "$HW_VER", str_dev_get_hardware_version());
    ReplaceFirst(strAgent, "$MAC_NO_COLON", CommonAPI_TranslateString(strMac, ":", "")); // before its prefix
    ReplaceFirst(strAgent, "$MAC", strMac);
    SET_OPTION(DL_OPTIONS_USER_AGENT, strAgent);
}

void CTaskActionThreadManager::reload_distinct_ring()
{
    for (uint8_t uNumber = 0; uNumber < DL_RING_TABLE_SIZE; ++uNumber)
    {
        const std::string strSection = "AlertInfo" + std::to_string(uNumber);
        dl_ring_entry entry{};
        entry.uNumber = uNumber;
        entry.uRinger =
            static_cast<uint8_t>(kvaGetRegistryInt(cfg::kUserIni, strSection.c_str(), "Ringer", kDefaultRinger));
        CopyToField(entry.szText, kvaGetRegistryString(cfg::kUserIni, strSection.c_str(), "Text", ""));
        SET_OPTION(DL_OPTIONS_RING_CFG, entry);
    }
}

} // namespace NS_TA
