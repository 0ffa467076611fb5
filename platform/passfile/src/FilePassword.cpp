#include <passfile/FilePassword.h>

#include <kva/DeviceFiles.h>

#include <crypt.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace
{

/// SHA-512 crypt: web servers read it, and it needs little memory.
constexpr char HASH_METHOD[] = "$6$";

/// Empty if the setting is no valid salt or hash.
std::string Hash(const char* pszPassword, const char* pszSetting)
{
    const auto pScratch = std::make_unique<crypt_data>();
    const char* pszHash = crypt_rn(pszPassword, pszSetting, pScratch.get(), sizeof(crypt_data));
    return pszHash != nullptr ? pszHash : "";
}

std::string HashWithFreshSalt(const char* pszPassword)
{
    char szSalt[CRYPT_GENSALT_OUTPUT_SIZE];
    if (crypt_gensalt_rn(HASH_METHOD, 0, nullptr, 0, szSalt, sizeof(szSalt)) == nullptr)
        return {};
    return Hash(pszPassword, szSalt);
}

bool IsStorableName(std::string_view user)
{
    return !user.empty() && user.find_first_of(":\r\n") == std::string_view::npos;
}

} // namespace

filePassword::filePassword(const char* pszPath)
{
    std::istringstream lines(DeviceFiles::Read(pszPath).value_or(""));
    for (std::string strLine; std::getline(lines, strLine);)
    {
        if (strLine.ends_with('\r'))
            strLine.pop_back();
        if (const size_t nColon = strLine.find(':'); nColon != std::string::npos)
            m_entries.push_back({strLine.substr(0, nColon), strLine.substr(nColon + 1)});
    }
}

bool filePassword::IsRightUserPassword(const char* pszUser, const char* pszPassword) const
{
    if (pszUser == nullptr || pszPassword == nullptr)
        return false;
    const auto itEntry = std::ranges::find(m_entries, std::string_view(pszUser), &Entry::strUser);
    if (itEntry == m_entries.end())
        return false;

    const std::string& strStored = itEntry->strHash;
    const std::string strGiven = Hash(pszPassword, strStored.c_str());
    return !strGiven.empty() && strGiven.size() == strStored.size() &&
           CRYPTO_memcmp(strGiven.data(), strStored.data(), strStored.size()) == 0;
}

bool filePassword::SetUserPassword(const char* pszUser, const char* pszPassword)
{
    if (pszUser == nullptr || pszPassword == nullptr || !IsStorableName(pszUser))
        return false;
    const std::string strHash = HashWithFreshSalt(pszPassword);
    if (strHash.empty())
        return false;

    const auto itEntry = std::ranges::find(m_entries, std::string_view(pszUser), &Entry::strUser);
    if (itEntry != m_entries.end())
        itEntry->strHash = strHash;
    else
        m_entries.push_back({pszUser, strHash});
    return true;
}

bool filePassword::SaveToFile(const char* pszPath) const
{
    std::string strText;
    for (const Entry& entry : m_entries)
        strText += entry.strUser + ":" + entry.strHash + "\n";
    return DeviceFiles::Replace(pszPath, strText, DeviceFiles::Access::OwnerOnly);
}
