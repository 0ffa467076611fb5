#pragma once

#include <paramdb/ConfigMapper.h>

#include <kva/FileRevision.h>

#include <mutex>
#include <optional>
#include <string>

namespace KVA_FileHelper
{
class iniDocument;
}

/// One value of the store: a phone-wide key, or a per-account key of one account. It keeps what it last read for as
/// long as its file's revision stays the same. Safe on any thread.
class CSetting
{
public:
    /// With an empty file name the setting is always its default and cannot be written.
    CSetting(const CIniConfigInfo& info, std::string strFile, std::string strItem);

    int GetInt();
    std::string GetText();

    /// True when the value changed and was stored.
    bool SetText(std::string_view value);

    /// Makes the next read go to the file, under whatever device root holds then.
    void Forget();

    /// Empty for a setting that is never stored.
    const std::string& File() const { return m_strFile; }

private:
    void RefreshIfStale();

    /// Nothing for a secret that does not decrypt.
    std::optional<std::string> ValueIn(const KVA_FileHelper::iniDocument& document) const;
    std::optional<std::string> StoredForm(std::string_view value) const;

    const CIniConfigInfo& m_info;
    const std::string m_strFile;
    const std::string m_strItem;

    std::mutex m_mutex; ///< Guards all below.
    std::optional<DeviceFiles::FileRevision> m_revision;
    uint32_t m_uReadRevision = 0;
    std::string m_strValue;
    int m_nValue = 0;
};
