// The process-wide options of the LDAP client. They may be set on any thread; a connection keeps those it was bound
// with.
//
// Filters. In both filters '%' stands for "begins with the key": "(|(cn=%)(sn=%))". Write "*%" for "contains". The
// key is escaped, so it never changes the filter's meaning. An entry is a hit when either filter matches it.
//
// Attributes. Names separated by blanks or commas: "telephoneNumber mobile". An entry gives one hit for each value
// of its number attributes, or one without a number.
//
// Display name. A text in which '%' and an attribute name stand for that attribute's first value: "%sn, %givenName".
// When it is empty, or the entry has none of those attributes, the first name attribute that has a value is shown.
#pragma once

#include <string_view>

enum zenvoro_ldap_option
{
    ZENVORO_LDAP_OPTIONS_PORT = 0,
    ZENVORO_LDAP_OPTIONS_VERSION = 1,    ///< 2 or 3
    ZENVORO_LDAP_OPTIONS_MAXHITS = 2,    ///< entries; 0, or more than ZENVORO_LDAP_MOST_HITS, asks for that many
    ZENVORO_LDAP_OPTIONS_MD5_ENABLE = 3, ///< only 0: binds are simple
    ZENVORO_LDAP_OPTIONS_HOST = 4,       ///< a name or an address
    ZENVORO_LDAP_OPTIONS_DN = 5,         ///< the bind name; empty for the user
    ZENVORO_LDAP_OPTIONS_USER = 6,       ///< empty for an anonymous bind
    ZENVORO_LDAP_OPTIONS_PASSWORD = 7,
    ZENVORO_LDAP_OPTIONS_BASE = 8,
    ZENVORO_LDAP_OPTIONS_NAME_FILTER = 9,
    ZENVORO_LDAP_OPTIONS_NUMBER_FILTER = 10,
    ZENVORO_LDAP_OPTIONS_NAME_ATTR = 11,
    ZENVORO_LDAP_OPTIONS_NUMBER_ATTR = 12,
    ZENVORO_LDAP_OPTIONS_DISPALY_NAME = 13,
    ZENVORO_LDAP_OPTIONS_TLS_MODE = 15,      ///< a zenvoro_ldap_tls_mode; with any other value no bind succeeds
    ZENVORO_LDAP_OPTIONS_TLS_CA_DIR = 16,    ///< the device folder of trusted PEM certificates
    ZENVORO_LDAP_OPTIONS_TLS_CERT_FILE = 17, ///< the phone's certificate and key, used if the file exists
};

/// With TLS the server's certificate and host name are always verified.
enum zenvoro_ldap_tls_mode
{
    ZENVORO_LDAP_TLS_NONE = 0,
    ZENVORO_LDAP_TLS_START = 1, ///< StartTLS on a plain port
    ZENVORO_LDAP_TLS_LDAPS = 2,
};

inline constexpr int ZENVORO_LDAP_LOG_TO_APP_LOG = 3;

// All of these give 0 on success.

/// Puts all options back to their defaults.
int zenvoro_ldap_config_init();
/// The client is silent until its target is ZENVORO_LDAP_LOG_TO_APP_LOG. There are no flags.
int zenvoro_ldap_log_init(int nTarget, int nFlags);
/// Lines less grave than this AppLogLevel are left out.
int zenvoro_ldap_set_log_level(int nLevel);
int zenvoro_ldap_set_option(zenvoro_ldap_option eOption, int nValue);
int zenvoro_ldap_set_option(zenvoro_ldap_option eOption, std::string_view value);
