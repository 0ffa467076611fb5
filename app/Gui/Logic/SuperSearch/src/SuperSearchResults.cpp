#include "SuperSearchResults.h"

#include <misc/Text.h>

#include <algorithm>

namespace NS_SS
{

void CSuperSearchResults::Reset(const std::vector<std::string>& vecSourceId)
{
    m_listSource.clear();
    m_setTaken.clear();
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

void CSuperSearchResults::AddHits(ResultData& source, std::list<ItemData> hits)
{
    hits.remove_if([this](const ItemData& hit) {
        return !hit.IsValid() || !m_setTaken.emplace(hit.strName, hit.strNumber).second;
    });
    source.listHit.splice(source.listHit.end(), hits);
}

void CSuperSearchResults::DropHits(ResultData& source)
{
    for (const ItemData& hit : source.listHit)
        m_setTaken.erase({hit.strName, hit.strNumber});
    source.listHit.clear();
}

void CSuperSearchResults::Narrow(const std::string& strKey)
{
    const bool bKeypad = CommonAPI_IsSearchByT9(strKey);
    for (ResultData& source : m_listSource)
    {
        source.listHit.remove_if([&](const ItemData& hit) {
            if (hit.Matches(strKey, bKeypad))
                return false;
            m_setTaken.erase({hit.strName, hit.strNumber});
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
        uCount += it->listHit.size();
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
        for (const ItemData& hit : source.listHit)
        {
            if (window.Contains(page.nTotalCount++))
                page.listItem.push_back({hit.strName, hit.strNumber});
        }
    }
}

} // namespace NS_SS
