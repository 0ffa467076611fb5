#pragma once

#include <dirclient/LdapOptions.h>
#include <logsink/Log.h>

#include <string>

namespace dirclient
{

struct Settings
{
    int nPort = 389;
    int nVersion = 3;
    int nMaxHits = 0;
    int nTlsMode = ZENVORO_LDAP_TLS_NONE;
    std::string strHost;
    std::string strBindName;
    std::string strUser;
    std::string strPassword;
    std::string strBase;
    std::string strNameFilter;
    std::string strNumberFilter;
    std::string strNameAttributes;
    std::string strNumberAttributes;
    std::string strDisplayName;
    std::string strTrustFolder;
    std::string strOwnCertificate;
    bool bLogging = false;
    int nLogLevel = APP_LOG_ERROR;
};

Settings CurrentSettings();

} // namespace dirclient
