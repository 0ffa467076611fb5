// Writing one key into its panel's key file, and into the ini mirror that the SIP stack reads.

#include <prefs/DssKeyController.h>

#include <keypanel/DssKeyManager.h>
#include <keypanel/DssKeyTypes.h>
#include <keypanel/KeyMirror.h>
#include <kva/DeviceFiles.h>
#include <kva/Messaging.h>
#include <kva/Registry.h>
#include <logsink/Log.h>
#include <misc/XmlFile.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

#include <pugixml.hpp>

namespace NS_SETTING
{
namespace
{

/// DSSKEYINFO cannot name a key beyond this, and the file grows by an item for each key before the edited one.
constexpr int KEY_INDEX_LIMIT = 64;

constexpr char ROOT_ELEMENT[] = "dsskey";
constexpr char ITEM_ELEMENT[] = "item";
constexpr char DATA_ELEMENT[] = "itemdata";

bool IsExpansion(int nModule)
{
    return DSSKEYINFO::IsEXPModule(static_cast<DSSKEY_MODULE_TYPE>(nModule));
}

regSection* OpenMirrorSection(int nKeyIndex, int nModule, int nExpIndex)
{
    if (IsExpansion(nModule) && nExpIndex < 0)
        return nullptr;

    const auto eType = static_cast<DSSKEY_MODULE_TYPE>(nModule);
    return registryOpen(GetMirrorFile(eType, nExpIndex).c_str(), GetMirrorSection(eType, nKeyIndex).c_str());
}

pugi::xml_node Child(pugi::xml_node parent, const char* pszName)
{
    const pugi::xml_node child = parent.child(pszName);
    return child ? child : parent.append_child(pszName);
}

pugi::xml_attribute Attribute(pugi::xml_node node, const char* pszName)
{
    const pugi::xml_attribute attribute = node.attribute(pszName);
    return attribute ? attribute : node.append_attribute(pszName);
}

/// A key is known by its position alone, so the items before it are created too.
pugi::xml_node ItemAt(pugi::xml_node root, int nKeyIndex)
{
    pugi::xml_node item = Child(root, ITEM_ELEMENT);
    for (int nIndex = 0; nIndex < nKeyIndex; ++nIndex)
    {
        const pugi::xml_node next = item.next_sibling(ITEM_ELEMENT);
        item = next ? next : root.append_child(ITEM_ELEMENT);
    }
    return item;
}

void WriteItemData(pugi::xml_node node, const DssKeyData& data)
{
    std::string strValue = data.m_strValue;
    if (data.m_iType == KEY_POSITION_LINE)
    {
        strValue = std::to_string(data.m_eLockType);
        app_log(KEY_LOG_MODULE, APP_LOG_INFO, "DSS_KEY_TYPE_LINE... eLockType:%s\n", strValue.c_str());
    }

    Attribute(node, "value") = strValue.c_str();
    Attribute(node, "extension") = data.m_strExtension.c_str();
    Attribute(node, "label") = data.m_strLabel.c_str();
    if (data.m_iIndex != -1)
        Attribute(node, "selectedindex") = data.m_iIndex;
    else
        node.remove_attribute("selectedindex");
    Attribute(node, "line") = data.m_iLine;
}

void AnnounceKey(int nKeyIndex, int nModule, int nExpIndex)
{
    const bool bExpansion = IsExpansion(nModule);
    const uint8_t changedKeys[] = {static_cast<uint8_t>(nKeyIndex + 1), 0};
    msgPostMsgToThreadEx(msgGetThreadByName(GUI_THREAD_NAME), BROAD_MSG_CONFIG_CHANGE,
                         bExpansion ? ST_EXP_KEY : ST_DSSKEY, bExpansion ? nExpIndex : nModule, sizeof(changedKeys),
                         changedKeys);

    const DSSKEYINFO key(static_cast<DSSKEY_MODULE_TYPE>(nModule), nKeyIndex, bExpansion ? nExpIndex : -1);
    msgBroadpostThreadMsg(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY_EDITED, key.GetAbsoluteIndex());
}

} // namespace

bool CDssKeyController::SetDssKeyDataById(const DssKeyData& data, int nKeyIndex, int nModule, int nExpIndex)
{
    app_log(KEY_LOG_MODULE, APP_LOG_INFO, " CDssKeyController::SetDssKeyDataById : dsskeyId = %d,\n", nKeyIndex);
    if (nKeyIndex < 0 || nKeyIndex >= KEY_INDEX_LIMIT)
        return false;

    const std::string strFile = CDssKeyManager::GetConfigFilePath(static_cast<DSSKEY_MODULE_TYPE>(nModule), nExpIndex);
    pugi::xml_document document;
    if (!LoadXmlFile(document, strFile))
    {
        app_log(KEY_LOG_MODULE, APP_LOG_WARNING, "load dsskey file fail!\n");
        return false;
    }

    const pugi::xml_node root = Child(document, ROOT_ELEMENT);
    const pugi::xml_node item = ItemAt(root, nKeyIndex);
    WriteItem(item, data);
    if (!SaveXmlFile(document, strFile))
    {
        app_log(KEY_LOG_MODULE, APP_LOG_WARNING, "save dsskey [%s] failed\n", strFile.c_str());
        return false;
    }
    app_log(KEY_LOG_MODULE, APP_LOG_INFO, "save dsskey [%s] successful\n", strFile.c_str());

    const bool bMirrorExists = DeviceFiles::Exists(GetMirrorFile(DMT_LINEKEY, -1));
    app_log(KEY_LOG_MODULE, APP_LOG_INFO, "%s...\n", bMirrorExists ? "SaveConfigToINI" : "CopyXMLConfigToINI");
    if (bMirrorExists)
        SaveConfigToINI(nKeyIndex, item, nModule, nExpIndex);
    else
        CopyXMLConfigToINI(root, nModule, nExpIndex);

    AnnounceKey(nKeyIndex, nModule, nExpIndex);
    return true;
}

void CDssKeyController::WriteItem(pugi::xml_node item, const DssKeyData& data) const
{
    const bool bKeyEvent = data.m_iType == KEY_POSITION_EVENT;
    const std::string strName = GetDssKeyNameByType(bKeyEvent ? data.m_iKeyEvent : data.m_iType, bKeyEvent);
    app_log(KEY_LOG_MODULE, APP_LOG_INFO, "bWriteToFile:%d\n", !strName.empty());
    if (strName.empty())
        return;

    const int nType = GetDssKeyType(strName);
    Attribute(item, "type") = nType;
    if (nType == DT_NA)
        item.remove_child(DATA_ELEMENT);
    else
        WriteItemData(Child(item, DATA_ELEMENT), data);
}

bool CDssKeyController::SaveConfigToINI(int nKeyIndex, pugi::xml_node item, int nModule, int nExpIndex)
{
    if (!item)
        return false;

    regSection* pSection = OpenMirrorSection(nKeyIndex, nModule, nExpIndex);
    if (pSection == nullptr)
    {
        app_log(KEY_LOG_MODULE, APP_LOG_WARNING, "create section failed\n");
        return false;
    }

    const int nType = item.attribute("type").as_int();
    if (nType >= DT_COUNT)
        return false;

    const pugi::xml_node data = item.child(DATA_ELEMENT);
    registrySetInt(pSection, MIRROR_TYPE_ITEM, nType);
    registrySetString(pSection, MIRROR_VALUE_ITEM, data.attribute("value").value());
    registrySetString(pSection, MIRROR_LINE_ITEM, data.attribute("line").value());
    return registryFlush(pSection);
}

void CDssKeyController::CopyXMLConfigToINI(pugi::xml_node root, int nModule, int nExpIndex)
{
    app_log(KEY_LOG_MODULE, APP_LOG_INFO, "Copy XML Config to INI\n");
    int nKeyIndex = 0;
    for (const pugi::xml_node item : root.children(ITEM_ELEMENT))
        SaveConfigToINI(nKeyIndex++, item, nModule, nExpIndex);
}

} // namespace NS_SETTING
