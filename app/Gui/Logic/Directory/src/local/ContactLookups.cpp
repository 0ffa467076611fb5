// Finding one contact or group.
#include <contacts/ContactGeneralModel.h>

#include "ContactsLog.h"
#include "local/ContactRecords.h"

#include <kva/DeviceFiles.h>
#include <misc/Text.h>

#include <algorithm>

namespace NS_DIRECTORY
{
namespace
{

template <class Record, class Test>
const Record* FirstWhere(const std::vector<Record>& records, Test fnTest)
{
    const auto itRecord = std::ranges::find_if(records, fnTest);
    return itRecord != records.end() ? &*itRecord : nullptr;
}

bool FillContactData(ContactGeneralItemData* pData, const StoredContact* pContact, const StoredGroups& groups)
{
    if (pData == nullptr || pContact == nullptr)
        return false;

    const std::optional<ContactGeneralItemData> data = MyID2CGID(*pContact, groups);
    if (data)
        *pData = *data;
    return data.has_value();
}

} // namespace

const StoredGroup* CContactGeneralModel::MyFindGroupById(int nGroupId) const
{
    return FindGroup(m_listGroupData, nGroupId);
}

const StoredGroup* CContactGeneralModel::MyFindGroupByDisplayName(const std::string& strName) const
{
    return FirstWhere(m_listGroupData, [&](const GroupData& group) { return group.m_strDisplayName == strName; });
}

int CContactGeneralModel::MyGName2Id(const std::string& strName) const
{
    const GroupData* pGroup = MyFindGroupByDisplayName(strName);
    return pGroup != nullptr ? pGroup->m_nId : -1;
}

std::string CContactGeneralModel::MyGId2Name(int nGroupId) const
{
    const GroupData* pGroup = MyFindGroupById(nGroupId);
    return pGroup != nullptr ? pGroup->m_strDisplayName : std::string();
}

std::string CContactGeneralModel::GetGroupNameByIndex(int nPosition) const
{
    if (nPosition < 0 || nPosition >= GetCurrentGroupCount())
        return {};
    return m_listGroupData[static_cast<size_t>(nPosition)].m_strDisplayName;
}

bool CContactGeneralModel::GetGroupDataById(ContactGroupData* pData, int nGroupId) const
{
    const GroupData* pGroup = MyFindGroupById(nGroupId);
    if (pData == nullptr || nGroupId < 0 || pGroup == nullptr)
        return false;

    *pData = MyGD2CGD(*pGroup);
    return true;
}

const StoredContact* CContactGeneralModel::MyFindContact(const std::string& strName) const
{
    if (strName.empty())
        return nullptr;
    return FirstWhere(m_listItemData,
                      [&](const ItemData& contact) { return EqualsNoCase(contact.m_strDisplayName, strName); });
}

const StoredContact* CContactGeneralModel::MyFindContactByNumber(const char* pNumber) const
{
    const std::string strNumber(TextOrEmpty(pNumber));
    return FirstWhere(m_listItemData, [&](const ItemData& contact) { return contact.HasNumber(strNumber); });
}

bool CContactGeneralModel::IsBlackContactNumber(const char* pNumber) const
{
    return m_setBlackNumbers.contains(std::string_view(TextOrEmpty(pNumber)));
}

std::string CContactGeneralModel::GetContactNameByPhoneNumber(const char* pNumber) const
{
    const ItemData* pContact = MyFindContactByNumber(pNumber);
    return pContact != nullptr ? pContact->m_strDisplayName : std::string();
}

std::string CContactGeneralModel::GetContactImageByNumber(const char* pNumber, const char*) const
{
    const ItemData* pContact = MyFindContactByNumber(pNumber);
    return pContact != nullptr ? pContact->m_strPhoto : std::string();
}

std::string CContactGeneralModel::GetContactRingByNumber(const char* pNumber, const char*) const
{
    std::string strRing;
    if (const ItemData* pContact = MyFindContactByNumber(pNumber))
    {
        CONTACTS_INFO("pItemData->m_strRing = %s\n", pContact->m_strRing.c_str());
        if (DeviceFiles::Exists(pContact->m_strRing))
        {
            strRing = pContact->m_strRing;
            CONTACTS_INFO("The ring path in contact is: %s\n", strRing.c_str());
        }
        else if (const GroupData* pGroup = MyFindGroupById(pContact->m_nGroupId))
        {
            strRing = pGroup->m_strRing;
            CONTACTS_INFO("The ring path in group is: %s\n", strRing.c_str());
        }
    }
    CONTACTS_INFO("After locate ring, the path is: %s\n", strRing.c_str());
    return strRing;
}

bool CContactGeneralModel::GetContactDataByNumber(ContactGeneralItemData* pData, const char* pNumber) const
{
    return FillContactData(pData, MyFindContactByNumber(pNumber), m_listGroupData);
}

bool CContactGeneralModel::GetContactData(ContactGeneralItemData* pData, const std::string& strName) const
{
    return FillContactData(pData, MyFindContact(strName), m_listGroupData);
}

int CContactGeneralModel::GetContactGroupId(const std::string& strName) const
{
    const ItemData* pContact = MyFindContact(strName);
    return pContact != nullptr ? pContact->m_nGroupId : -1;
}

std::string CContactGeneralModel::GetGroupRingByContact(const std::string& strName) const
{
    return MyGId2Name(GetContactGroupId(strName));
}

} // namespace NS_DIRECTORY
