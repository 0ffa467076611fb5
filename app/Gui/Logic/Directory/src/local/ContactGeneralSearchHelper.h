#pragma once

#include <contacts/StoredContacts.h>

#include <memory>
#include <mutex>

namespace NS_DIRECTORY
{

struct SearchableContact
{
    StoredContact stored;
    /// Made on the GUI thread, which alone may ask the media lists. Nothing when the contact's group is gone.
    std::optional<ContactGeneralItemData> shown;
};

using ContactSnapshot = std::shared_ptr<const std::vector<SearchableContact>>;

/// Searches a copy of the contacts and remembers the last result: the same key again only takes another page of it, and
/// a key that has grown by one character narrows it. Any thread may use it.
class CContactGeneralSearchHelper
{
public:
    /// Forgets the last search.
    void SetContacts(ContactSnapshot pContacts);

    /// `bMutlNumber` allows for a caller that makes a row of each number, and so pages further.
    bool Search(ContactGeneralSearchItemListData* pPage, int nGroupId, const std::string& strKey, bool bMutlNumber);

private:
    void ResetKey();
    void CollectGroup(int nGroupId);
    void Narrow(const std::string& strKey);
    std::optional<PageWindow> WindowOf(const ContactGeneralSearchItemListData& page, bool bMutlNumber) const;
    void CopyPage(ContactGeneralSearchItemListData& page, PageWindow window) const;

    std::mutex m_mutex;
    ContactSnapshot m_pContacts = std::make_shared<std::vector<SearchableContact>>();
    std::vector<const SearchableContact*> m_vecResult; ///< into m_pContacts
    std::string m_strLastKey;                          ///< in lower case
    int m_nLastGroupId = -1;
};

} // namespace NS_DIRECTORY
