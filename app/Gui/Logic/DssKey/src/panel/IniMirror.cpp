// Where the key files are, and the ini copy of them from which the SIP stack learns whom to watch.

#include "../KeyLog.h"

#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyTypeNames.h>
#include <keypanel/KeyMirror.h>
#include <kva/IniFile.h>
#include <kva/RegistryDocuments.h>
#include <misc/Text.h>

/// The key files of the modules count from 0 and these from 1.
std::string GetMirrorFile(DSSKEY_MODULE_TYPE eType, int nExpIndex)
{
    if (DSSKEYINFO::IsEXPModule(eType))
        return CommonAPI_FormatString("/config/user/Sidmo_%.14d.cfg", nExpIndex + 1);
    return "/config/user/korvo.ini";
}

std::string GetMirrorSection(DSSKEY_MODULE_TYPE eType, int nKeyIndex)
{
    if (DSSKEYINFO::IsEXPModule(eType))
        return "Key" + std::to_string(nKeyIndex);
    return "memory" + std::to_string(nKeyIndex + 1);
}

namespace
{

/// Stores a range of keys in one write.
bool MirrorKeys(const CDssKeyModule* pModule, int nFirst, int nCount)
{
    std::list<DssKeyLogicData> listData;
    if (pModule == nullptr || !pModule->GetDssKeyAttrib(nFirst, nCount, listData))
        return false;

    const std::string strFile = GetMirrorFile(pModule->GetModuleType(), pModule->GetEXPModuleIndex());
    const auto result = regDocumentManager::Update(strFile, [&](KVA_FileHelper::iniDocument& ini) {
        bool bChanged = false;
        for (const DssKeyLogicData& data : listData)
        {
            const std::string strSection = GetMirrorSection(pModule->GetModuleType(), data.iDsskeyID);
            bChanged |= ini.SetIntValue(strSection, MIRROR_TYPE_ITEM, data.eKeyType);
            bChanged |= ini.SetTextValue(strSection, MIRROR_VALUE_ITEM, data.strValue);
            bChanged |= ini.SetIntValue(strSection, MIRROR_LINE_ITEM, data.iLine);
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
