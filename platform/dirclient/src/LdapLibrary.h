#pragma once

#include <ldap.h>

namespace dirclient
{

/// The functions of the LDAP client library that searches call. The library, with the dozens that it loads in turn,
/// is opened by the first search, not with the phone. Any thread.
struct LdapLibrary
{
    decltype(&ldap_initialize) pfnInitialize = nullptr;
    decltype(&ldap_connect) pfnConnect = nullptr;
    decltype(&ldap_set_option) pfnSetOption = nullptr;
    decltype(&ldap_get_option) pfnGetOption = nullptr;
    decltype(&ldap_install_tls) pfnInstallTls = nullptr;
    decltype(&ldap_extended_operation_s) pfnExtendedOperation = nullptr;
    decltype(&ldap_sasl_bind_s) pfnBind = nullptr;
    decltype(&ldap_search_ext) pfnSearch = nullptr;
    decltype(&ldap_result) pfnResult = nullptr;
    decltype(&ldap_parse_result) pfnParseResult = nullptr;
    decltype(&ldap_first_entry) pfnFirstEntry = nullptr;
    decltype(&ldap_next_entry) pfnNextEntry = nullptr;
    decltype(&ldap_get_values_len) pfnGetValues = nullptr;
    decltype(&ldap_value_free_len) pfnFreeValues = nullptr;
    decltype(&ldap_msgfree) pfnFreeMessage = nullptr;
    decltype(&ldap_unbind_ext) pfnUnbind = nullptr;
    decltype(&ldap_err2string) pfnErrorText = nullptr;
    decltype(&ber_sockbuf_ctrl) pfnSocketControl = nullptr;
    /// What LDAP_OPT_ON stands for: the address of a variable of the library.
    void* pOptionOn = nullptr;
};

/// Null when the library cannot be opened.
const LdapLibrary* Ldap();

} // namespace dirclient
