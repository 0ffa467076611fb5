#pragma once

// Searches of the LDAP directory.

#include <string>

namespace NS_TA
{
class CTaskActionCallbackBase;
}

bool Ldap_Init();
void Ldap_Final();
bool Ldap_IsOn();

/// The directory's title.
std::string Ldap_GetName();

/// Starts a search; false if LDAP is off or the key is empty. The receiver gets a CLdapAction, which it must not keep,
/// on pThread (null: the GUI thread). An answer from the cache arrives before this returns.
bool Ldap_SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                      void* pThread);
