#include "local/CallLogSearchHelper.h"

#include <misc/Text.h>

#include <algorithm>
#include <map>

namespace NS_CALLLOG
{
namespace
{

constexpr size_t MAX_RECENT_NUMBERS = 10;

bool CallMatches(const CCallLogModel::ItemData& item, const std::string& strKey)
{
    if (!CommonAPI_IsSearchByT9(std::string_view(strKey).substr(0, 1)))
        return CommonAPI_StringMatch(item.m_strDisplayName, strKey);
    return CommonAPI_StringMatch(item.m_strRemoteNumber, strKey) || CommonAPI_StringMatch(item.m_strNameIndex, strKey);
}

template <class Page>
void MyCopyResult(Page& page, const std::vector<const CCallLogModel::ItemData*>& vecItems, PageWindow window)
{
    int nPosition = 0;
    for (const CCallLogModel::ItemData* pItem : vecItems)
    {
        if (window.Contains(nPosition++))
            page.listItem.push_back({pItem->NameOrNumber(), pItem->m_strRemoteNumber});
    }
    page.nTotalCount = nPosition;
}

} // namespace

void CCallLogSearchHelper::ResetKey()
{
    m_vecResult.clear();
    m_strLastKey.clear();
}

bool CCallLogSearchHelper::Search(CallLogSearchListData* pPage, const std::string& strKey)
{
    if (strKey.empty())
        ResetKey();
    if (strKey.empty() || pPage == nullptr)
        return false;

    const std::string strLowerKey = CommonAPI_StringConvert(strKey, SCT_TO_LOWER);
    const bool bFromLast = MyIsSearchFromLast(strLowerKey);
    if (!bFromLast)
        MyReSearch(strLowerKey);

    // Judged before narrowing: a user who has scrolled down and types on gets an empty page and the new total.
    const std::optional<PageWindow> window = PageWindow::Of(pPage->nFromIndex, pPage->nCountToGet, m_vecResult.size());
    if (!window)
        return false;
    if (bFromLast && strLowerKey != m_strLastKey)
        MySearchFromResult(strLowerKey);

    MyCopyResult(*pPage, m_vecResult, *window);
    m_strLastKey = strLowerKey;
    return true;
}

bool CCallLogSearchHelper::MyIsSearchFromLast(const std::string& strKey) const
{
    return !m_strLastKey.empty() && strKey.starts_with(m_strLastKey);
}

void CCallLogSearchHelper::MyReSearch(const std::string& strKey)
{
    ResetKey();
    for (const Item& item : m_listItems)
    {
        if (CallMatches(item, strKey))
            MyInsert(item);
    }
}

void CCallLogSearchHelper::MySearchFromResult(const std::string& strKey)
{
    std::erase_if(m_vecResult, [&strKey](const Item* pItem) { return !CallMatches(*pItem, strKey); });
}

void CCallLogSearchHelper::MyInsert(const Item& item)
{
    // By name and then by number. A kept entry without a name is compared by its number alone.
    const auto fnCompare = [&item](const Item* pKept) {
        const int nByName =
            pKept->m_strDisplayName.empty() ? 0 : pKept->m_strDisplayName.compare(item.m_strDisplayName);
        return nByName != 0 ? nByName : pKept->m_strRemoteNumber.compare(item.m_strRemoteNumber);
    };
    const auto itNext = std::ranges::find_if(m_vecResult, [&](const Item* pKept) { return fnCompare(pKept) >= 0; });
    if (itNext == m_vecResult.end() || fnCompare(*itNext) > 0)
        m_vecResult.insert(itNext, &item);
}

std::vector<const CCallLogModel::ItemData*> CCallLogSearchHelper::RankPlacedCalls() const
{
    std::vector<const Item*> vecNewest;
    std::map<std::string_view, int> mapCounts;
    for (const Item& item : m_listItems)
    {
        if (item.m_eType == CALL_TYPE_DIALED && ++mapCounts[item.m_strRemoteNumber] == 1)
            vecNewest.push_back(&item);
    }
    std::ranges::stable_sort(vecNewest, std::greater(),
                             [&mapCounts](const Item* pItem) { return mapCounts[pItem->m_strRemoteNumber]; });
    return vecNewest;
}

bool CCallLogSearchHelper::SearchRecentOutCall(CallLogSearchListData* pPage) const
{
    if (pPage == nullptr)
        return false;

    const std::vector<const Item*> vecRanked = RankPlacedCalls();
    const std::optional<PageWindow> window = PageWindow::Of(pPage->nFromIndex, pPage->nCountToGet, vecRanked.size());
    if (window)
        MyCopyResult(*pPage, vecRanked, *window);
    return window.has_value();
}

bool CCallLogSearchHelper::SearchRecentOutCall(SuperSearchListData* pPage) const
{
    if (pPage == nullptr)
        return false;

    std::vector<const Item*> vecRanked = RankPlacedCalls();
    vecRanked.resize(std::min(vecRanked.size(), MAX_RECENT_NUMBERS));
    const std::optional<PageWindow> window = PageWindow::Of(pPage->nFromIndex, 0, MAX_RECENT_NUMBERS);
    if (window)
        MyCopyResult(*pPage, vecRanked, *window);
    return window.has_value();
}

} // namespace NS_CALLLOG
