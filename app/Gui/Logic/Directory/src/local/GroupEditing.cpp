// Adding, changing and removing groups.
#include <contacts/ContactGeneralModel.h>

#include "local/ContactRecords.h"
#include "local/RIdGenerator.h"

#include <misc/Text.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

constexpr int FIXED_GROUP_COUNT = 2;
constexpr int NEW_GROUP_ID = -1;

bool IsUserGroup(const StoredGroup& group)
{
    return !MyIsGroupReadOnly(group.m_nId);
}

} // namespace

// Gives the index at which a user group belongs, or REFUSED. The list runs from all contacts
// through the user groups, sorted by name without regard to case, to the blacklist. With a maximum
// of 10, the eighth user group still fits and a ninth is refused, as 8 + 2 reaches 10.
int CContactGeneralModel::FindPlaceForUserGroup(const std::string& strName) const
{
    // While a file is being read the fixed groups may be still to come, and their places are kept for them.
    if (std::ranges::count_if(m_listGroupData, IsUserGroup) + FIXED_GROUP_COUNT >= m_nMaxGroupCount)
        return REFUSED;
    // The fixed groups take no part in the comparison of names below, so their names are checked
    // here.
    if ((strName == GROUP_NAME_ALL_CONTACTS || strName == GROUP_NAME_BLACKLIST) && IsGroupExist(strName))
        return RefuseWith(CONTACT_ERR_GROUP_EXISTS);

    // In the list All, Alpha, Gamma, Blacklist, "beta" stops at Gamma and gets index 2, while
    // "zeta" passes both user groups and stops at the blacklist, index 3. Without a blacklist it
    // would get the end.
    const auto itNext = std::ranges::find_if(m_listGroupData, [&strName](const GroupData& group) {
        return IsUserGroup(group) ? CompareNoCase(group.m_strDisplayName, strName) >= 0
                                  : group.m_nId == GROUP_ID_BLACKLIST;
    });
    // As the user groups are sorted, an equal name can only be at the place just found.
    if (itNext != m_listGroupData.end() && IsUserGroup(*itNext) && EqualsNoCase(itNext->m_strDisplayName, strName))
        return RefuseWith(CONTACT_ERR_GROUP_EXISTS);
    return static_cast<int>(itNext - m_listGroupData.begin());
}

int CContactGeneralModel::MyInsertGroup(const GroupData& group, bool bMarkDirty)
{
    if (group.m_strDisplayName.empty())
        return REFUSED;
    if (!IsUserGroup(group) && MyFindGroupById(group.m_nId) != nullptr)
        return RefuseWith(CONTACT_ERR_GROUP_EXISTS);

    // All contacts goes to the front and the blacklist to the end, which keeps the order that
    // FindPlaceForUserGroup() relies on.
    int nPosition = group.m_nId == GROUP_ID_BLACKLIST ? GetCurrentGroupCount() : 0;
    if (IsUserGroup(group))
        nPosition = FindPlaceForUserGroup(group.m_strDisplayName);
    if (nPosition == REFUSED)
        return REFUSED;

    m_listGroupData.insert(m_listGroupData.begin() + nPosition, group);
    if (bMarkDirty)
        MySetGroupDirty(true);
    return nPosition;
}

// Serves new groups, which pass NEW_GROUP_ID and draw an id, and renamed ones, which bring the id
// they had.
int CContactGeneralModel::MyAddGroup(const ContactGroupData& data, int nGroupId)
{
    if (IsGroupExist(data.m_strDisplayName))
        return RefuseWith(CONTACT_ERR_GROUP_EXISTS);
    if (GetCurrentGroupCount() >= m_nMaxGroupCount)
        return RefuseWith(CONTACT_ERR_GROUPS_FULL);

    if (nGroupId == NEW_GROUP_ID)
        nGroupId = m_pIdGenerator->GenId();
    // Also catches the -1 that GenId() gives once the ids have run out.
    if (nGroupId < 0)
        return RefuseWith(CONTACT_ERR_INVALID_GROUP_ID);
    if (MyFindGroupById(nGroupId) != nullptr)
        return RefuseWith(CONTACT_ERR_GROUP_EXISTS);
    return MyInsertGroup(MyCGD2GD(nGroupId, data), true);
}

int CContactGeneralModel::AddGroup(const ContactGroupData& data)
{
    return RefuseWhileReloading() ? REFUSED : MyAddGroup(data, NEW_GROUP_ID);
}

// A changed name is handled as removing and adding again under the same id: the contacts stay with
// their group, while its position may change to keep the names sorted. The returned position is
// therefore the new one.
int CContactGeneralModel::UpdateGroupData(const std::string& strOldName, const ContactGroupData& data)
{
    if (RefuseWhileReloading() || data.m_strDisplayName.empty())
        return REFUSED;
    const auto itGroup = std::ranges::find(m_listGroupData, strOldName, &GroupData::m_strDisplayName);
    if (itGroup == m_listGroupData.end())
        return REFUSED;

    const int nOldPosition = static_cast<int>(itGroup - m_listGroupData.begin());
    if (data.m_strDisplayName == strOldName)
    {
        // The exchange returns the old ring, so an unchanged ring doesn't mark the groups for
        // saving.
        if (std::exchange(itGroup->m_strRing, data.m_strRing) != data.m_strRing)
            MySetGroupDirty(true);
        return nOldPosition;
    }

    // The group has to leave the list first. Otherwise its own id would be refused as taken, and
    // so would a change from "work" to "Work", which compare as equal.
    GroupData before = std::move(*itGroup);
    m_listGroupData.erase(itGroup);
    const int nPosition = MyAddGroup(data, before.m_nId);
    // A refused name puts the group back where it was, so the sorted order is kept.
    if (nPosition == REFUSED)
        m_listGroupData.insert(m_listGroupData.begin() + nOldPosition, std::move(before));
    return nPosition;
}

bool CContactGeneralModel::RemoveGroup(const std::string& strName)
{
    if (RefuseWhileReloading())
        return false;
    const auto itGroup = std::ranges::find(m_listGroupData, strName, &GroupData::m_strDisplayName);
    if (itGroup == m_listGroupData.end())
        return FailWith(CONTACT_ERR_NO_SUCH_GROUP);
    if (!IsUserGroup(*itGroup))
        return FailWith(CONTACT_ERR_GROUP_READ_ONLY);

    // Contacts move before the erase, which ends the iterator that holds the id. Left behind, they
    // would name a group that is gone, and MyID2CGID() gives nothing for those.
    MyUpdateAllContactGroupId(itGroup->m_nId, GROUP_ID_ALL_CONTACTS);
    m_listGroupData.erase(itGroup);
    MySetGroupDirty(true);
    return true;
}

bool CContactGeneralModel::RemoveAllGroup()
{
    if (RefuseWhileReloading())
        return false;

    // The ids are needed to move the contacts, so this pass comes before the groups are erased.
    for (const GroupData& group : m_listGroupData)
    {
        if (IsUserGroup(group))
            MyUpdateAllContactGroupId(group.m_nId, GROUP_ID_ALL_CONTACTS);
    }
    if (std::erase_if(m_listGroupData, IsUserGroup) == 0)
        return FailWith(CONTACT_ERR_NO_SUCH_GROUP);

    MySetGroupDirty(true);
    return true;
}

// Marks the contacts at most once, and not at all if the group was empty, so that removing such a
// group leaves them unmarked.
void CContactGeneralModel::MyUpdateAllContactGroupId(int nFromGroup, int nToGroup)
{
    bool bMoved = false;
    for (ItemData& contact : m_listItemData)
    {
        if (contact.m_nGroupId == nFromGroup)
        {
            contact.m_nGroupId = nToGroup;
            bMoved = true;
        }
    }
    if (bMoved)
        MySetContactDirty(true);
}

} // namespace NS_DIRECTORY
