#include <dirquery/LdapApi.h>

bool Ldap_Init()
{
    return false;
}

void Ldap_Final() {}

bool Ldap_SearchAsync(const std::string&, int, int, NS_TA::CTaskActionCallbackBase*, void*)
{
    return false;
}

bool Ldap_IsOn()
{
    return false;
}

std::string Ldap_GetName()
{
    return {};
}
