// Adding, changing and removing contacts.
#include <contacts/ContactGeneralModel.h>

#include "ContactsLog.h"
#include "local/ContactRecords.h"

#include <callcore/TalkLogic.h>
#include <history/CallLogApi.h>
#include <history/CallLogData.h>
#include <misc/ClickAction.h>
#include <misc/Text.h>

#include <algorithm>
#include <numeric>

namespace NS_DIRECTORY
{
namespace
{

void NameLoggedCalls(const StoredContact& contact, const std::string& strName)
{
    CallLogUpdateData update{contact.m_strOfficeNumber, contact.m_strMobileNumber, contact.m_strOtherNumber, strName};
    CallLog_UpdateLog(&update);
}

/// The numbers of `before` that `after` has in none of its fields. A number that has only moved to another field keeps
/// its name in the call log.
StoredContact NumbersGivenUp(const StoredContact& before, const StoredContact& after)
{
    StoredContact givenUp;
    for (const auto pNumber : CONTACT_NUMBER_FIELDS)
    {
        if (!after.HasNumber(before.*pNumber))
            givenUp.*pNumber = before.*pNumber;
    }
    return givenUp;
}

/// How many contacts before `itEnd` belong to the group. For "All Contacts" all do, the blacklisted too.
int CountMembers(StoredContacts::const_iterator itBegin, StoredContacts::const_iterator itEnd, int nGroupId)
{
    if (nGroupId == GROUP_ID_ALL_CONTACTS)
        return static_cast<int>(itEnd - itBegin);
    return static_cast<int>(std::ranges::count(itBegin, itEnd, nGroupId, &StoredContact::m_nGroupId));
}

} // namespace

int CContactGeneralModel::GetCurrentBlackCount() const
{
    return MyGetContactCountByGroupId(GROUP_ID_BLACKLIST);
}

int CContactGeneralModel::GetCurrentContactCount() const
{
    return static_cast<int>(m_listItemData.size()) - GetCurrentBlackCount();
}

int CContactGeneralModel::MyGetContactCountByGroupId(int nGroupId) const
{
    return CountMembers(m_listItemData.begin(), m_listItemData.end(), nGroupId);
}

// A reload ignores the limits, so a list can be more than full.
bool CContactGeneralModel::CheckRoomIn(int nGroupId) const
{
    if (nGroupId == GROUP_ID_BLACKLIST)
        return GetCurrentBlackCount() < m_nMaxBlackCount || FailWith(CONTACT_ERR_BLACKLIST_FULL);
    return GetCurrentContactCount() < m_nMaxContactCount || FailWith(CONTACT_ERR_CONTACTS_FULL);
}

bool CContactGeneralModel::CheckRoomForMove(const ItemData& contact, int nGroupId) const
{
    return contact.IsBlack() == (nGroupId == GROUP_ID_BLACKLIST) || CheckRoomIn(nGroupId);
}

int CContactGeneralModel::MyInsertContact(ItemData contact, bool bMarkDirty, bool bNameCalls)
{
    if (MyFindGroupById(contact.m_nGroupId) == nullptr)
        contact.m_nGroupId = GROUP_ID_ALL_CONTACTS;
    return MyInsertContactNoCheckGroup(contact, bMarkDirty, bNameCalls);
}

// Each insertion moves the contacts behind it, which made loading a thousand take quadratic time. When the whole file
// fits, its contacts go in sorted by name, so that each lands at the end; a stable sort keeps the first of equal
// names the one that stays. A file that does not fit goes in its own order, which decides who is left out. Calls are
// named in the file's order either way, so that of two contacts with one number the later still gives the name.
bool CContactGeneralModel::MyInsertLoadedContacts(const StoredContacts& contacts)
{
    std::vector<size_t> vecOrder(contacts.size());
    std::iota(vecOrder.begin(), vecOrder.end(), size_t{0});
    const auto nBlack = std::ranges::count(contacts, GROUP_ID_BLACKLIST, &StoredContact::m_nGroupId);
    const auto nOthers = static_cast<std::ptrdiff_t>(contacts.size()) - nBlack;
    const bool bAllFit =
        GetCurrentBlackCount() + nBlack <= m_nMaxBlackCount && GetCurrentContactCount() + nOthers <= m_nMaxContactCount;
    if (bAllFit)
    {
        std::ranges::stable_sort(vecOrder, [&contacts](size_t uLeft, size_t uRight) {
            return CompareNoCase(contacts[uLeft].m_strDisplayName, contacts[uRight].m_strDisplayName) < 0;
        });
    }

    std::vector<bool> vecTaken(contacts.size());
    if (bAllFit && m_listItemData.empty())
        MyAppendSorted(contacts, vecOrder, vecTaken);
    else
    {
        for (const size_t uIndex : vecOrder)
            vecTaken[uIndex] = MyInsertContact(contacts[uIndex], false, false) != REFUSED;
    }

    // In the file's order, so that the later of two contacts with one number names its calls.
    std::vector<const StoredContact*> taken;
    for (size_t uIndex = 0; uIndex < contacts.size(); ++uIndex)
    {
        if (vecTaken[uIndex])
            taken.push_back(&contacts[uIndex]);
    }
    NameLoggedCallsOf(taken);
    return taken.size() == contacts.size();
}

// What inserting each in turn would do, without counting the list for every contact: there is room for all, and each
// goes at the end unless it repeats the name before it.
void CContactGeneralModel::MyAppendSorted(const StoredContacts& contacts, const std::vector<size_t>& vecOrder,
                                          std::vector<bool>& vecTaken)
{
    m_listItemData.reserve(contacts.size());
    for (const size_t uIndex : vecOrder)
    {
        const StoredContact& contact = contacts[uIndex];
        if (!m_listItemData.empty() && EqualsNoCase(m_listItemData.back().m_strDisplayName, contact.m_strDisplayName))
        {
            RefuseWith(CONTACT_ERR_CONTACT_EXISTS);
            continue;
        }
        m_listItemData.push_back(contact);
        if (MyFindGroupById(contact.m_nGroupId) == nullptr)
            m_listItemData.back().m_nGroupId = GROUP_ID_ALL_CONTACTS;
        vecTaken[uIndex] = true;
    }
}

int CContactGeneralModel::MyInsertContactNoCheckGroup(const ItemData& contact, bool bMarkDirty, bool bNameCalls)
{
    if (!CheckRoomIn(contact.m_nGroupId))
        return REFUSED;

    const auto itNext = std::ranges::partition_point(m_listItemData, [&contact](const ItemData& stored) {
        return CompareNoCase(stored.m_strDisplayName, contact.m_strDisplayName) < 0;
    });
    const bool bLast = itNext == m_listItemData.end();
    if (!bLast && EqualsNoCase(itNext->m_strDisplayName, contact.m_strDisplayName))
        return RefuseWith(CONTACT_ERR_CONTACT_EXISTS);

    const int nPlace = CountMembers(m_listItemData.begin(), bLast ? itNext : itNext + 1, contact.m_nGroupId);
    m_listItemData.insert(itNext, contact);
    if (bNameCalls)
        NameLoggedCalls(contact, contact.m_strDisplayName);
    if (bMarkDirty)
        MySetContactDirty(true);
    return nPlace;
}

int CContactGeneralModel::AddContactById(int nGroupId, const ContactGeneralItemData& data)
{
    if (RefuseWhileReloading())
        return REFUSED;
    if (MyFindGroupById(nGroupId) == nullptr)
        return RefuseWith(CONTACT_ERR_INVALID_GROUP_ID);

    if (nGroupId != GROUP_ID_BLACKLIST)
        CONTACTS_INFO("Local contact: current contact count: %d\n", GetCurrentContactCount());
    return MyInsertContactNoCheckGroup(MyCGID2ID(nGroupId, data, false), true);
}

int CContactGeneralModel::AddContact(const ContactGeneralItemData& data)
{
    if (RefuseWhileReloading())
        return REFUSED;

    const GroupData* pGroup = MyFindGroupByDisplayName(data.m_strGroupName);
    return pGroup != nullptr ? AddContactById(pGroup->m_nId, data) : RefuseWith(CONTACT_ERR_NO_SUCH_GROUP);
}

int CContactGeneralModel::AddBlackContact(const ContactGeneralItemData& data)
{
    return AddContactById(GROUP_ID_BLACKLIST, data);
}

int CContactGeneralModel::UpdateContactData(const std::string& strOldName, const ContactGeneralItemData& data)
{
    if (RefuseWhileReloading())
        return REFUSED;
    if (strOldName.empty())
        return RefuseWith(CONTACT_ERR_ARGUMENTS);
    const ItemData* pContact = MyFindContact(strOldName);
    if (pContact == nullptr)
        return RefuseWith(CONTACT_ERR_NO_SUCH_CONTACT);
    const int nGroupId = MyGName2Id(data.m_strGroupName);
    if (nGroupId == -1)
        return RefuseWith(CONTACT_ERR_NO_SUCH_GROUP);
    const bool bRenamed = !EqualsNoCase(strOldName, data.m_strDisplayName);
    if (bRenamed && IsContactExist(data.m_strDisplayName))
        return RefuseWith(CONTACT_ERR_CONTACT_EXISTS);
    if (!CheckRoomForMove(*pContact, nGroupId))
        return REFUSED;

    const auto itContact = m_listItemData.begin() + (pContact - m_listItemData.data());
    const ItemData changed = MyCGID2ID(nGroupId, data, pContact->m_bFavorate);
    if (bRenamed)
        return RenameContact(itContact, changed);

    const int nPlace = CountMembers(m_listItemData.begin(), itContact + 1, nGroupId);
    ChangeContact(*itContact, changed);
    return nPlace;
}

int CContactGeneralModel::RenameContact(StoredContacts::iterator itContact, const ItemData& renamed)
{
    ItemData before = std::move(*itContact);
    const auto itBehind = m_listItemData.erase(itContact);

    // A refused insert touches nothing, so the iterator still marks the old place.
    const int nPlace = MyInsertContactNoCheckGroup(renamed, true);
    if (nPlace == REFUSED)
        m_listItemData.insert(itBehind, std::move(before));
    else
        NameLoggedCalls(NumbersGivenUp(before, renamed), "");
    return nPlace;
}

void CContactGeneralModel::ChangeContact(ItemData& contact, ItemData changed)
{
    changed.m_strDisplayName = contact.m_strDisplayName;
    changed.m_strNameIndex = contact.m_strNameIndex;
    if (changed == contact)
        return;

    const ItemData before = std::exchange(contact, std::move(changed));
    ItemData takenOn;
    for (const auto pNumber : CONTACT_NUMBER_FIELDS)
    {
        if (contact.*pNumber != before.*pNumber)
            takenOn.*pNumber = contact.*pNumber;
    }
    NameLoggedCalls(NumbersGivenUp(before, contact), "");
    NameLoggedCalls(takenOn, contact.m_strDisplayName);
    MySetContactDirty(true);
}

std::vector<size_t> CContactGeneralModel::PositionsOf(NameList listNames) const
{
    std::vector<size_t> vecPositions;
    for (size_t i = 0; i < m_listItemData.size() && !listNames.empty(); ++i)
    {
        if (listNames.remove(m_listItemData[i].m_strDisplayName) > 0)
            vecPositions.push_back(i);
    }
    return vecPositions;
}

void CContactGeneralModel::RemoveContactsAt(const std::vector<size_t>& vecPositions)
{
    for (auto itPosition = vecPositions.rbegin(); itPosition != vecPositions.rend(); ++itPosition)
    {
        NameLoggedCalls(m_listItemData[*itPosition], "");
        m_listItemData.erase(m_listItemData.begin() + static_cast<ptrdiff_t>(*itPosition));
    }
}

bool CContactGeneralModel::RemoveContact(const std::string& strName)
{
    if (RefuseWhileReloading())
        return false;

    const std::vector<size_t> vecPositions = PositionsOf({strName});
    if (vecPositions.empty())
        return FailWith(CONTACT_ERR_NO_SUCH_CONTACT);

    RemoveContactsAt(vecPositions);
    MySetContactDirty(true);
    return true;
}

bool CContactGeneralModel::RemoveContactList(const NameList& listNames)
{
    if (RefuseWhileReloading())
        return false;

    CONTACTS_INFO("Local contact: remove from memory!\n");
    const std::vector<size_t> vecPositions = PositionsOf(listNames);
    RemoveContactsAt(vecPositions);

    CONTACTS_INFO("Local contact: save to XML begin!\n");
    if (!vecPositions.empty())
        MySetContactDirty(true);
    CONTACTS_INFO("Local contact: save to XML end!\n");
    return true;
}

bool CContactGeneralModel::RemoveAllContactsByClickAction(const std::string& strAction)
{
    if (RefuseWhileReloading())
        return false;

    const int nGroupId = CommonAPI_ParseIdByClickAction(strAction, LOCAL_CONTACT_ACTION_PATTERN);
    std::vector<size_t> vecPositions;
    for (size_t i = 0; i < m_listItemData.size() && nGroupId >= 0; ++i)
    {
        if (nGroupId == GROUP_ID_ALL_CONTACTS || m_listItemData[i].m_nGroupId == nGroupId)
            vecPositions.push_back(i);
    }
    RemoveContactsAt(vecPositions);
    if (!vecPositions.empty())
        MySetContactDirty(true);
    return true;
}

bool CContactGeneralModel::CallOut(const std::string& strNumber, const std::string& strName, int nAccountId)
{
    return talkLogic_CallOut(strNumber, strName, nAccountId);
}

} // namespace NS_DIRECTORY
