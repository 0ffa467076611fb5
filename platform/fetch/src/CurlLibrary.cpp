#include "CurlLibrary.h"

#include <misc/LateLibrary.h>

#include <optional>

namespace fetch
{
namespace
{

std::optional<CurlLibrary> OpenAndStart()
{
    void* pLibrary = OpenLateLibrary(LIBCURL_SONAME);
    CurlLibrary curl;
    decltype(&curl_global_init) pfnStart = nullptr;
    const bool bComplete = FindLateFunction(pLibrary, "curl_global_init", pfnStart) &&
                           FindLateFunction(pLibrary, "curl_easy_init", curl.pfnInit) &&
                           FindLateFunction(pLibrary, "curl_easy_setopt", curl.pfnSetOption) &&
                           FindLateFunction(pLibrary, "curl_easy_perform", curl.pfnPerform) &&
                           FindLateFunction(pLibrary, "curl_easy_getinfo", curl.pfnGetInfo) &&
                           FindLateFunction(pLibrary, "curl_easy_cleanup", curl.pfnCleanup) &&
                           FindLateFunction(pLibrary, "curl_slist_append", curl.pfnAppend) &&
                           FindLateFunction(pLibrary, "curl_slist_free_all", curl.pfnFreeAll);
    // Its start is safe from any thread in the versions that we build with.
    if (!bComplete || pfnStart(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary* Curl()
{
    static const std::optional<CurlLibrary> s_curl = OpenAndStart();
    return s_curl ? &*s_curl : nullptr;
}

} // namespace fetch
