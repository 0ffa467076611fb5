// The process-wide options of the transfer library. They may be set on any thread, also during a transfer, which
// goes on with those it started with.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int DL_OK = 0;

enum dl_option
{
    DL_OPTIONS_USER_AGENT = 0,              ///< text; empty sends none
    DL_OPTIONS_SSL_CA_TRUST_PATH = 1,       ///< text: the trust folder, unless ..._TRUST_USE_PATH is set
    DL_OPTIONS_SSL_CA_SERVER_FILE = 2,      ///< text: the phone's certificate, unless ..._SERVER_USE_FILE is set
    DL_OPTIONS_SSL_METHOD = 3,              ///< DL_SSL_NEGOTIATE
    DL_OPTIONS_SSL_TRUST = 4,               ///< DL_TRUST_FOLDER_ONLY
    DL_OPTIONS_MAX_REDIRECT = 5,            ///< number
    DL_OPTIONS_MAX_FILESIZE = 6,            ///< bytes of a body
    DL_OPTIONS_TIMEOUT = 7,                 ///< seconds for a connection, and for each stretch of a transfer, which
                                            ///< must move 1 KiB a second; a whole transfer gets 12 times as long
    DL_OPTIONS_USEIPV6 = 8,                 ///< 0 keeps to IPv4
    DL_OPTIONS_RING_CFG = 9,                ///< one dl_ring_entry
    DL_OPTIONS_SSL_CHECK_CN = 10,           ///< 0 accepts a trusted certificate that names another host
    DL_OPTIONS_SSL_CA_TRUST_USE_PATH = 11,  ///< text: a folder of PEM files, searched with its sub-folders
    DL_OPTIONS_SSL_CA_SERVER_USE_FILE = 12, ///< text: a PEM file with certificate and key, shown to servers that ask
};

/// The only method: the newest TLS version that both sides have.
inline constexpr int DL_SSL_NEGOTIATE = 0;
/// The only policy: a server must be vouched for by the trust folder.
inline constexpr int DL_TRUST_FOLDER_ONLY = 0;

inline constexpr int DL_RING_TABLE_SIZE = 10;

struct dl_ring_entry
{
    uint8_t uNumber; ///< its place in the table
    uint8_t uRinger;
    char szText[126]; ///< empty for an unused entry
};

/// Puts all options back to their defaults. Call it before the first transfer.
void dl_config_init();

/// DL_OK, or something else when the option does not take such a value.
int dl_set_option(dl_option eOption, int nValue);
int dl_set_option(dl_option eOption, std::string_view value);
int dl_set_option(dl_option eOption, const dl_ring_entry& entry);

inline constexpr int DL_LOG_TO_APP_LOG = 2;
inline constexpr int DL_LOG_ALL_MODULES = 0;

/// The library is silent until its target is DL_LOG_TO_APP_LOG. There are no flags.
void dl_log_init(int nTarget, int nFlags);
/// Lines less grave than this AppLogLevel are left out.
void dl_set_log_module_level(int nModule, int nLevel);
