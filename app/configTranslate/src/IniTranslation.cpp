#include "IniTranslation.h"

#include "MigrateLog.h"
#include "PasswordState.h"
#include "TinyXmlFile.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <kva/RegistryDocuments.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <paramdb/PasswordCipher.h>

#include <optional>

namespace
{

constexpr char kVersionFile[] = "/config/version.ini";
constexpr char kMappingFile[] = "/phone/resource/configTranslate.xml";
constexpr char kBacklightSection[] = "Backlight";
constexpr char kBacklightItem[] = "nBacklightTime";
constexpr int kSecondsPerMinute = 60;

/// Nothing when the record lacks one of the three attributes.
std::optional<IniItem> ItemOf(const TiXmlElement& record, const char* pszFile, const char* pszSection,
                              const char* pszKey)
{
    IniItem item;
    if (record.QueryStringAttribute(pszFile, &item.strFile) != TIXML_SUCCESS ||
        record.QueryStringAttribute(pszSection, &item.strSection) != TIXML_SUCCESS ||
        record.QueryStringAttribute(pszKey, &item.strKey) != TIXML_SUCCESS)
        return std::nullopt;
    return item;
}

/// Nothing when the source item does not exist. A record without a source is the way to clear its destination.
std::optional<std::string> ReadTranslateSource(const TiXmlElement& record)
{
    const auto source = ItemOf(record, "srcFile", "srcSec", "srcKey");
    if (!source)
        return "";

    const auto pDocument = regDocumentManager::Snapshot(source->strFile);
    const std::string* pValue = pDocument->Find(source->strSection, source->strKey);
    return pValue != nullptr ? std::optional(*pValue) : std::nullopt;
}

bool WriteTranslateTarget(const TiXmlElement& record, const std::string& strValue)
{
    const auto target = ItemOf(record, "dstFile", "dstSec", "dstKey");
    if (!target)
        return false;

    // A password goes through the store, or it would lie in the clear among the encrypted ones.
    const auto secretKey = SecretKeyOf(*target);
    if (secretKey && !PasswordCipher::LooksEncrypted(strValue))
        return configParser_SetConfigString(*secretKey, strValue) ||
               configParser_GetConfigString(*secretKey) == strValue;

    const auto edit = [&](iniDocument& document) {
        return document.SetTextValue(target->strSection, target->strKey, strValue);
    };
    return regDocumentManager::Update(target->strFile, edit) != KVA_RegistryHelper::UpdateResult::Failed;
}

} // namespace

bool IsTranslateEnabled()
{
    return kvaGetRegistryInt(kVersionFile, "SyncConfig", "bEnableFromOld", 1) != 0;
}

void TranslateBacklightTime()
{
    // A negative value is no time at all, and would grow with every run.
    const int nTime = kvaGetRegistryInt(cfg::kUserIni, kBacklightSection, kBacklightItem, 1);
    if (nTime > 0 && nTime < kSecondsPerMinute)
        kvaSetRegistryInt(cfg::kUserIni, kBacklightSection, kBacklightItem, nTime * kSecondsPerMinute);
}

bool TranslateIniKeys()
{
    if (!pathFileExist(kMappingFile))
    {
        MIGRATE_WARN("The file [%s] not exist !\n", kMappingFile);
        return false;
    }

    TiXmlDocument mapping;
    const TiXmlElement* pRoot = LoadTinyXml(mapping, kMappingFile) ? mapping.RootElement() : nullptr;
    const TiXmlElement* pRecord = pRoot != nullptr ? pRoot->FirstChildElement() : nullptr;
    if (pRecord == nullptr)
    {
        MIGRATE_WARN("No config translate record!\n");
        return false;
    }

    for (; pRecord != nullptr; pRecord = pRecord->NextSiblingElement())
    {
        const auto value = ReadTranslateSource(*pRecord);
        if (value && !WriteTranslateTarget(*pRecord, *value))
            MIGRATE_WARN("Sync config fail!\n");
    }
    return true;
}
