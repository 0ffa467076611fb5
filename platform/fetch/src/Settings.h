#pragma once

#include <fetch/Options.h>
#include <logsink/Log.h>

#include <array>
#include <string>

namespace fetch
{

struct RingEntry
{
    int nRinger = 0;
    std::string strText;
};

struct Settings
{
    const std::string& TrustFolder() const { return strTrustUsePath.empty() ? strTrustPath : strTrustUsePath; }
    const std::string& OwnCertificate() const { return strServerUseFile.empty() ? strServerFile : strServerUseFile; }
    bool Logs(int nLevel) const { return bLogging && nLevel <= nLogLevel; }

    std::string strUserAgent;
    std::string strTrustPath;
    std::string strTrustUsePath;
    std::string strServerFile;
    std::string strServerUseFile;
    int nMaxRedirects = 5;
    int nMaxFileSize = 1024 * 1024;
    int nTimeoutSeconds = 5;
    bool bUseIpv6 = false;
    bool bCheckHostName = true;
    bool bLogging = false;
    int nLogLevel = APP_LOG_WARNING;
    std::array<RingEntry, DL_RING_TABLE_SIZE> ringTable;
};

Settings CurrentSettings();

} // namespace fetch
