// Where the key files are, and the ini copy of them from which the SIP stack learns whom to watch.

#include "../KeyLog.h"

#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyTypeNames.h>
#include <kva/IniFile.h>
#include <kva/RegistryDocuments.h>
#include <misc/Text.h>

namespace
{

/// The key files of the modules count from 0 and these from 1.
std::string GetMirrorFile(const CDssKeyModule& module)
{
    if (DSSKEYINFO::IsEXPModule(module.GetModuleType()))
        return CommonAPI_FormatString("/config/user/Sidmo_%.14d.cfg", module.GetEXPModuleIndex() + 1);
    return "/config/user/korvo.ini";
}

std::string GetMirrorSection(const CDssKeyModule& module, int nKeyIndex)
{
    if (DSSKEYINFO::IsEXPModule(module.GetModuleType()))
        return "Key" + std::to_string(nKeyIndex);
    return "memory" + std::to_string(nKeyIndex + 1);
}

/// Stores a range of keys in one write.
bool MirrorKeys(const CDssKeyModule* pModule, int nFirst, int nCount)
{
    std::list<DssKeyLogicData> listData;
    if (pModule == nullptr || !pModule->GetDssKeyAttrib(nFirst, nCount, listData))
        return false;

    const auto result = regDocumentManager::Update(GetMirrorFile(*pModule), [&](KVA_FileHelper::iniDocument& ini) {
        bool bChanged = false;
        for (const DssKeyLogicData& data : listData)
        {
            const std::string strSection = GetMirrorSection(*pModule, data.iDsskeyID);
            bChanged |= ini.SetIntValue(strSection, "DKtype", data.eKeyType);
            bChanged |= ini.SetTextValue(strSection, "Value", data.strValue);
            bChanged |= ini.SetIntValue(strSection, "Line", data.iLine);
        }
        return bChanged;
    });
    if (result != KVA_RegistryHelper::UpdateResult::Failed)
        return true;

    KEY_WARN("create section failed\n");
    return false;
}

} // namespace

std::string CDssKeyManager::GetConfigFilePath(DSSKEY_MODULE_TYPE eType, int nExpIndex)
{
    if (eType == DMT_LINEKEY)
        return "/config/data/linekey.xml";
    if (eType == DMT_MEMKEY)
        return "/config/data/memkey.xml";
    if (DSSKEYINFO::IsEXPModule(eType) && nExpIndex >= 0)
        return CommonAPI_FormatString("/config/data/expkey%d.xml", nExpIndex);
    return {};
}

DssKey_Type CDssKeyManager::GetDssKeyType(const std::string& strName)
{
    return DssKeyTypeFromName(strName);
}

bool CDssKeyManager::SaveConfigToINI(DSSKEY_MODULE_TYPE eType, int nKeyIndex, int nExpIndex) const
{
    return MirrorKeys(GetDssKeyModule(eType, nExpIndex), nKeyIndex, 1);
}

void CDssKeyManager::CopyXMLConfigToINI(DSSKEY_MODULE_TYPE eType, int nExpIndex) const
{
    MirrorKeys(GetDssKeyModule(eType, nExpIndex), 0, GetAllDsskeyNum(eType, nExpIndex));
}
