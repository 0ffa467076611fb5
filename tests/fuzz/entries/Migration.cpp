// The files that cfgmigrate converts when a phone comes from an older firmware, and what the phone then reads of its
// output. The tool's own functions run in this process.

#include "EntryPoint.h"

#include "IniTranslation.h"
#include "PasswordState.h"
#include "XmlTranslation.h"

#include <callcore/DialRuleController.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr const char* OLD_FILES[] = {
    "/config/data/contactData.xml", "/config/data/dialplan.xml",      "/config/data/dialnow.xml",
    "/config/data/dsskey.xml",      "/config/data/doorphonedata.xml", "/config/data/remotebook.xml",
};

/// The first byte says which old file the rest is; the others are missing. The phone then reads what came of it.
void FeedOldFile(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const char* pszOld = OLD_FILES[input.Byte() % std::size(OLD_FILES)];
    for (const char* pszPath : OLD_FILES)
        DeviceFiles::Remove(pszPath);
    phone.Root().Write(pszOld, input.Rest());

    TranslateXmlFiles();
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_CONTACT_FILES);
    phone.Post(BROAD_MSG_CONFIG_CHANGE, ST_DOOR_PHONE);
    CDialRuleController* pRules = CDialRuleController::GetControllerInstance();
    pRules->LoadDialRule(DIAL_RULE_ALL);
    std::string strResult;
    pRules->GetReplaceNumber("9123", strResult, 0);
    pRules->IsDialNowNumber("123", 0);
    pRules->UnLoadDialRule(DIAL_RULE_ALL);
}

void FeedMappingFile(FuzzPhone& phone, const std::string& strInput)
{
    constexpr char MAPPING_FILE[] = "/phone/resource/configTranslate.xml";
    phone.Root().Write(MAPPING_FILE, strInput);
    TranslateIniKeys();
}

/// The first byte chooses the form that the factory settings ask for, and the running one is the other; the rest is
/// an account file with its stored secrets.
void FeedStoredSecrets(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    const int nFactoryLock = input.Byte() % 2;
    phone.Root().Write(cfg::AccountFile(2), input.Rest());
    kvaSetRegistryInt(cfg::kFactoryUserIni, cfg::kEncryptionSection, cfg::kEncryptionItem, nFactoryLock);
    kvaSetRegistryInt(cfg::kUserIni, cfg::kEncryptionSection, cfg::kEncryptionItem, 1 - nFactoryLock);
    SyncPasswordEncryption();
}

const EntryPoints MIGRATION_ENTRIES = {
    {"migrate_old_file", FeedOldFile},
    {"migrate_mapping_file", FeedMappingFile},
    {"migrate_stored_secrets", FeedStoredSecrets},
};

} // namespace
