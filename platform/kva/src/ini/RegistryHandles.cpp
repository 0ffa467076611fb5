#include <kva/Registry.h>

#include <kva/DeviceFiles.h>
#include <kva/RegistryDocuments.h>

#include <list>
#include <map>
#include <mutex>
#include <optional>

namespace KVA_RegistryHelper
{

/// One section of a file, with the changes that wait for a flush.
class regSection
{
public:
    regSection(std::string_view file, std::string_view name) : m_strFile(file), m_strName(name) {}

    const std::string& Name() const { return m_strName; }

    std::optional<std::string> Get(std::string_view key)
    {
        const std::lock_guard lock(m_mutex);
        return Lookup(key);
    }

    bool Set(std::string_view key, std::string_view value)
    {
        const std::lock_guard lock(m_mutex);
        return Lookup(key) != value && m_pending.SetTextValue(m_strName, key, value);
    }

    bool Flush()
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending.Sections().empty())
            return true;

        const UpdateResult result = regDocumentManager::Update(m_strFile, [this](iniDocument& document) {
            bool bChanged = false;
            for (const iniDocument::Line& line : m_pending.Sections().front().lines)
                bChanged |= document.SetTextValue(m_strName, line.strKey, line.strValue);
            return bChanged;
        });
        m_pending = iniDocument();
        return result != UpdateResult::Failed;
    }

private:
    std::optional<std::string> Lookup(std::string_view key) const
    {
        const auto pStored = regDocumentManager::Snapshot(m_strFile);
        const std::string* pValue = m_pending.Find(m_strName, key);
        if (pValue == nullptr)
            pValue = pStored->Find(m_strName, key);
        return pValue != nullptr ? std::optional(*pValue) : std::nullopt;
    }

    const std::string m_strFile;
    const std::string m_strName;
    std::mutex m_mutex;
    iniDocument m_pending;
};

/// The section handles of one file. There is one handle for each name, so opening again and again leaks nothing.
class regDocument
{
public:
    explicit regDocument(std::string_view file) : m_strFile(file) {}

    static regDocument& Of(std::string_view file)
    {
        static std::mutex s_mutex;
        static auto& s_byHostPath = *new std::map<std::string, regDocument>; // Handles last as long as the process.

        const std::lock_guard lock(s_mutex);
        return s_byHostPath.try_emplace(DeviceFiles::HostPath(file), file).first->second;
    }

    regSection& Section(std::string_view name)
    {
        const std::lock_guard lock(m_mutex);
        for (regSection& section : m_sections)
        {
            if (iniDocument::IsSameName(section.Name(), name))
                return section;
        }
        return m_sections.emplace_back(m_strFile, name);
    }

    void Flush()
    {
        const std::lock_guard lock(m_mutex);
        for (regSection& section : m_sections)
            section.Flush();
    }

private:
    const std::string m_strFile;
    std::mutex m_mutex;
    std::list<regSection> m_sections;
};

} // namespace KVA_RegistryHelper

namespace
{

bool IsEmpty(const char* pszText)
{
    return pszText == nullptr || *pszText == '\0';
}

std::optional<std::string> GetItem(regSection* pSection, const char* pszKey)
{
    return pSection != nullptr && pszKey != nullptr ? pSection->Get(pszKey) : std::nullopt;
}

} // namespace

regDocument* profileOpen(const char* pszFile)
{
    return !IsEmpty(pszFile) && DeviceFiles::IsFile(pszFile) ? &regDocument::Of(pszFile) : nullptr;
}

void profileClose(regDocument* pDocument)
{
    if (pDocument != nullptr)
        pDocument->Flush();
}

regSection* registryOpen(const char* pszFile, const char* pszSection)
{
    return IsEmpty(pszFile) || IsEmpty(pszSection) ? nullptr : &regDocument::Of(pszFile).Section(pszSection);
}

int registryGetInt(regSection* pSection, const char* pszKey, int nDefault)
{
    const auto value = GetItem(pSection, pszKey);
    return value && !value->empty() ? iniDocument::ToInt(*value) : nDefault;
}

bool registryGetString(regSection* pSection, const char* pszKey, char* pszBuffer, size_t nBufferSize,
                       const char* pszDefault)
{
    if (pszBuffer == nullptr || nBufferSize == 0)
        return false;

    const auto value = GetItem(pSection, pszKey);
    const std::string strText = value.value_or(pszDefault != nullptr ? pszDefault : "");
    pszBuffer[strText.copy(pszBuffer, nBufferSize - 1)] = '\0';
    return value.has_value();
}

chString KVA_SubClass::registryGetString(regSection* pSection, const char* pszKey, const char* pszDefault)
{
    return GetItem(pSection, pszKey).value_or(pszDefault != nullptr ? pszDefault : "");
}

bool registrySetInt(regSection* pSection, const char* pszKey, int nValue)
{
    return registrySetString(pSection, pszKey, std::to_string(nValue).c_str());
}

bool registrySetString(regSection* pSection, const char* pszKey, const char* pszValue)
{
    return pSection != nullptr && pszKey != nullptr && pSection->Set(pszKey, pszValue != nullptr ? pszValue : "");
}

bool registryFlush(regSection* pSection)
{
    return pSection != nullptr && pSection->Flush();
}
