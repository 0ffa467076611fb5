#pragma once

#include "../NetworkSearch.h"

#include <contacts/ContactBroadSoftModel.h>

namespace NS_DIRECTORY
{

/// Searches the model's lists and keeps copies of the hits: the same key again only pages through them, and a key that
/// is one character longer narrows them. Any thread.
class CContactBSTSearchHelper
{
public:
    explicit CContactBSTSearchHelper(CContactBroadSoftModel& model) : m_model(model) {}

    /// False for a window outside the hits. An empty key, or a source without a list, leaves the page as it is.
    bool Search(ContactBroadSoftListData* pPage, const std::string& strSource, const std::string& strKey);
    void Forget();

private:
    bool MyIsFromLastSearch(const std::string& strKey, const std::string& strSource) const;
    bool MyCopyResult(ContactBroadSoftListData& page) const;
    bool MySearchFromResult(ContactBroadSoftListData& page, const std::string& strKey);
    bool MyReSearch(ContactBroadSoftListData& page, const std::string& strSource, const std::string& strKey);
    bool MyIsMatch(const ContactBroadSoftItemData& item, const std::string& strKey) const;

    CContactBroadSoftModel& m_model;
    std::string m_strLastKey; ///< in lower case
    std::string m_strLastSource;
    KeyKind m_nSearchMode = KeyKind::None;
    std::list<ContactBroadSoftItemData> m_listResult;
    chCriticalSection m_lock;
};

} // namespace NS_DIRECTORY
