#pragma once

// Searches of the LDAP directory. Searching is allowed on any thread of the runtime; the rest is for the GUI thread.
// Any of these functions starts the library if need be.

#include <string>

namespace NS_TA
{
class CTaskActionCallbackBase;
}

bool Ldap_Init();
/// Searches that still run are never answered. No other thread may be inside Ldap_SearchAsync().
void Ldap_Final();

/// Asks for a page of the hits of a key; a count of 0 asks for all. The receiver gets a CLdapAction, which it must not
/// keep, on `pThread` (a chThreadLocal; null for the GUI thread): the page with the total, or an error.
///
/// The hits of the last search are kept, and answer the same key before this returns, until a setting changes. While
/// that search runs, one more receiver can wait for it, and gets the page that the first one asked for.
///
/// False, and nobody is called, when LDAP is off, the key is empty, the kept hits have no such page, or the combined
/// search asks while a request of the GUI thread is outstanding.
bool Ldap_SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                      void* pThread);

bool Ldap_IsOn();
void Ldap_SetStatus(bool bOn);

/// The directory's title; "LDAP" when none is set.
std::string Ldap_GetName();
void Ldap_SetName(const std::string& strName);

/// Whether the other party of incoming, and of outgoing, calls is to be looked up.
bool Ldap_IsCallInSearchOn();
void Ldap_SetCallInSearch(bool bOn);
bool Ldap_IsCallOutSearchOn();
void Ldap_SetCallOutSearch(bool bOn);
