#pragma once

#include <history/CallLogModel.h>

#include <vector>

namespace NS_CALLLOG
{

/// Searches the local call log and keeps the last result: the same key again only takes another page of it, and a
/// longer key narrows it. The model's lock covers every call.
class CCallLogSearchHelper
{
public:
    explicit CCallLogSearchHelper(const CCallLogModel::ItemList& listItems) : m_listItems(listItems) {}

    bool Search(CallLogSearchListData* pPage, const std::string& strKey);
    bool SearchRecentOutCall(CallLogSearchListData* pPage) const;
    bool SearchRecentOutCall(SuperSearchListData* pPage) const;

    /// Due whenever the entries change, since the result points at them.
    void ResetKey();

private:
    using Item = CCallLogModel::ItemData;

    bool MyIsSearchFromLast(const std::string& strKey) const;
    void MyReSearch(const std::string& strKey);
    void MySearchFromResult(const std::string& strKey);
    void MyInsert(const Item& item);
    /// The newest call to each number, most often called first.
    std::vector<const Item*> RankPlacedCalls() const;

    const CCallLogModel::ItemList& m_listItems;
    std::vector<const Item*> m_vecResult;
    std::string m_strLastKey; ///< in lower case
};

} // namespace NS_CALLLOG
