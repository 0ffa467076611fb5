#pragma once

#include <curl/curl.h>

namespace fetch
{

/// The functions of libcurl that transfers call. The library, with the dozens that it loads in turn, is opened and
/// started by the first transfer, not with the phone. Any thread.
struct CurlLibrary
{
    decltype(&curl_easy_init) pfnInit = nullptr;
    decltype(&curl_easy_setopt) pfnSetOption = nullptr;
    decltype(&curl_easy_perform) pfnPerform = nullptr;
    decltype(&curl_easy_getinfo) pfnGetInfo = nullptr;
    decltype(&curl_easy_cleanup) pfnCleanup = nullptr;
    decltype(&curl_slist_append) pfnAppend = nullptr;
    decltype(&curl_slist_free_all) pfnFreeAll = nullptr;
};

/// Null when libcurl cannot be opened or started.
const CurlLibrary* Curl();

} // namespace fetch
