#pragma once

#include <misc/Url.h>

namespace NS_DIRECTORY
{

/// A source whose URL holds this is a search source.
inline constexpr std::string_view kSearchScript = "search.php";

/// The key of the search source that a URL asks; any other URL as it is.
inline std::string CutAfterSearchScript(const std::string& strUrl)
{
    const size_t uScript = strUrl.find(kSearchScript);
    return uScript == std::string::npos ? strUrl : strUrl.substr(0, uScript + kSearchScript.size());
}

} // namespace NS_DIRECTORY

/// A page's URL as the argument of a log line: it may hold a password.
#define LOGGED_URL(url) UrlForLog(url).c_str()
