#include <kva/Registry.h>

#include <kva/DeviceFiles.h>
#include <kva/RegistryDocuments.h>

namespace
{

std::string_view Text(const char* pszText)
{
    return pszText != nullptr ? pszText : "";
}

} // namespace

int kvaGetRegistryInt(const char* pszFile, const char* pszSection, const char* pszKey, int nDefault)
{
    return regDocumentManager::Snapshot(Text(pszFile))->GetIntValue(Text(pszSection), Text(pszKey), nDefault);
}

chString KVA_SubClass::kvaGetRegistryString(const char* pszFile, const char* pszSection, const char* pszKey,
                                            const char* pszDefault)
{
    return regDocumentManager::Snapshot(Text(pszFile))->GetTextValue(Text(pszSection), Text(pszKey), Text(pszDefault));
}

bool kvaSetRegistryInt(const char* pszFile, const char* pszSection, const char* pszKey, int nValue)
{
    return kvaSetRegistryString(pszFile, pszSection, pszKey, std::to_string(nValue).c_str());
}

bool kvaSetRegistryString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue)
{
    const auto edit = [&](iniDocument& document) {
        return document.SetTextValue(Text(pszSection), Text(pszKey), Text(pszValue));
    };
    return regDocumentManager::Update(Text(pszFile), edit) == KVA_RegistryHelper::UpdateResult::Stored;
}

int kvaGetProfileInt(const char* pszFile, const char* pszSection, const char* pszKey, int nDefault)
{
    return iniFile(Text(pszFile)).GetIntValue(Text(pszSection), Text(pszKey), nDefault);
}

chString kvaGetProfileString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszDefault)
{
    return iniFile(Text(pszFile)).GetTextValue(Text(pszSection), Text(pszKey), Text(pszDefault));
}

bool kvaSetProfileString(const char* pszFile, const char* pszSection, const char* pszKey, const char* pszValue)
{
    return kvaSetRegistryString(pszFile, pszSection, pszKey, pszValue);
}
