#include "SuperSearchResults.h"

#include <misc/Text.h>

#include <algorithm>

namespace NS_SS
{

size_t CSuperSearchResults::PairHash::operator()(const Pair& pair) const
{
    constexpr size_t kMix = 0x9e3779b97f4a7c15U;
    const std::hash<std::string_view> hash;
    const size_t uFirst = hash(pair.first);
    return uFirst ^ (hash(pair.second) + kMix + (uFirst << 6) + (uFirst >> 2));
}

void CSuperSearchResults::Reset(const std::vector<std::string>& vecSourceId)
{
    m_setTaken.clear();
    m_listSource.clear();
    for (const std::string& strId : vecSourceId)
    {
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

void CSuperSearchResults::AddHits(ResultData& source, std::vector<ItemData> hits)
{
    m_setTaken.reserve(m_setTaken.size() + hits.size());
    std::erase_if(hits,
                  [this](const ItemData& hit) { return !hit.IsValid() || !m_setTaken.insert(PairOf(hit)).second; });
    if (source.vecHit.empty())
        source.vecHit = std::move(hits);
    else
        source.vecHit.insert(source.vecHit.end(), std::make_move_iterator(hits.begin()),
                             std::make_move_iterator(hits.end()));
}

void CSuperSearchResults::DropHits(ResultData& source)
{
    for (const ItemData& hit : source.vecHit)
        MyForget(hit);
    source.vecHit.clear();
}

void CSuperSearchResults::Narrow(const std::string& strKey)
{
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ResultData& source : m_listSource)
    {
        std::erase_if(source.vecHit, [&](const ItemData& hit) {
            if (hit.Matches(strKey, bKeypad))
                return false;
            MyForget(hit);
            return true;
        });
    }
}

void CSuperSearchResults::MoveSearchingToEnd()
{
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
            if (window.Contains(page.nTotalCount++))
                page.listItem.push_back({hit.Name(), hit.Number()});
        }
    }
}

} // namespace NS_SS
