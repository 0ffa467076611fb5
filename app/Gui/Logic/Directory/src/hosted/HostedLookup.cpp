// Finding entries by key, number or name, and copying them to the local contacts.
#include <contacts/ContactBroadSoftModel.h>

#include "../ContactsLog.h"
#include "HostedEntries.h"
#include "HostedSearchHelper.h"

#include <contacts/ContactGeneralModel.h>

namespace NS_DIRECTORY
{
namespace
{

bool HasNumber(const ContactBroadSoftItemBase* pEntry, const std::string& strNumber)
{
    if (const BroadSoftColleague* pColleague = ColleagueOf(pEntry))
        return pColleague->strNumber == strNumber || pColleague->strExtension == strNumber ||
               pColleague->strMobile == strNumber;
    if (const BroadSoftUser* pUser = UserOf(pEntry))
        return pUser->strNumber == strNumber;
    const BroadSoftListing* pListing = ListingOf(pEntry);
    return pListing != nullptr && pListing->strNumber == strNumber;
}

/// The last name goes first here, and the two numbers cross over. Contacts that were copied earlier look the same.
ContactGeneralItemData ToLocalContact(const BroadSoftColleague& colleague)
{
    return {.m_strDisplayName = colleague.strLastName + ',' + colleague.strFirstName,
            .m_strOfficeNumber = colleague.strMobile,
            .m_strMobileNumber = colleague.strNumber};
}

} // namespace

bool CContactBroadSoftModel::Search(ContactBroadSoftListData* pPage, const std::string& strSource,
                                    const std::string& strKey)
{
    return m_pSearchHelper->Search(pPage, strSource, strKey);
}

bool CContactBroadSoftModel::SearchLocal(ContactBroadSoftListData* pPage, const std::string& strClickAction,
                                         const std::string& strKey)
{
    CONTACTS_INFO("strClickAction = %s\n", strClickAction.c_str());
    const BroadSoftConfigItem* pSource = MyFindSource(strClickAction);
    if (pSource == nullptr)
        return false;
    m_strCurrentUrl = pSource->strUrl;
    return Search(pPage, pSource->strUrl, strKey);
}

std::string CContactBroadSoftModel::GetContactNameByNumber(const std::string& strNumber)
{
    CONTACTS_INFO("CContactBroadSoftModel::GetContactNameByNumber\n");
    if (strNumber.empty())
        return {};

    std::string strName;
    const chAutoLock lock(m_lock);
    for (const auto& pEntry : MyGetListToSearch(kHostedAllContacts)->listItem)
    {
        if (!HasNumber(pEntry.get(), strNumber))
            continue;
        strName = DisplayNameOf(*pEntry);
        if (pEntry->GetType() == BST_ITEM_PERSONAL)
            break;
    }
    return strName;
}

ContactBroadSoftItemBase* CContactBroadSoftModel::GetBroadSoftContactByName(const std::string& strName)
{
    const chAutoLock lock(m_lock);
    const ListItemData* pList = MyFindItemData(m_strCurrentUrl);
    if (strName.empty() || pList == nullptr)
        return nullptr;
    for (const auto& pEntry : pList->listItem)
    {
        if (DisplayNameOf(*pEntry) == strName)
            return pEntry.get();
    }
    return nullptr;
}

int CContactBroadSoftModel::BroadSoft2Local(const std::string& strName)
{
    const ContactBroadSoftItemBase* pEntry = GetBroadSoftContactByName(strName);
    ContactGeneralItemData contact;
    if (const BroadSoftColleague* pColleague = ColleagueOf(pEntry))
        contact = ToLocalContact(*pColleague);
    else if (const BroadSoftListing* pListing = ListingOf(pEntry))
        contact = {.m_strDisplayName = pListing->strName, .m_strMobileNumber = pListing->strNumber};
    else
        return -1;
    return CContactGeneralModel::GetInstance()->AddContactById(GROUP_ID_ALL_CONTACTS, contact);
}

int CContactBroadSoftModel::BroadSoft2Black(const std::string& strName)
{
    const ContactBroadSoftItemBase* pEntry = GetBroadSoftContactByName(strName);
    ContactGeneralItemData contact;
    if (const ContactBroadSoftGroup* pGroup = Base2Group(pEntry))
        contact = ToLocalContact(*pGroup);
    else if (const ContactBroadSoftPersonal* pPersonal = Base2Personal(pEntry))
        contact = {.m_strDisplayName = pPersonal->strName, .m_strOfficeNumber = pPersonal->strNumber};
    else
        return -1;
    return CContactGeneralModel::GetInstance()->AddBlackContact(contact);
}

} // namespace NS_DIRECTORY
