#include "LdapLibrary.h"

#include <misc/LateLibrary.h>

#include <optional>

namespace dirclient
{
namespace
{

std::optional<LdapLibrary> Open()
{
    // The encoding functions come from a library that this one loads.
    void* pLibrary = OpenLateLibrary(LDAP_SONAME);
    LdapLibrary ldap;
    const bool bComplete = FindLateFunction(pLibrary, "ldap_initialize", ldap.pfnInitialize) &&
                           FindLateFunction(pLibrary, "ldap_connect", ldap.pfnConnect) &&
                           FindLateFunction(pLibrary, "ldap_set_option", ldap.pfnSetOption) &&
                           FindLateFunction(pLibrary, "ldap_get_option", ldap.pfnGetOption) &&
                           FindLateFunction(pLibrary, "ldap_install_tls", ldap.pfnInstallTls) &&
                           FindLateFunction(pLibrary, "ldap_extended_operation_s", ldap.pfnExtendedOperation) &&
                           FindLateFunction(pLibrary, "ldap_sasl_bind_s", ldap.pfnBind) &&
                           FindLateFunction(pLibrary, "ldap_search_ext", ldap.pfnSearch) &&
                           FindLateFunction(pLibrary, "ldap_result", ldap.pfnResult) &&
                           FindLateFunction(pLibrary, "ldap_parse_result", ldap.pfnParseResult) &&
                           FindLateFunction(pLibrary, "ldap_first_entry", ldap.pfnFirstEntry) &&
                           FindLateFunction(pLibrary, "ldap_next_entry", ldap.pfnNextEntry) &&
                           FindLateFunction(pLibrary, "ldap_get_values_len", ldap.pfnGetValues) &&
                           FindLateFunction(pLibrary, "ldap_value_free_len", ldap.pfnFreeValues) &&
                           FindLateFunction(pLibrary, "ldap_msgfree", ldap.pfnFreeMessage) &&
                           FindLateFunction(pLibrary, "ldap_unbind_ext", ldap.pfnUnbind) &&
                           FindLateFunction(pLibrary, "ldap_err2string", ldap.pfnErrorText) &&
                           FindLateFunction(pLibrary, "ber_sockbuf_ctrl", ldap.pfnSocketControl) &&
                           (ldap.pOptionOn = FindLateSymbol(pLibrary, "ber_pvt_opt_on")) != nullptr;
    return bComplete ? std::optional(ldap) : std::nullopt;
}

} // namespace

const LdapLibrary* Ldap()
{
    static const std::optional<LdapLibrary> s_ldap = Open();
    return s_ldap ? &*s_ldap : nullptr;
}

} // namespace dirclient
