#include "PasswordState.h"

#include "MigrateLog.h"

#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <kva/RegistryDocuments.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigMapper.h>
#include <paramdb/ConfigParser.h>
#include <paramdb/PasswordCipher.h>

#include <vector>

namespace
{

enum class Mode
{
    Encrypt,
    Decrypt
};

struct Secret
{
    IniItem item;
    std::string strConfigKey;
    /// What the store reads while the item is missing from its file.
    std::string strDefault;
};

/// The settings that the list marks as stored encrypted, each account's own once for every account file.
std::vector<Secret> ListSecrets(const std::list<const CIniConfigInfo*>& rows)
{
    std::vector<Secret> secrets;
    for (const CIniConfigInfo* pRow : rows)
    {
        if (pRow == nullptr || !pRow->bEncrypted)
            continue;
        const std::string strDefault = pRow->pszDefault != nullptr ? pRow->pszDefault : "";
        if (!pRow->bPerAccount)
        {
            secrets.push_back({{pRow->pszFile, pRow->pszSection, pRow->pszKey}, pRow->pszName, strDefault});
            continue;
        }
        for (int nId = 0; nId < cfg::kAccountFileCount; ++nId)
            secrets.push_back({{cfg::AccountFile(nId), pRow->pszSection, pRow->pszKey},
                               configParser_GetAccountConfigName(pRow->pszName, nId),
                               strDefault});
    }
    return secrets;
}

std::list<const CIniConfigInfo*> StoredSecretSettings()
{
    std::list<const CIniConfigInfo*> rows;
    CConfigMapper::GetAllEncryptConfig(rows);
    return rows;
}

Mode ModeOf(int nEnLock)
{
    return nEnLock != 0 ? Mode::Encrypt : Mode::Decrypt;
}

/// Nothing when the cipher fails, or the text or its result is too long for it.
std::optional<std::string> Convert(Mode eMode, const std::string& strText)
{
    PasswordBuffer input = {};
    PasswordBuffer output = {};
    if (strText.size() >= sizeof(input) || strText.find('\0') != std::string::npos)
        return std::nullopt;

    strText.copy(input, strText.size());
    if ((eMode == Mode::Encrypt ? pw_data_encrypt(input, output) : pw_data_decrypt(input, output)) != 0)
        return std::nullopt;
    return output;
}

bool HasForm(Mode eMode, const std::string& strText)
{
    return PasswordCipher::LooksEncrypted(strText) == (eMode == Mode::Encrypt);
}

/// False when the file cannot be stored. A secret that cannot be converted stays as it is; the store reads both forms.
/// A secret missing from its file is taken at its default, so that a default secret, too, is written in the new form.
bool TransPasswordKey(Mode eMode, const Secret& secret)
{
    const IniItem& item = secret.item;
    if (!DeviceFiles::Exists(item.strFile))
    {
        MIGRATE_ERROR("Fail to load file [%s] !!", item.strFile.c_str());
        return true;
    }

    const auto edit = [&](iniDocument& document) {
        const std::string strOld = document.GetTextValue(item.strSection, item.strKey, secret.strDefault);
        if (strOld.empty() || HasForm(eMode, strOld))
            return false;

        const auto converted = Convert(eMode, strOld);
        if (converted && HasForm(eMode, *converted))
            return document.SetTextValue(item.strSection, item.strKey, *converted);

        MIGRATE_ERROR("%s in %s cannot be converted", item.strKey.c_str(), item.strFile.c_str());
        return false;
    };
    return regDocumentManager::Update(item.strFile, edit) != KVA_RegistryHelper::UpdateResult::Failed;
}

bool TransAllPasswords(Mode eMode, const std::list<const CIniConfigInfo*>& rows)
{
    const std::vector<Secret> secrets = ListSecrets(rows);
    if (secrets.empty())
    {
        MIGRATE_ERROR("Fail to get encrypt config !!");
        return false;
    }

    bool bAllStored = true;
    for (const Secret& secret : secrets)
        bAllStored &= TransPasswordKey(eMode, secret);
    return bAllStored;
}

std::optional<int> ReadEnLock(const char* pszFile)
{
    iniFile file;
    if (!file.LoadFromFile(pszFile))
        return std::nullopt;
    return file.GetIntValue(cfg::kEncryptionSection, cfg::kEncryptionItem, 0);
}

} // namespace

std::optional<std::string> SecretKeyOf(const IniItem& item)
{
    for (const Secret& secret : ListSecrets(StoredSecretSettings()))
    {
        if (secret.item.strFile == DeviceFiles::Normalize(item.strFile) &&
            iniDocument::IsSameName(secret.item.strSection, item.strSection) &&
            iniDocument::IsSameName(secret.item.strKey, item.strKey))
            return secret.strConfigKey;
    }
    return std::nullopt;
}

bool SyncPasswordEncryption()
{
    return SyncPasswordEncryption(StoredSecretSettings());
}

bool SyncPasswordEncryption(const std::list<const CIniConfigInfo*>& settings)
{
    const auto running = ReadEnLock(cfg::kUserIni);
    if (!running)
    {
        MIGRATE_WARN("Can's load user's inifile!\n");
        return false;
    }

    const auto factory = ReadEnLock(cfg::kFactoryUserIni);
    if (!factory)
    {
        MIGRATE_WARN("Can's load factory user's inifile!\n");
        return false;
    }

    const Mode eMode = ModeOf(*factory);
    if (ModeOf(*running) == eMode)
    {
        MIGRATE_INFO("No need trans password file !! Current status [%s]\n",
                     eMode == Mode::Encrypt ? "encrypt" : "decrypt");
        return true;
    }

    return TransAllPasswords(eMode, settings) &&
           kvaSetRegistryInt(cfg::kUserIni, cfg::kEncryptionSection, cfg::kEncryptionItem, *factory);
}
