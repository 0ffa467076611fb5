#include <paramdb/ConfigParser.h>

#include "Setting.h"

#include <paramdb/ConfigFiles.h>

#include <kva/IniFile.h>
#include <kva/RegistryDocuments.h>

#include <deque>
#include <set>
#include <unordered_map>

namespace
{

constexpr int kPstnAccountId = -2;
constexpr char kPstnFile[] = "/config/user/voip/pstn.cfg"; // Must not look like a SIP account's file.
constexpr char kAccountSeparator = '.';

// A per-account key has these settings in a row: one for each SIP account, the PSTN line's, and one for all other ids.
constexpr size_t kPstnOffset = cfg::kAccountFileCount;
constexpr size_t kNoAccountOffset = kPstnOffset + 1;

size_t OffsetOf(int nAccountId)
{
    if (nAccountId >= 0 && nAccountId < cfg::kAccountFileCount)
        return static_cast<size_t>(nAccountId);
    return nAccountId == kPstnAccountId ? kPstnOffset : kNoAccountOffset;
}

/// Every setting, by key. It does not change once built, so looking up takes no lock.
class CSettingIndex
{
public:
    static CSettingIndex& Instance()
    {
        static CSettingIndex& s_index = *new CSettingIndex; // Threads may outlive static objects.
        return s_index;
    }

    bool IsPerAccount(std::string_view key) const
    {
        const auto it = m_byKey.find(key);
        return it != m_byKey.end() && it->second.bPerAccount;
    }

    /// Null for an unknown key. A phone-wide key ignores the account.
    CSetting* Find(std::string_view key, int nAccountId)
    {
        const auto it = m_byKey.find(key);
        if (it == m_byKey.end())
            return nullptr;
        return &m_settings[it->second.nFirst + (it->second.bPerAccount ? OffsetOf(nAccountId) : 0)];
    }

    /// For a plain key, or one that configParser_GetAccountConfigName() made.
    CSetting* Find(std::string_view name)
    {
        constexpr int kNoAccount = -1;
        const size_t nSeparator = name.find(kAccountSeparator);
        if (nSeparator == std::string_view::npos)
            return Find(name, kNoAccount);
        return Find(name.substr(0, nSeparator), iniDocument::ToInt(name.substr(nSeparator + 1)));
    }

    void ForgetValues()
    {
        for (CSetting& setting : m_settings)
            setting.Forget();
    }

    /// Saves that a power cut stopped leave temporary files, which nothing else would ever remove.
    void RemoveLeftovers() const
    {
        std::set<std::string_view> setFiles;
        for (const CSetting& setting : m_settings)
        {
            if (!setting.File().empty() && setFiles.insert(setting.File()).second)
                regDocumentManager::RemoveLeftovers(setting.File());
        }
    }

private:
    struct Entry
    {
        size_t nFirst;
        bool bPerAccount;
    };

    CSettingIndex()
    {
        for (const CIniConfigInfo& info : CConfigMapper::GetAllConfig())
        {
            m_byKey.emplace(info.pszName, Entry{m_settings.size(), info.bPerAccount});
            if (info.bPerAccount)
                AddAccountSettings(info);
            else
                m_settings.emplace_back(info, info.pszFile, info.pszKey);
        }
    }

    void AddAccountSettings(const CIniConfigInfo& info)
    {
        for (int nId = 0; nId < cfg::kAccountFileCount; ++nId)
            AddAccountSetting(info, nId, cfg::AccountFile(nId));
        AddAccountSetting(info, kPstnAccountId, kPstnFile);
        m_settings.emplace_back(info, "", info.pszKey);
    }

    void AddAccountSetting(const CIniConfigInfo& info, int nAccountId, const std::string& strOwnFile)
    {
        const std::string strItem = info.pszKey;
        if (info.pszFile == nullptr)
            m_settings.emplace_back(info, strOwnFile, strItem);
        else
            m_settings.emplace_back(info, info.pszFile,
                                    strItem.substr(0, strItem.rfind('%')) + std::to_string(nAccountId));
    }

    std::unordered_map<std::string_view, Entry> m_byKey;
    std::deque<CSetting> m_settings;
};

int IntOf(CSetting* pSetting)
{
    return pSetting != nullptr ? pSetting->GetInt() : 0;
}

std::string TextOf(CSetting* pSetting)
{
    return pSetting != nullptr ? pSetting->GetText() : std::string();
}

bool Store(CSetting* pSetting, std::string_view value)
{
    return pSetting != nullptr && pSetting->SetText(value);
}

} // namespace

void configParser_Init()
{
    CSettingIndex& index = CSettingIndex::Instance();
    index.ForgetValues();
    index.RemoveLeftovers();
}

void configParser_Uninit()
{
    CSettingIndex::Instance().ForgetValues();
}

int configParser_GetConfigInt(std::string_view key)
{
    return IntOf(CSettingIndex::Instance().Find(key));
}

std::string configParser_GetConfigString(std::string_view key)
{
    return TextOf(CSettingIndex::Instance().Find(key));
}

bool configParser_SetConfigInt(std::string_view key, int nValue)
{
    return configParser_SetConfigString(key, std::to_string(nValue));
}

bool configParser_SetConfigString(std::string_view key, std::string_view value)
{
    return Store(CSettingIndex::Instance().Find(key), value);
}

std::string configParser_GetAccountConfigName(std::string_view key, int nAccountId)
{
    std::string strName(key);
    if (CSettingIndex::Instance().IsPerAccount(key))
        strName.append(1, kAccountSeparator).append(std::to_string(nAccountId));
    return strName;
}

int configParser_GetAccountInt(std::string_view key, int nAccountId)
{
    return IntOf(CSettingIndex::Instance().Find(key, nAccountId));
}

std::string configParser_GetAccountString(std::string_view key, int nAccountId)
{
    return TextOf(CSettingIndex::Instance().Find(key, nAccountId));
}

bool configParser_SetAccountInt(std::string_view key, int nAccountId, int nValue)
{
    return configParser_SetAccountString(key, nAccountId, std::to_string(nValue));
}

bool configParser_SetAccountString(std::string_view key, int nAccountId, std::string_view value)
{
    return Store(CSettingIndex::Instance().Find(key, nAccountId), value);
}
