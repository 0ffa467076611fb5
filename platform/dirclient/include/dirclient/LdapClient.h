// Searching an LDAP directory for names and numbers. The calls block; a handle is used by one thread at a time.
#pragma once

#include <string_view>

using zenvoro_ldap_handle = struct zenvoro_ldap_connection*;

struct zenvoro_ldap_search_param
{
    int nMessageId = 0; ///< set by the search, and names it when the result is fetched
    // The caller's page. The client always lists every hit up to its limit.
    int nFromIndex = 0;
    int nCountToGet = 0;
    int nTotalCount = 0;
};

struct zenvoro_ldap_time_limit
{
    int nSeconds;
    int nMicroseconds;
};

struct zenvoro_ldap_node
{
    char szName[100];
    char szNumber[32];
    zenvoro_ldap_node* pNext;
};

/// Connects and logs in with the current options. The handle is null when that failed.
void zenvoro_ldap_bind(zenvoro_ldap_handle* pHandle);

/// Starts a search for the key as it was typed or received. 0 on failure.
int zenvoro_ldap_search(zenvoro_ldap_handle* pHandle, zenvoro_ldap_search_param* pParameters, std::string_view key);

/// Waits for the hits, null when there are none. They come in the server's order, except that those whose number is
/// exactly the key come first. 0 on failure.
int zenvoro_ldap_result(zenvoro_ldap_handle* pHandle, int nMessageId, const zenvoro_ldap_time_limit* pTimeLimit,
                        zenvoro_ldap_node** ppFirst);
void zenvoro_ldap_memfree(zenvoro_ldap_node* pFirst);

/// Closes the connection and makes the handle null. Unlike the others it gives 0 on success.
int zenvoro_ldap_ubind(zenvoro_ldap_handle* pHandle);
