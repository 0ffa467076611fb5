#include "Settings.h"

#include <fetch/Fetch.h>
#include <misc/CharField.h>
#include <misc/Url.h>

#include <mutex>

namespace
{

std::mutex g_mutex;
fetch::Settings g_settings;

std::string* TextOption(dl_option eOption)
{
    switch (eOption)
    {
    case DL_OPTIONS_USER_AGENT:
        return &g_settings.strUserAgent;
    case DL_OPTIONS_SSL_CA_TRUST_PATH:
        return &g_settings.strTrustPath;
    case DL_OPTIONS_SSL_CA_TRUST_USE_PATH:
        return &g_settings.strTrustUsePath;
    case DL_OPTIONS_SSL_CA_SERVER_FILE:
        return &g_settings.strServerFile;
    case DL_OPTIONS_SSL_CA_SERVER_USE_FILE:
        return &g_settings.strServerUseFile;
    default:
        return nullptr;
    }
}

int StoreAtLeast(int& nOption, int nValue, int nLeast)
{
    if (nValue < nLeast)
        return DL_ERROR_ARGUMENT;
    nOption = nValue;
    return DL_OK;
}

} // namespace

fetch::Settings fetch::CurrentSettings()
{
    const std::lock_guard lock(g_mutex);
    return g_settings;
}

void dl_config_init()
{
    const std::lock_guard lock(g_mutex);
    g_settings = {};
}

int dl_set_option(dl_option eOption, int nValue)
{
    const std::lock_guard lock(g_mutex);
    switch (eOption)
    {
    case DL_OPTIONS_SSL_METHOD:
        return nValue == DL_SSL_NEGOTIATE ? DL_OK : DL_ERROR_ARGUMENT;
    case DL_OPTIONS_SSL_TRUST:
        return nValue == DL_TRUST_FOLDER_ONLY ? DL_OK : DL_ERROR_ARGUMENT;
    case DL_OPTIONS_MAX_REDIRECT:
        return StoreAtLeast(g_settings.nMaxRedirects, nValue, 0);
    case DL_OPTIONS_MAX_FILESIZE:
        return StoreAtLeast(g_settings.nMaxFileSize, nValue, 1);
    case DL_OPTIONS_TIMEOUT:
        return StoreAtLeast(g_settings.nTimeoutSeconds, nValue, 1);
    case DL_OPTIONS_USEIPV6:
        g_settings.bUseIpv6 = nValue != 0;
        return DL_OK;
    case DL_OPTIONS_SSL_CHECK_CN:
        g_settings.bCheckHostName = nValue != 0;
        return DL_OK;
    default:
        return DL_ERROR_ARGUMENT;
    }
}

int dl_set_option(dl_option eOption, std::string_view value)
{
    const std::lock_guard lock(g_mutex);
    std::string* pOption = TextOption(eOption);
    if (pOption == nullptr || HasControlCharacters(value))
        return DL_ERROR_ARGUMENT;
    *pOption = value;
    return DL_OK;
}

int dl_set_option(dl_option eOption, const dl_ring_entry& entry)
{
    if (eOption != DL_OPTIONS_RING_CFG || entry.uNumber >= DL_RING_TABLE_SIZE)
        return DL_ERROR_ARGUMENT;
    const std::lock_guard lock(g_mutex);
    g_settings.ringTable[entry.uNumber] = {entry.uRinger, std::string(FieldText(entry.szText))};
    return DL_OK;
}

void dl_log_init(int nTarget, int /*nFlags*/)
{
    const std::lock_guard lock(g_mutex);
    g_settings.bLogging = nTarget == DL_LOG_TO_APP_LOG;
}

void dl_set_log_module_level(int /*nModule*/, int nLevel)
{
    const std::lock_guard lock(g_mutex);
    g_settings.nLogLevel = nLevel;
}
