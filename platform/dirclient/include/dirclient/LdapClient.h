// Searching an LDAP directory for names and numbers. The calls block; a handle is used by one thread at a time.
#pragma once

#include <string_view>

/// What one search brings at most, in entries and in hits: forty times the default that the phone asks for, more than
/// a user pages through on the phone's screen. Past it the search ends with what it has.
inline constexpr int ZENVORO_LDAP_MOST_HITS = 2000;
/// Of one message from the server. An entry brings only the attributes asked for, a few hundred bytes.
inline constexpr unsigned ZENVORO_LDAP_MOST_MESSAGE_BYTES = 256 * 1024;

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
/// exactly the key come first. Past ZENVORO_LDAP_MOST_HITS the search is abandoned and gives what it has. 0 on
/// failure.
int zenvoro_ldap_result(zenvoro_ldap_handle* pHandle, int nMessageId, const zenvoro_ldap_time_limit* pTimeLimit,
                        zenvoro_ldap_node** ppFirst);
void zenvoro_ldap_memfree(zenvoro_ldap_node* pFirst);

/// Closes the connection and makes the handle null. Unlike the others it gives 0 on success.
int zenvoro_ldap_ubind(zenvoro_ldap_handle* pHandle);
