// Between the stored records and those that others see. GUI thread only, since they consult the media lists.
#pragma once

#include <contacts/StoredContacts.h>
#include <sundry/ContactError.h>

namespace NS_DIRECTORY
{

/// What an operation that answers with a position gives when it is refused.
inline constexpr int REFUSED = -1;

/// Both record the reason for the screens: `return RefuseWith(CONTACT_ERR_SYNCING);`
int RefuseWith(CONTACT_ERROR eError);
bool FailWith(CONTACT_ERROR eError);

constexpr bool MyIsGroupReadOnly(int nGroupId)
{
    return nGroupId == GROUP_ID_ALL_CONTACTS || nGroupId == GROUP_ID_BLACKLIST;
}

/// One of the two groups that always exist, as a new phone has it. Any thread.
StoredGroup FixedGroup(int nGroupId);
/// Gives a fixed group its own name back, and tells whether it had another.
bool RestoreFixedName(StoredGroup& group);

StoredContact MyCGID2ID(int nGroupId, const ContactGeneralItemData& data, bool bFavorate);
/// Nothing for a contact whose group is gone. A missing ring becomes none, and a missing photo the default one.
std::optional<ContactGeneralItemData> MyID2CGID(const StoredContact& contact, const StoredGroups& groups);
StoredGroup MyCGD2GD(int nGroupId, const ContactGroupData& data);
ContactGroupData MyGD2CGD(const StoredGroup& group);

const StoredGroup* FindGroup(const StoredGroups& groups, int nGroupId);

/// Gives the logged calls with these contacts' numbers their names, in one pass over the log. Where two contacts
/// share a number, the later one's name stays.
void NameLoggedCallsOf(const std::vector<const StoredContact*>& contacts);

} // namespace NS_DIRECTORY
