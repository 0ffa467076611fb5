// Moving contacts between groups, and marking favourites.
#include <contacts/ContactGeneralModel.h>

#include "ContactsLog.h"
#include "local/ContactRecords.h"

#include <algorithm>

namespace NS_DIRECTORY
{

template <class Value>
void CContactGeneralModel::SetForAll(const NameList& listNames, Value ItemData::*pMember, Value value)
{
    bool bChanged = false;
    for (const size_t uPosition : PositionsOf(listNames))
        bChanged |= std::exchange(m_listItemData[uPosition].*pMember, value) != value;

    CONTACTS_INFO("Local contact: save XML begin!\n");
    if (bChanged)
        MySetContactDirty(true);
    CONTACTS_INFO("Local contact: save XML end!\n");
}

bool CContactGeneralModel::SetContactGroupId(const std::string& strName, int nGroupId)
{
    if (RefuseWhileReloading())
        return false;
    const ItemData* pContact = MyFindContact(strName);
    if (pContact == nullptr)
        return FailWith(CONTACT_ERR_NO_SUCH_CONTACT);
    if (MyFindGroupById(nGroupId) == nullptr)
        return FailWith(CONTACT_ERR_NO_SUCH_GROUP);
    if (pContact->m_nGroupId == nGroupId || !CheckRoomForMove(*pContact, nGroupId))
        return false;

    m_listItemData[static_cast<size_t>(pContact - m_listItemData.data())].m_nGroupId = nGroupId;
    MySetContactDirty(true);
    return true;
}

bool CContactGeneralModel::Local2Black(const std::string& strName)
{
    if (RefuseWhileReloading())
        return false;
    if (GetContactGroupId(strName) == GROUP_ID_BLACKLIST)
        return FailWith(CONTACT_ERR_NOT_LOCAL);
    return SetContactGroupId(strName, GROUP_ID_BLACKLIST);
}

bool CContactGeneralModel::Black2Local(const std::string& strName)
{
    if (RefuseWhileReloading())
        return false;
    if (GetContactGroupId(strName) != GROUP_ID_BLACKLIST)
        return FailWith(CONTACT_ERR_NOT_BLACK);
    return SetContactGroupId(strName, GROUP_ID_ALL_CONTACTS);
}

int CContactGeneralModel::IsListCanMove(const NameList& listNames, const std::string& strGroup) const
{
    if (RefuseWhileReloading())
        return REFUSED;
    const int nGroupId = MyGName2Id(strGroup);
    if (nGroupId == -1)
        return CONTACT_ERR_NO_SUCH_GROUP;

    const bool bToBlacklist = nGroupId == GROUP_ID_BLACKLIST;
    const auto nCrossing = std::ranges::count_if(
        PositionsOf(listNames), [&](size_t uPosition) { return m_listItemData[uPosition].IsBlack() != bToBlacklist; });
    const int nRoom =
        bToBlacklist ? m_nMaxBlackCount - GetCurrentBlackCount() : m_nMaxContactCount - GetCurrentContactCount();
    if (nCrossing <= nRoom)
        return CONTACT_ERR_NONE;
    return bToBlacklist ? CONTACT_ERR_BLACKLIST_FULL : CONTACT_ERR_CONTACTS_FULL;
}

int CContactGeneralModel::MoveListToGroup(const NameList& listNames, const std::string& strGroup)
{
    if (RefuseWhileReloading())
        return REFUSED;
    if (const int nError = IsListCanMove(listNames, strGroup); nError != CONTACT_ERR_NONE)
    {
        CommonUnits_SetErrorId(nError);
        return nError;
    }

    CONTACTS_INFO("Local contact: change contact group from memory!\n");
    SetForAll(listNames, &ItemData::m_nGroupId, MyGName2Id(strGroup));
    return CONTACT_ERR_NONE;
}

int CContactGeneralModel::GetCurrentFavorateCount() const
{
    return static_cast<int>(std::ranges::count(m_listItemData, true, &ItemData::m_bFavorate));
}

bool CContactGeneralModel::ToFavorateList(const NameList& listNames)
{
    if (RefuseWhileReloading())
        return false;

    CONTACTS_INFO("Local contact: change contact favorate from memory!\n");
    SetForAll(listNames, &ItemData::m_bFavorate, true);
    return true;
}

bool CContactGeneralModel::RemoveFavorateList(const NameList& listNames)
{
    if (RefuseWhileReloading())
        return false;

    CONTACTS_INFO("Local contact: remove favorate list from memory!\n");
    SetForAll(listNames, &ItemData::m_bFavorate, false);
    return true;
}

bool CContactGeneralModel::RemoveAllFavorates()
{
    if (RefuseWhileReloading())
        return false;

    bool bChanged = false;
    for (ItemData& contact : m_listItemData)
        bChanged |= std::exchange(contact.m_bFavorate, false);
    if (bChanged)
        MySetContactDirty(true);
    return true;
}

} // namespace NS_DIRECTORY
