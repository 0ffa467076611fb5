// What can be said of an entry of any kind: its names, its order and its copy for callers.
#pragma once

#include <contacts/ContactBroadSoftModel.h>

namespace NS_DIRECTORY
{

using EntryList = CContactBroadSoftModel::EntryList;

/// The texts that entries of several kinds share. Null for an entry without them.
const BroadSoftListing* ListingOf(const ContactBroadSoftItemBase* pEntry);
const BroadSoftColleague* ColleagueOf(const ContactBroadSoftItemBase* pEntry);
const BroadSoftUser* UserOf(const ContactBroadSoftItemBase* pEntry);

std::string DisplayNameOf(const ContactBroadSoftItemBase& entry);
ContactBroadSoftItemData ToItemData(const ContactBroadSoftItemBase& entry);

/// By last name and then first name, or by the one name, whatever their case.
bool Comp(const ContactBroadSoftItemBase* pFirst, const ContactBroadSoftItemBase* pSecond);

/// Merges two lists as if each were in order, which a server does not promise; of equal elements, `kept`'s go first.
template <class T, class Less>
std::list<T> Interleave(const std::list<T>& added, const std::list<T>& kept, Less less)
{
    std::list<T> result;
    auto itAdded = added.begin();
    auto itKept = kept.begin();
    while (itAdded != added.end() && itKept != kept.end())
        result.push_back(less(*itAdded, *itKept) ? *itAdded++ : *itKept++);
    result.insert(result.end(), itAdded, added.end());
    result.insert(result.end(), itKept, kept.end());
    return result;
}

void mergeList(const EntryList& source, const EntryList& merged, EntryList& output);

} // namespace NS_DIRECTORY
