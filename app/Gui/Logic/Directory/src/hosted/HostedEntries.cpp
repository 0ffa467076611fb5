#include "HostedEntries.h"

#include <misc/Text.h>

namespace NS_DIRECTORY
{
namespace
{

std::string SortKeyOf(const ContactBroadSoftItemBase* pEntry)
{
    if (const BroadSoftUser* pUser = UserOf(pEntry))
        return pUser->strLastName + pUser->strFirstName;
    const BroadSoftListing* pListing = ListingOf(pEntry);
    return pListing != nullptr ? pListing->strName : "";
}

void CopyUser(const BroadSoftUser& user, ContactBroadSoftItemData& data)
{
    data.strNumber = user.strNumber;
    data.strUserId = user.strUserId;
    data.strExtension = user.strExtension;
    data.strMobile = user.strMobile;
    data.strEmailAddress = user.strEmailAddress;
}

void CopyDetails(const BroadSoftColleague& colleague, ContactBroadSoftItemData& data)
{
    data.strGroupId = colleague.strGroupId;
    data.strYahooId = colleague.strYahooId;
    data.strPaper = colleague.strPaper;
    data.strTitle = colleague.strTitle;
    data.strLocation = colleague.strLocation;
    data.strAddressLine1 = colleague.strAddressLine1;
    data.strAddressLine2 = colleague.strAddressLine2;
    data.strCity = colleague.strCity;
    data.strState = colleague.strState;
    data.strZip = colleague.strZip;
    data.strSpare = colleague.strSpare;
    data.strDepartment = colleague.strDepartment;
}

} // namespace

const BroadSoftListing* ListingOf(const ContactBroadSoftItemBase* pEntry)
{
    const BroadSoftListing* pPersonal = Base2Personal(pEntry);
    return pPersonal != nullptr ? pPersonal : Base2Common(pEntry);
}

const BroadSoftColleague* ColleagueOf(const ContactBroadSoftItemBase* pEntry)
{
    const BroadSoftColleague* pGroup = Base2Group(pEntry);
    return pGroup != nullptr ? pGroup : Base2Enterprise(pEntry);
}

const BroadSoftUser* UserOf(const ContactBroadSoftItemBase* pEntry)
{
    const BroadSoftUser* pColleague = ColleagueOf(pEntry);
    return pColleague != nullptr ? pColleague : Base2Custom(pEntry);
}

std::string DisplayNameOf(const ContactBroadSoftItemBase& entry)
{
    if (const BroadSoftUser* pUser = UserOf(&entry))
        return pUser->strFirstName + ',' + pUser->strLastName;
    const BroadSoftListing* pListing = ListingOf(&entry);
    return pListing != nullptr ? pListing->strName : "";
}

ContactBroadSoftItemData ToItemData(const ContactBroadSoftItemBase& entry)
{
    ContactBroadSoftItemData data;
    data.nType = entry.GetType();
    data.strName = DisplayNameOf(entry);
    if (const BroadSoftListing* pListing = ListingOf(&entry))
        data.strNumber = pListing->strNumber;
    if (const BroadSoftUser* pUser = UserOf(&entry))
        CopyUser(*pUser, data);
    if (const BroadSoftColleague* pColleague = ColleagueOf(&entry))
        CopyDetails(*pColleague, data);
    if (const ContactBroadSoftCustom* pCustom = Base2Custom(&entry))
        data.strImpId = pCustom->strImpId;
    return data;
}

bool Comp(const ContactBroadSoftItemBase* pFirst, const ContactBroadSoftItemBase* pSecond)
{
    return CompareNoCase(SortKeyOf(pFirst), SortKeyOf(pSecond)) < 0;
}

void mergeList(const EntryList& source, const EntryList& merged, EntryList& output)
{
    output = Interleave(source, merged,
                        [](const auto& pFirst, const auto& pSecond) { return Comp(pFirst.get(), pSecond.get()); });
}

} // namespace NS_DIRECTORY
