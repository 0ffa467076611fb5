#include "Settings.h"

#include <mutex>

using dirclient::Settings;

namespace
{

constexpr int kAccepted = 0;
constexpr int kRefused = -1;

template <class Value>
struct Option
{
    zenvoro_ldap_option eOption;
    Value Settings::*pMember;
};

constexpr Option<int> kNumberOptions[] = {
    {ZENVORO_LDAP_OPTIONS_PORT, &Settings::nPort},
    {ZENVORO_LDAP_OPTIONS_VERSION, &Settings::nVersion},
    {ZENVORO_LDAP_OPTIONS_MAXHITS, &Settings::nMaxHits},
    {ZENVORO_LDAP_OPTIONS_TLS_MODE, &Settings::nTlsMode},
};

constexpr Option<std::string> kTextOptions[] = {
    {ZENVORO_LDAP_OPTIONS_HOST, &Settings::strHost},
    {ZENVORO_LDAP_OPTIONS_DN, &Settings::strBindName},
    {ZENVORO_LDAP_OPTIONS_USER, &Settings::strUser},
    {ZENVORO_LDAP_OPTIONS_PASSWORD, &Settings::strPassword},
    {ZENVORO_LDAP_OPTIONS_BASE, &Settings::strBase},
    {ZENVORO_LDAP_OPTIONS_NAME_FILTER, &Settings::strNameFilter},
    {ZENVORO_LDAP_OPTIONS_NUMBER_FILTER, &Settings::strNumberFilter},
    {ZENVORO_LDAP_OPTIONS_NAME_ATTR, &Settings::strNameAttributes},
    {ZENVORO_LDAP_OPTIONS_NUMBER_ATTR, &Settings::strNumberAttributes},
    {ZENVORO_LDAP_OPTIONS_DISPALY_NAME, &Settings::strDisplayName},
    {ZENVORO_LDAP_OPTIONS_TLS_CA_DIR, &Settings::strTrustFolder},
    {ZENVORO_LDAP_OPTIONS_TLS_CERT_FILE, &Settings::strOwnCertificate},
};

std::mutex g_mutex;
Settings g_settings;

template <class Member, class Value>
int Store(Member Settings::*pMember, Value value)
{
    const std::lock_guard lock(g_mutex);
    g_settings.*pMember = value;
    return kAccepted;
}

template <class Table, class Value>
int StoreOption(const Table& table, zenvoro_ldap_option eOption, Value value)
{
    for (const auto& option : table)
    {
        if (option.eOption == eOption)
            return Store(option.pMember, value);
    }
    return kRefused;
}

} // namespace

Settings dirclient::CurrentSettings()
{
    const std::lock_guard lock(g_mutex);
    return g_settings;
}

int zenvoro_ldap_config_init()
{
    const std::lock_guard lock(g_mutex);
    g_settings = {};
    return kAccepted;
}

int zenvoro_ldap_log_init(int nTarget, int /*nFlags*/)
{
    return Store(&Settings::bLogging, nTarget == ZENVORO_LDAP_LOG_TO_APP_LOG);
}

int zenvoro_ldap_set_log_level(int nLevel)
{
    return Store(&Settings::nLogLevel, nLevel);
}

int zenvoro_ldap_set_option(zenvoro_ldap_option eOption, int nValue)
{
    if (eOption == ZENVORO_LDAP_OPTIONS_MD5_ENABLE)
        return nValue == 0 ? kAccepted : kRefused;
    return StoreOption(kNumberOptions, eOption, nValue);
}

int zenvoro_ldap_set_option(zenvoro_ldap_option eOption, std::string_view value)
{
    return StoreOption(kTextOptions, eOption, value);
}
