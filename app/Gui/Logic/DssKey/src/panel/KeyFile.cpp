#include "KeyFile.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <keypanel/DssKeyModule.h>
#include <keypanelview/DssKeyUI.h>
#include <misc/Numbers.h>
#include <misc/XmlFile.h>

#include <climits>

int KeyFile::GetIntAttribute(pugi::xml_node node, const char* pszName)
{
    return LeadingNumber(node.attribute(pszName).value());
}

pugi::xml_node KeyFile::RequireItemData(pugi::xml_node item)
{
    const pugi::xml_node itemData = item.child(ITEM_DATA);
    return itemData ? itemData : item.append_child(ITEM_DATA);
}

using namespace KeyFile;

namespace
{

bool IsUsableType(int nType)
{
    if (nType == DT_BROADSOFT_MENU || nType == DT_BROADSOFT_GROUP)
        return IsSettingOn(cfg::BSFTActive);
    return nType >= DT_NA && nType < DT_COUNT && nType != DT_REDIAL;
}

} // namespace

bool CDssKeyModule::CorrectDsskeyType(DSSKEYINFO keyInfo, pugi::xml_node item)
{
    const int nStoredType = GetIntAttribute(item, TYPE);
    KEY_DEBUG("CDssKeyModule::CorrectDsskeyType:%d\n", nStoredType);
    const pugi::xml_node itemData = RequireItemData(item);

    int nType = IsUsableType(nStoredType) ? nStoredType : DT_NA;
    int nLine = -1;
    if (nType == DT_SHARE_LINE)
    {
        // Shared lines once had a key type of their own, which counted the accounts differently.
        nType = DT_LINE;
        nLine = std::min(GetIntAttribute(itemData, LINE), INT_MAX - 1) + 1;
    }

    const bool bLockable = keyInfo.ModuleType() == DMT_LINEKEY && keyInfo.KeyIndex() < LOCKABLE_KEY_COUNT;
    const bool bUnlock = nType == DT_LINE && !bLockable && GetIntAttribute(itemData, VALUE) == DSSKEY_LOCK_LOCKED;
    if (bUnlock)
        SetAttribute<int>(itemData, VALUE, DSSKEY_LOCK_NONE);
    if (!bUnlock && nType == nStoredType)
        return false;

    SetAttribute(item, TYPE, nType);
    SetAttribute(itemData, LINE, nLine);
    return true;
}

void CDssKeyModule::parseItemData(DssKeyLogicData& data, pugi::xml_node itemData)
{
    if (!itemData || data.eKeyType == DT_NA)
        return;

    if (data.eKeyType == DT_LINE)
    {
        data.iLockType = GetIntAttribute(itemData, VALUE);
        data.strValue = std::to_string(data.iLockType);
    }
    else
    {
        data.strValue = itemData.attribute(VALUE).value();
    }
    data.iLine = data.iLineInFile = GetIntAttribute(itemData, LINE);
    data.strLabel = itemData.attribute(LABEL).value();
    data.strExtension = itemData.attribute(EXTENSION).value();
}

DssKeyLogicData CDssKeyModule::ReadItem(int nKeyIndex, pugi::xml_node item) const
{
    DssKeyLogicData data;
    data.iDsskeyID = nKeyIndex;
    data.eModuleType = m_eModuleType;
    data.iEXPIndex = m_iEXPIndex;
    data.dsskeyInfo = GetKeyInfo(nKeyIndex);
    data.eKeyType = static_cast<DssKey_Type>(GetIntAttribute(item, TYPE));
    parseItemData(data, item.child(ITEM_DATA));
    return data;
}

void CDssKeyModule::LoadFromFile(const char* pszPath)
{
    if (pszPath == nullptr)
    {
        CorrectActualPagePageCount();
        return;
    }

    const std::string strPath = pszPath;
    Clear();
    m_strConfigFile = strPath;

    pugi::xml_document document;
    if (!LoadXmlFile(document, strPath))
        KEY_WARN("cannot load the key file %s\n", strPath.c_str());

    bool bCorrected = false;
    for (pugi::xml_node item = document.child(ROOT).child(ITEM); item; item = item.next_sibling())
    {
        const int nKeyIndex = GetAllDsskeyNum();
        if (nKeyIndex == DSSKEYINFO::MAX_KEYS_PER_PANEL)
        {
            KEY_WARN("%s has more than %d keys\n", strPath.c_str(), nKeyIndex);
            break;
        }
        bCorrected |= CorrectDsskeyType(GetKeyInfo(nKeyIndex), item);
        m_vecKeyData.push_back(ReadItem(nKeyIndex, item));
        createDsskey(GetKeyInfo(nKeyIndex));
    }

    if (bCorrected && !SaveXmlFile(document, strPath))
        KEY_WARN("cannot save the key file %s\n", strPath.c_str());
    CorrectActualPagePageCount();
}

bool CDssKeyModule::ReloadDssKeyAttrib(int nKeyIndex)
{
    KEY_INFO("CDssKeyModule::ReloadDssKeyAttrib m_strConfigFile:%s\n", m_strConfigFile.c_str());
    if (!HasPosition(nKeyIndex))
        return false;

    pugi::xml_document document;
    if (!LoadXmlFile(document, m_strConfigFile))
    {
        KEY_WARN("CDssKeyModule::ReloadDssKeyAttrib Load file failed\n");
        return false;
    }
    if (!document.child(ROOT))
    {
        KEY_WARN("CDssKeyModule::ReloadDssKeyAttrib NODE_DSSKEY==NULL\n");
        return false;
    }

    pugi::xml_node item = document.child(ROOT).child(ITEM);
    for (int nSkipped = 0; nSkipped < nKeyIndex; ++nSkipped)
        item = item.next_sibling();
    if (!item)
        return false;

    // The file itself is corrected by the next full load.
    CorrectDsskeyType(GetKeyInfo(nKeyIndex), item);
    DssKeyLogicData data = ReadItem(nKeyIndex, item);
    KEY_INFO("new type=%d\n", data.eKeyType);
    CDssKey* pKey = ModifyDsskey(data.dsskeyInfo, data);
    if (pKey == nullptr)
        return false;

    pKey->GetDataForUI(&data);
    dsskeyUI_RefreshDsskey(data);
    return true;
}
