#include "Setting.h"

#include <paramdb/ConfigFiles.h>
#include <paramdb/PasswordCipher.h>

#include <kva/RegistryDocuments.h>
#include <logsink/Log.h>

namespace
{

bool IsEncryptionOn()
{
    return regDocumentManager::Snapshot(cfg::kUserIni)->GetIntValue(cfg::kEncryptionSection, cfg::kEncryptionItem) != 0;
}

} // namespace

CSetting::CSetting(const CIniConfigInfo& info, std::string strFile, std::string strItem)
    : m_info(info), m_strFile(std::move(strFile)), m_strItem(std::move(strItem))
{
}

int CSetting::GetInt()
{
    const std::lock_guard lock(m_mutex);
    RefreshIfStale();
    return m_nValue;
}

std::string CSetting::GetText()
{
    const std::lock_guard lock(m_mutex);
    RefreshIfStale();
    return m_strValue;
}

bool CSetting::SetText(std::string_view value)
{
    if (m_strFile.empty())
        return false;

    const auto stored = StoredForm(value);
    if (!stored)
    {
        app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "%s cannot be encrypted and is not stored", m_info.pszName);
        return false;
    }

    const auto edit = [&](iniDocument& document) {
        return ValueIn(document) != value && document.SetTextValue(m_info.pszSection, m_strItem, *stored);
    };
    return regDocumentManager::Update(m_strFile, edit) == KVA_RegistryHelper::UpdateResult::Stored;
}

void CSetting::Forget()
{
    const std::lock_guard lock(m_mutex);
    m_revision.reset();
}

void CSetting::RefreshIfStale()
{
    if (m_revision && m_revision->Current() == m_uReadRevision) [[likely]]
        return;

    if (!m_revision)
        m_revision.emplace(m_strFile);
    m_uReadRevision = m_revision->Current();

    const auto value = ValueIn(*regDocumentManager::Snapshot(m_strFile));
    if (!value)
        app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "%s in %s does not decrypt", m_info.pszName, m_strFile.c_str());
    m_strValue = value.value_or("");
    m_nValue = iniDocument::ToInt(m_strValue.empty() ? m_info.pszDefault : m_strValue.c_str());
}

std::optional<std::string> CSetting::ValueIn(const iniDocument& document) const
{
    // Each secret tells its own form, so a file that is only half converted still reads right.
    std::string strValue = document.GetTextValue(m_info.pszSection, m_strItem, m_info.pszDefault);
    if (m_info.bEncrypted && PasswordCipher::LooksEncrypted(strValue))
        return PasswordCipher::Decrypt(strValue);
    return strValue;
}

std::optional<std::string> CSetting::StoredForm(std::string_view value) const
{
    // A password that happens to start like a cipher text could not be told from one if it were stored as it is.
    if (m_info.bEncrypted && !value.empty() && (IsEncryptionOn() || PasswordCipher::LooksEncrypted(value)))
        return PasswordCipher::Encrypt(value);
    return std::string(value);
}
