#pragma once

#include <string>

/// One source of the hosted directory or the hosted call log. The models fill in the name and the URL; the texts
/// between them only carry what the settings pages put there.
struct BroadSoftConfigItem
{
    std::string strDisplayName; ///< a source without one counts as not configured
    std::string strServer;
    std::string strPort;
    std::string strUserName;
    std::string strPassword;
    std::string strUrl;

    void Reset() { *this = {}; }
};
