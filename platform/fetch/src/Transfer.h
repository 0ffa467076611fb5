#pragma once

#include <fetch/Fetch.h>

namespace fetch
{

inline constexpr char kWebSchemes[] = "http,https";
inline constexpr char kAllSchemes[] = "http,https,ftp,tftp";

enum class Redirects
{
    Follow,
    Report
};

struct Answer
{
    dl_result result;
    std::string strBody;
    std::string strRedirectUrl;
};

/// Makes one request, within the limits of the current options, to a URL with one of the given schemes.
Answer Transfer(const dl_request& request, const char* pszSchemes, Redirects eRedirects);

} // namespace fetch
