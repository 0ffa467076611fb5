#include "local/ContactLocalSaveAction.h"

#include "ContactsLog.h"
#include "local/ContactFiles.h"
#include "local/ContactRecords.h"

#include <misc/Text.h>

#include <algorithm>
#include <set>

namespace NS_DIRECTORY
{
namespace
{

template <class Record>
std::vector<Record> WithDistinctNames(std::vector<Record> records)
{
    std::set<std::string> setTaken = {""};
    std::vector<Record> distinct;
    for (Record& record : records)
    {
        if (setTaken.insert(record.m_strDisplayName).second)
            distinct.push_back(std::move(record));
    }
    return distinct;
}

bool CompareGroup(const StoredGroup& first, const StoredGroup& second)
{
    return CompareNoCase(first.m_strDisplayName, second.m_strDisplayName) < 0;
}

bool CompareItem(const StoredContact& first, const StoredContact& second)
{
    return CompareNoCase(first.m_strDisplayName, second.m_strDisplayName) < 0;
}

void MakeRoomForFixedGroup(StoredGroups& groups)
{
    if (std::ssize(groups) >= DEFAULT_MAX_GROUPS)
        groups.pop_back();
}

} // namespace

bool CContactLocalSaveAction::Load()
{
    const bool bGroups = LoadGroup();
    const bool bItems = LoadItem();
    CONTACTS_INFO("CContactLocalSaveAction::Load isGroupSucc[%d] isItemSucc[%d]\n", bGroups, bItems);
    return bGroups && bItems && Finish(NS_TA::TA_NO_ERROR);
}

bool CContactLocalSaveAction::LoadGroup()
{
    CONTACTS_INFO("CContactLocalSaveAction::LoadGroup begin\n");
    m_listGroups.clear();
    if (!m_bGroupDirty)
        return false;

    CONTACTS_INFO("CContactLocalSaveAction::LoadGroup GroupFile[%s]\n", m_strGroupFilePath.c_str());
    std::optional<StoredGroups> groups = ReadGroupFile(m_strGroupFilePath);
    if (!groups)
    {
        CONTACTS_WARN("CContactLocalSaveAction::LoadGroup Fail to load file[%s]\n", m_strGroupFilePath.c_str());
        return Finish(NS_TA::TA_FILE_EMPTY);
    }

    StoredGroup allContacts = FixedGroup(GROUP_ID_ALL_CONTACTS);
    StoredGroup blacklist = FixedGroup(GROUP_ID_BLACKLIST);
    for (const StoredGroup& group : WithDistinctNames(std::move(*groups)))
    {
        if (group.m_nId == GROUP_ID_ALL_CONTACTS)
            allContacts = group;
        else if (group.m_nId == GROUP_ID_BLACKLIST)
            blacklist = group;
        else
            m_listGroups.push_back(group);
    }
    std::stable_sort(m_listGroups.begin(), m_listGroups.end(), CompareGroup);

    MakeRoomForFixedGroup(m_listGroups);
    m_listGroups.insert(m_listGroups.begin(), allContacts);
    MakeRoomForFixedGroup(m_listGroups);
    m_listGroups.push_back(blacklist);
    CONTACTS_INFO("CContactLocalSaveAction::LoadGroup end\n");
    return true;
}

bool CContactLocalSaveAction::LoadItem()
{
    CONTACTS_INFO("CContactLocalSaveAction::LoadItem begin\n");
    m_listItems.clear();
    if (!m_bItemDirty)
        return false;

    CONTACTS_INFO("CContactLocalSaveAction::LoadItem File[%s]\n", m_strItemFilePath.c_str());
    std::optional<StoredContacts> contacts = ReadContactFile(m_strItemFilePath);
    if (!contacts)
    {
        CONTACTS_WARN("CContactLocalSaveAction::LoadItem Fail to load file[%s]\n", m_strItemFilePath.c_str());
        return Finish(NS_TA::TA_FILE_EMPTY);
    }

    m_listItems = WithDistinctNames(std::move(*contacts));
    std::stable_sort(m_listItems.begin(), m_listItems.end(), CompareItem);
    CONTACTS_INFO("CContactLocalSaveAction::LoadItem end\n");
    return true;
}

bool CContactLocalSaveAction::Save()
{
    const bool bGroups = SaveGroup();
    const bool bItems = SaveItem();
    return bGroups && bItems && Finish(NS_TA::TA_NO_ERROR);
}

bool CContactLocalSaveAction::SaveGroup()
{
    return m_bGroupDirty && (WriteGroupFile(m_strGroupFilePath, m_listGroups) || Finish(NS_TA::TA_FILE_OPEN_FAILED));
}

bool CContactLocalSaveAction::SaveItem()
{
    CONTACTS_INFO("CContactLocalSaveAction::SaveItem()\n");
    return m_bItemDirty && (WriteContactFile(m_strItemFilePath, m_listItems) || Finish(NS_TA::TA_FILE_OPEN_FAILED));
}

} // namespace NS_DIRECTORY

NS_DIRECTORY::CContactLocalSaveAction* Directory_CreateLocalSaveAction()
{
    return NS_TA::CreateObject<NS_DIRECTORY::CContactLocalSaveAction>();
}
