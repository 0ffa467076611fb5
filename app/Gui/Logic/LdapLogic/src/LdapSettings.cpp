// The model's side that faces the configuration and the LDAP client's options.
#include "LdapLog.h"
#include "LdapModel.h"

#include <dirclient/LdapOptions.h>
#include <paramdb/ConfigParser.h>

namespace NS_LDAP
{
namespace
{

constexpr char kDefaultTitle[] = "LDAP";
constexpr char kTrustFolder[] = "/config//certs/ca";
constexpr char kOwnCertificate[] = "/config/certs/server/WebServer.pem";

bool IsSwitchedOn(const char* pszKey)
{
    return configParser_GetConfigInt(pszKey) == 1;
}

template <class Value>
void SetClientOption(zenvoro_ldap_option eOption, const char* pszName, const Value& value)
{
    if (zenvoro_ldap_set_option(eOption, value) == 0)
        return;
    if (eOption >= ZENVORO_LDAP_OPTIONS_TLS_MODE)
        DIRQUERY_WARN("set ZENVORO_LDAP_OPTIONS_%s ERR!\n", pszName);
    else
        DIRQUERY_INFO("set ZENVORO_LDAP_OPTIONS_%s failed.\n", pszName);
}

} // namespace

void CLdapModel::MyInitClient()
{
    const int nLevel = configParser_GetConfigInt(cfg::ServerLogLevel);
    zenvoro_ldap_config_init();
    zenvoro_ldap_log_init(ZENVORO_LDAP_LOG_TO_APP_LOG, 0);
    zenvoro_ldap_set_log_level(nLevel >= 0 && nLevel <= APP_LOG_INFO ? nLevel : APP_LOG_ERROR);
}

void CLdapModel::MyGetLdapConfigData(ConfigCache* pConfig)
{
    pConfig->strNameFilter = configParser_GetConfigString(cfg::LDAPNameFilter);
    pConfig->strNumberFilter = configParser_GetConfigString(cfg::LDAPNumberFilter);
    pConfig->strHost = configParser_GetConfigString(cfg::LDAPhost);
    pConfig->strBase = configParser_GetConfigString(cfg::LDAPbase);
    pConfig->strUser = configParser_GetConfigString(cfg::LDAPuser);
    pConfig->strPassword = configParser_GetConfigString(cfg::LDAPpswd);
    pConfig->strNameAttr = configParser_GetConfigString(cfg::LDAPNameAttr);
    pConfig->strNumberAttr = configParser_GetConfigString(cfg::LDAPNumbAttr);
    pConfig->strDisplayName = configParser_GetConfigString(cfg::LDAPDisplayName);
    pConfig->nPort = configParser_GetConfigInt(cfg::LDAPport);
    pConfig->nMaxHits = configParser_GetConfigInt(cfg::LDAPMaxHits);
    pConfig->nVersion = configParser_GetConfigInt(cfg::LDAPversion);
    pConfig->bSort = IsSwitchedOn(cfg::LDAPSort);
    pConfig->nTLSMode = configParser_GetConfigInt(cfg::LDAPTLSMode);
}

bool CLdapModel::LoadLADPconfig()
{
    ConfigCache config;
    MyGetLdapConfigData(&config);

#define SET_OPTION(name, value) SetClientOption(ZENVORO_LDAP_OPTIONS_##name, #name, value)
    SET_OPTION(PORT, config.nPort);
    SET_OPTION(VERSION, config.nVersion);
    SET_OPTION(MAXHITS, config.nMaxHits);
    SET_OPTION(MD5_ENABLE, 0);
    SET_OPTION(HOST, config.strHost);
    SET_OPTION(USER, config.strUser);
    SET_OPTION(PASSWORD, config.strPassword);
    SET_OPTION(BASE, config.strBase);
    SET_OPTION(DN, config.strUser);
    SET_OPTION(NAME_FILTER, config.strNameFilter);
    SET_OPTION(NUMBER_FILTER, config.strNumberFilter);
    SET_OPTION(NAME_ATTR, config.strNameAttr);
    SET_OPTION(NUMBER_ATTR, config.strNumberAttr);
    SET_OPTION(DISPALY_NAME, config.strDisplayName);
    SET_OPTION(TLS_MODE, config.nTLSMode);
    SET_OPTION(TLS_CA_DIR, kTrustFolder);
    SET_OPTION(TLS_CERT_FILE, kOwnCertificate);
#undef SET_OPTION
    return true;
}

std::string CLdapModel::GetName() const
{
    const std::string strName = configParser_GetConfigString(cfg::LDAPName);
    return strName.empty() ? kDefaultTitle : strName;
}

void CLdapModel::SetName(const std::string& strName)
{
    configParser_SetConfigString(cfg::LDAPName, strName.c_str());
}

bool CLdapModel::IsOn() const
{
    return IsSwitchedOn(cfg::LDAPSwitch);
}

void CLdapModel::SetStatus(bool bOn)
{
    configParser_SetConfigInt(cfg::LDAPSwitch, bOn ? 1 : 0);
}

bool CLdapModel::IsCallInSearchOn() const
{
    return IsSwitchedOn(cfg::LDAPCallInLookup);
}

void CLdapModel::SetCallInSearch(bool bOn)
{
    configParser_SetConfigInt(cfg::LDAPCallInLookup, bOn ? 1 : 0);
}

bool CLdapModel::IsCallOutSearchOn() const
{
    return IsSwitchedOn(cfg::LDAPCallOutLookup);
}

void CLdapModel::SetCallOutSearch(bool bOn)
{
    configParser_SetConfigInt(cfg::LDAPCallOutLookup, bOn ? 1 : 0);
}

} // namespace NS_LDAP
