// The sources file and the slots read from it.
#include <contacts/ContactRemoteModel.h>

#include "../ContactsLog.h"
#include "RemoteUrl.h"

#include <misc/ClickAction.h>
#include <misc/Text.h>
#include <misc/XmlElements.h>
#include <misc/XmlFile.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

constexpr size_t kSlotCount = 5;
constexpr char kSourcesFolder[] = "/config/data/";
constexpr char kSourcesRoot[] = "root_remote_phonebook";
constexpr char kTitleAttribute[] = "display_name";
constexpr char kSlotElement[] = "item";
constexpr char kSlotNameAttribute[] = "name";
constexpr char kSlotUrlAttribute[] = "url";

using Slot = CContactRemoteModel::RemoteConfigItem;

Slot ReadSlot(pugi::xml_node item)
{
    const std::string strUrl = item.attribute(kSlotUrlAttribute).value();
    Slot slot;
    slot.strName = item.attribute(kSlotNameAttribute).value();
    slot.strUrl = CutAfterSearchScript(strUrl);
    slot.bSearch = slot.strUrl.ends_with(kSearchScript);
    if (slot.bSearch)
        slot.strFullUrl = strUrl;
    return slot;
}

bool IsSlotConfigured(const Slot& slot)
{
    return !slot.strName.empty() || !slot.strUrl.empty();
}

} // namespace

bool CContactRemoteModel::MyLoadDataFromConfigXml(const std::string& strFileName)
{
    const std::string strPath = kSourcesFolder + strFileName;
    CONTACTS_INFO("Load remote config file [%s]\n", strPath.c_str());
    if (!MyPreLoadConfigure(strPath))
    {
        const std::string strWarning =
            CommonAPI_FormatString("Fail to Preload remote config file %s!", strPath.c_str());
        KVA_TraceHelper::kvaWarningMessage(0, __FILE__, __LINE__, strWarning.c_str());
        return false;
    }

    pugi::xml_document document;
    LoadXmlFile(document, strPath);
    const pugi::xml_node root = document.child(kSourcesRoot);
    if (!root)
        return false;

    m_strDisplayName = root.attribute(kTitleAttribute).value();
    const chAutoLock lock(m_treeLock);
    for (const pugi::xml_node item : root.children(kSlotElement))
        m_vecConfig.push_back(ReadSlot(item));
    m_vecConfig.resize(kSlotCount);
    return true;
}

bool CContactRemoteModel::MyPreLoadConfigure(const std::string& strPath) const
{
    pugi::xml_document document;
    return (LoadXmlFile(document, strPath) && document.child(kSourcesRoot)) || MyCreateConfigure(strPath);
}

bool CContactRemoteModel::MyCreateConfigure(const std::string& strPath) const
{
    pugi::xml_document document;
    pugi::xml_node root = StartXmlDocument(document, kSourcesRoot);
    root.append_attribute(kTitleAttribute) = m_strDisplayName.c_str();
    for (size_t i = 0; i < kSlotCount; ++i)
    {
        pugi::xml_node item = root.append_child(kSlotElement);
        item.append_attribute(kSlotNameAttribute);
        item.append_attribute(kSlotUrlAttribute);
    }
    return SaveUserXmlFile(document, strPath);
}

int CContactRemoteModel::GetTotalConfigurableItemCount() const
{
    return static_cast<int>(m_vecConfig.size());
}

const Slot* CContactRemoteModel::MyGetRemoteConfigDataByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTotalConfigurableItemCount() ? &m_vecConfig[nIndex] : nullptr;
}

const Slot* CContactRemoteModel::MyFindSource(const std::string& strClickAction) const
{
    return MyGetRemoteConfigDataByIndex(CommonAPI_ParseIdByClickAction(strClickAction, kRemoteSourcePattern));
}

const Slot* CContactRemoteModel::MyFindSourceByUrl(const std::string& strUrl) const
{
    const auto it =
        std::find_if(m_vecConfig.begin(), m_vecConfig.end(), [&](const Slot& slot) { return slot.strUrl == strUrl; });
    return it != m_vecConfig.end() ? &*it : nullptr;
}

bool CContactRemoteModel::IsItemConfigured(int nIndex) const
{
    const Slot* pSlot = MyGetRemoteConfigDataByIndex(nIndex);
    return pSlot != nullptr && IsSlotConfigured(*pSlot);
}

bool CContactRemoteModel::IsRemotePhoneBookConfigured() const
{
    return std::any_of(m_vecConfig.begin(), m_vecConfig.end(), IsSlotConfigured);
}

bool CContactRemoteModel::GetConfiguredList(std::list<std::string>* pNames) const
{
    if (pNames == nullptr)
        return false;
    for (const Slot& slot : m_vecConfig)
    {
        if (!slot.strName.empty())
            pNames->push_back(slot.strName);
    }
    return true;
}

std::string CContactRemoteModel::GetConfiguredItemName(int nIndex) const
{
    const Slot* pSlot = MyGetRemoteConfigDataByIndex(nIndex);
    return pSlot != nullptr ? pSlot->strName : "";
}

std::string CContactRemoteModel::GetConfiguredItemUrl(int nIndex) const
{
    const Slot* pSlot = MyGetRemoteConfigDataByIndex(nIndex);
    return pSlot != nullptr ? pSlot->strUrl : "";
}

bool CContactRemoteModel::IsSearchType(const std::string& strClickAction) const
{
    const Slot* pSlot = MyFindSource(strClickAction);
    return pSlot != nullptr && pSlot->bSearch;
}

bool CContactRemoteModel::IsSearchContact(const std::string& strUrl) const
{
    const Slot* pSlot = MyFindSourceByUrl(strUrl);
    return pSlot != nullptr && pSlot->bSearch;
}

std::string CContactRemoteModel::GetFulUrl(const std::string& strUrl) const
{
    const Slot* pSlot = MyFindSourceByUrl(strUrl);
    return pSlot != nullptr ? pSlot->strFullUrl : strUrl;
}

} // namespace NS_DIRECTORY
