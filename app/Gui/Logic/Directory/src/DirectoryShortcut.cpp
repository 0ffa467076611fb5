#include "DirectoryShortcut.h"

#include "local/ContactFiles.h"

#include <contacts/DirectoryApi.h>
#include <kvamsg/KvaMsgHandler.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

constexpr int PRIORITY_NOT_LISTED = 0xffff;

bool IsSourceUsable(const std::string& strIdName)
{
    if (strIdName == DIR_SOURCE_HOSTED || strIdName == DIR_SOURCE_HOSTED_CALL_LOG)
        return configParser_GetConfigInt(cfg::BSFTActive) == 1;
    if (strIdName == DIR_SOURCE_LDAP)
        return configParser_GetConfigInt(cfg::LDAPSwitch) == 1;
    return strIdName != DIR_SOURCE_REMOTE || Directory_IsRemoteContactConfigured();
}

} // namespace

CDirectoryShortcut& CDirectoryShortcut::GetInstance()
{
    static CDirectoryShortcut s_shortcuts;
    return s_shortcuts;
}

bool CDirectoryShortcut::ReloadConfigure()
{
    pugi::xml_document document;
    LoadXmlFile(document, ContactDataPath("favorite_setting.xml"));
    const pugi::xml_node root = document.child("root_favorite_set");

    m_vecItem.clear();
    for (const pugi::xml_node item : root.children("item"))
    {
        const bool bEnabled = item.attribute("enable").as_int() == 1;
        m_vecItem.push_back(
            {AttributeText(item, "id_name"), bEnabled ? item.attribute("priority").as_int() : PRIORITY_NOT_LISTED});
    }
    std::ranges::stable_sort(m_vecItem, {}, &ItemData::m_nPriority);
    return !root.empty();
}

bool CDirectoryShortcut::GetShortcutList(DirShortcutListData* pPage)
{
    if (pPage == nullptr)
        return false;

    ReloadConfigure();
    const std::optional<PageWindow> window = m_vecItem.empty() ? PageWindow() : pPage->WindowIn(m_vecItem.size());
    if (!window)
        return false;

    int nListed = 0;
    for (const ItemData& item : m_vecItem)
    {
        if (item.m_nPriority != PRIORITY_NOT_LISTED && IsSourceUsable(item.m_strIdName) && window->Contains(nListed++))
            pPage->m_listData.push_back({item.m_strIdName});
    }
    pPage->m_nTotalCount = nListed;
    return true;
}

void ReloadDirectorySources()
{
    CDirectoryShortcut::GetInstance().ReloadConfigure();
    KvaMsgHandler_NotifyApp(false, CONTACT_NOTIFY_SOURCES_CHANGED, 0, 0);
}

} // namespace NS_DIRECTORY
