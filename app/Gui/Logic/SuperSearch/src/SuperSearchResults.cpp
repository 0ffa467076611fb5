/*
 * Keeps the hits of each source in search order and cuts pages from them. AddHits lets a hit in
 * only if m_taken has not seen its like, so the source that answers first keeps a duplicate.
 * Whatever removes hits must rebuild m_taken from the rest, or the removed ones could never come
 * back.
 */
#include "SuperSearchResults.h"

#include <misc/Text.h>

#include <algorithm>
#include <iterator>

namespace NS_SS
{

void CSuperSearchResults::Reset(const std::vector<std::string>& vecSourceId)
{
    m_taken.Clear();
    m_listSource.clear();
    for (const std::string& strId : vecSourceId)
    {
        // Unknown and repeated ids are left out, so the action can call the search function of any
        // other source than LDAP unchecked.
        const bool bKnown = strId == SOURCE_LDAP || FindSourceSearch(strId) != nullptr;
        if (bKnown && MyFindResultByType(strId) == nullptr)
            m_listSource.push_back({.strSourceId = strId});
    }
}

ResultData* CSuperSearchResults::MyFindResultByType(std::string_view id)
{
    const auto it = std::ranges::find(m_listSource, id, &ResultData::strSourceId);
    return it != m_listSource.end() ? &*it : nullptr;
}

void CSuperSearchResults::AddHits(ResultData& source, SourceHits found)
{
    m_taken.Reserve(CountHits() + found.hits.size());
    // Take also claims the hit, so a duplicate within the same batch is dropped as well.
    std::erase_if(found.hits, [this](const ItemData& hit) { return !hit.IsValid() || !m_taken.Take(hit); });
    if (source.vecHit.empty())
        source.vecHit = std::move(found.hits);
    else
        source.vecHit.insert(source.vecHit.end(), found.hits.begin(), found.hits.end());
    // Splicing hands over the blocks without moving an entry, so the pointers in the hits stay
    // good.
    source.listEntries.splice(source.listEntries.end(), found.entries);
    std::ranges::move(found.records, std::back_inserter(source.vecRecord));
}

void CSuperSearchResults::DropHits(ResultData& source)
{
    source.vecHit.clear();
    // Rebuilt while the entries still exist, because m_taken was filled from hits that point to
    // them.
    MyRetake();
    source.listEntries.clear();
    source.vecRecord.clear();
}

void CSuperSearchResults::Narrow(const std::string& strKey)
{
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ResultData& source : m_listSource)
        std::erase_if(source.vecHit, [&](const ItemData& hit) { return !hit.Matches(strKey, bKeypad); });
    // Frees what the dropped hits had claimed, so that a new LDAP answer can bring it again.
    MyRetake();
}

void CSuperSearchResults::MyRetake()
{
    m_taken.Clear();
    m_taken.Reserve(CountHits());
    for (const ResultData& source : m_listSource)
    {
        for (const ItemData& hit : source.vecHit)
            m_taken.Take(hit);
    }
}

size_t CSuperSearchResults::CountHits() const
{
    size_t uCount = 0;
    for (const ResultData& source : m_listSource)
        uCount += source.vecHit.size();
    return uCount;
}

void CSuperSearchResults::MoveSearchingToEnd()
{
    // Swaps the elements' contents, so a pointer from MyFindResultByType may name another source
    // afterwards.
    std::stable_partition(m_listSource.begin(), m_listSource.end(),
                          [](const ResultData& source) { return source.eState != SOURCE_SEARCHING; });
}

bool CSuperSearchResults::HasSourceIn(SourceState eState) const
{
    return std::ranges::find(m_listSource, eState, &ResultData::eState) != m_listSource.end();
}

size_t CSuperSearchResults::CountSettled() const
{
    size_t uCount = 0;
    // Stops at the first searching source, whose hits would push back all rows behind it: 4 hits,
    // then LDAP searching, then 20 hits count as 4.
    for (auto it = m_listSource.begin(); it != m_listSource.end() && it->eState != SOURCE_SEARCHING; ++it)
        uCount += it->vecHit.size();
    return uCount;
}

void CSuperSearchResults::FillPage(const PageWindow& window, SuperSearchListData& page) const
{
    page.listItem.clear();
    page.nTotalCount = 0;
    for (const ResultData& source : m_listSource)
    {
        if (source.eState != SOURCE_SEARCHED)
            continue;
        for (const ItemData& hit : source.vecHit)
        {
            // The total before the increment is the row's index. Counting goes on past the window:
            // 7 hits with a window starting at row 5 give rows 5 and 6 and a total of 7.
            if (window.Contains(page.nTotalCount++))
                page.listItem.push_back({std::string(hit.Name()), std::string(hit.Number())});
        }
    }
}

} // namespace NS_SS
