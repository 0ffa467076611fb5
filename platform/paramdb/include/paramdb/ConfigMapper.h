#pragma once

#include <list>
#include <span>

/// Where one setting is stored: a row of <paramdb/Keys.def>.
struct CIniConfigInfo
{
    const char* pszName;
    const char* pszFile; ///< Null for a setting that lies in each account's own file.
    const char* pszSection;
    const char* pszKey; ///< The ini item. A "%d" at its end stands for the account id.
    const char* pszDefault;
    bool bPerAccount;
    bool bEncrypted;
};

/// The table of settings, for tools that work on the files themselves. The entries last as long as the process.
class CConfigMapper
{
public:
    static std::span<const CIniConfigInfo> GetAllConfig();

    /// Replaces the list by the secrets. False when there is none.
    static bool GetAllEncryptConfig(std::list<const CIniConfigInfo*>& secrets);
};
