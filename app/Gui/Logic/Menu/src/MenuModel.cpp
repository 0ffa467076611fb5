#include "MenuModel.h"

#include <KVALib/_chTrace.h>
#include <misc/FileList.h>
#include <misc/Text.h>
#include <misc/XmlFile.h>
#include <navtree/MenuController.h>
#include <navtree/MenuIcons.h>
#include <navtree/MenuTitleManager.h>
#include <paramdb/ConfigParser.h>

#include <pugixml.hpp>

#include <algorithm>

namespace NS_MENU
{
namespace
{

constexpr char MENU_FOLDER[] = "/config/menu/";
/// The entry that changes the access level; pointless while levels are off.
constexpr char USER_MODE_ITEM[] = "userMode";

std::string ReadIconPath(const pugi::xml_node& node, const char* pszAttribute)
{
    const std::string strName = node.attribute(pszAttribute).value();
    return strName.empty() ? strName : Menu_GetDefaultIcon(MENU_ICON_FOLDER) + strName;
}

MenuItemData ReadMenuItem(const pugi::xml_node& node)
{
    return {.m_strIdName = node.attribute("id_name").value(),
            .m_strDisplayName = node.attribute("display_name").value(),
            .m_strNormalIcon = ReadIconPath(node, "normal_icon_name"),
            .m_strSelectedIcon = ReadIconPath(node, "selected_icon_name"),
            .m_strClickAction = node.attribute("click_action").value(),
            .m_strLongClickAction = node.attribute("long_click_action").value(),
            .m_strUserLevel = node.attribute("user_level").value()};
}

} // namespace

MenuItemList* CMenuModel::GetMenuListByXmlFileName(const std::string& strFileName) const
{
    COwnedItemList* pFile = FindFile(strFileName);
    return pFile != nullptr ? pFile->Items() : nullptr;
}

int CMenuModel::GetIndexByClickAction(const std::string& strAction) const
{
    if (strAction.empty())
        return -1;

    for (const auto& [strFileName, pFile] : m_mapMenuFile)
    {
        int nIndex = 0;
        for (const MenuItemData* pItem : *pFile->Items())
        {
            if (pItem->m_strClickAction == strAction)
                return nIndex;
            ++nIndex;
        }
    }
    return -1;
}

int CMenuModel::GetIndexByPageEnum(int nPage) const
{
    const auto it = m_mapPageEnum.find(nPage);
    return it != m_mapPageEnum.end() ? GetIndexByClickAction(it->second) : -1;
}

std::string CMenuModel::GetPriviledgeByClickAction(const std::string& strAction) const
{
    const auto it = m_mapPrivilege.find(strAction);
    return it != m_mapPrivilege.end() ? it->second : std::string();
}

std::string CMenuModel::GetTitleByClickAction(const std::string& strAction) const
{
    return strAction.empty() ? strAction : CMenuTitleManager::GetInstance()->GetTitleByClickAction(strAction);
}

bool CMenuModel::MyExist(const std::string& strFileName, const std::string& strIdName) const
{
    const MenuItemList* pItems = GetMenuListByXmlFileName(strFileName);
    return pItems != nullptr && std::any_of(pItems->begin(), pItems->end(),
                                            [&](const MenuItemData* pItem) { return pItem->m_strIdName == strIdName; });
}

bool CMenuModel::MyInsert(const std::string& strFileName, MenuItemData item)
{
    COwnedItemList* pFile = FindFile(strFileName);
    if (pFile == nullptr || item.m_strIdName.empty() || MyExist(strFileName, item.m_strIdName))
        return false;

    pFile->Append(std::move(item));
    return true;
}

bool CMenuModel::MyRemove(const std::string& strFileName, const std::string& strIdName)
{
    COwnedItemList* pFile = FindFile(strFileName);
    if (pFile == nullptr || strIdName.empty())
        return false;

    pFile->Remove(strIdName);
    return true;
}

void CMenuModel::MyInit()
{
    MyInitEnumMap();
    MyLoadConfigure();
}

void CMenuModel::MyFinal()
{
    for (const auto& [strFileName, pFile] : m_mapMenuFile)
        pFile->Clear();
}

bool CMenuModel::MyInitEnumMap()
{
    // The page numbers do not follow the lists' own numbers.
    int nPage = PAGE_FIRST_CALL_LOG_LIST;
    for (const int nList : {1, 3, 4, 2, 5})
        m_mapPageEnum[nPage++] = CommonAPI_FormatString("OpenSubPage(call_log_%d)", nList);
    return true;
}

bool CMenuModel::MyLoadConfigure()
{
    std::list<std::string> listNames;
    if (!CommonAPI_FindFilesInDirectory(&listNames, MENU_FOLDER, ".xml", false, false) || listNames.empty())
        return false;

    for (const std::string& strName : listNames)
    {
        if (m_mapMenuFile.emplace(strName, std::make_unique<COwnedItemList>()).second)
            MyLoadXmlFile(strName);
    }
    return true;
}

bool CMenuModel::MyLoadXmlFile(const std::string& strFileName)
{
    const std::string strPath = MENU_FOLDER + strFileName;
    pugi::xml_document document;
    if (!LoadXmlFile(document, strPath))
        return false;

    const pugi::xml_node root = document.child("root_menu");
    if (!root)
    {
        KVA_TraceHelper::kvaWarningMessage(0, "MenuModel", __LINE__, (strPath + " has none <root_menu> node").c_str());
        return false;
    }

    for (pugi::xml_node node = root.child("item"); node; node = node.next_sibling())
    {
        const MenuItemData item = ReadMenuItem(node);
        if (item.m_strIdName == USER_MODE_ITEM && configParser_GetConfigInt(cfg::AdvancedVarEnabled) == 0)
            continue;

        // An item that is not listed still lends its page a title and a level.
        MyInsert(strFileName, item);
        CMenuTitleManager::GetInstance()->SetTitle(item.m_strClickAction, item.m_strDisplayName);
        m_mapPrivilege[item.m_strClickAction] = item.m_strUserLevel;
    }
    return true;
}

COwnedItemList* CMenuModel::FindFile(const std::string& strFileName) const
{
    const auto it = m_mapMenuFile.find(strFileName);
    return it != m_mapMenuFile.end() ? it->second.get() : nullptr;
}

} // namespace NS_MENU
