#pragma once

#include "../NetworkSearch.h"

#include <contacts/ContactRemoteModel.h>

namespace NS_DIRECTORY
{

/// Searches the downloaded pages and keeps the hits: the same key again only pages through them, and a key that is
/// one character longer narrows them. Any thread, while the model cannot be released.
class CContactRemoteSearchHelper
{
public:
    /// Searches the page `strUrl` and the menus below it. False for an empty key and for a window outside the hits.
    bool SearchLocal(RemoteSearchListData* pData, const std::string& strUrl);
    void ResetKey();

private:
    bool MyReSearchLocal(const std::string& strKey, const std::string& strUrl);
    void MySearchPage(const CContactRemoteModel::Node& page, const std::string& strKey);
    template <class Numbers>
    bool MyIsMatch(const std::string& strName, const Numbers& numbers, const std::string& strKey) const;

    KeyKind m_nSearchType = KeyKind::None;
    std::list<RemoteSearchItemData> m_listHit;
    std::string m_strLastKey;
    std::string m_strLastUrl;
    chCriticalSection m_lock;
};

} // namespace NS_DIRECTORY
