#include <paramdb/ConfigMapper.h>

#include <paramdb/ConfigFiles.h>

#include <string_view>

namespace
{

// The file names that Keys.def uses.
constexpr const char* User = cfg::kUserIni;
constexpr const char* System = cfg::kSystemIni;
constexpr const char* Account = nullptr;

constexpr CIniConfigInfo Row(const char* pszName, const char* pszFile, const char* pszSection, const char* pszKey,
                             const char* pszDefault, bool bEncrypted)
{
    const bool bPerAccount = pszFile == Account || std::string_view(pszKey).ends_with("%d");
    return {pszName, pszFile, pszSection, pszKey, pszDefault, bPerAccount, bEncrypted};
}

const CIniConfigInfo kRows[] = {
#define KEY(name, file, section, value) Row(#name, file, section, #name, value, false),
#define KEY_AS(name, file, section, item, value) Row(#name, file, section, item, value, false),
#define SECRET(name, file, section) Row(#name, file, section, #name, "", true),
#include <paramdb/Keys.def>
#undef SECRET
#undef KEY_AS
#undef KEY
};

} // namespace

std::span<const CIniConfigInfo> CConfigMapper::GetAllConfig()
{
    return kRows;
}

bool CConfigMapper::GetAllEncryptConfig(std::list<const CIniConfigInfo*>& secrets)
{
    secrets.clear();
    for (const CIniConfigInfo& row : kRows)
    {
        if (row.bEncrypted)
            secrets.push_back(&row);
    }
    return !secrets.empty();
}

std::string cfg::AccountFile(int nAccountId)
{
    return std::string(kAccountFolder) + "sipAccount" + std::to_string(nAccountId) + ".cfg";
}
