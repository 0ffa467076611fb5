#pragma once

#include "SearchSources.h"

#include <history/SearchData.h>
#include <misc/PagedList.h>

#include <list>
#include <unordered_set>
#include <vector>

namespace NS_SS
{

enum SourceState : int
{
    SOURCE_SEARCHED = 0, ///< only such a source's hits are shown
    SOURCE_NOT_SEARCHED = 2,
    SOURCE_SEARCHING = 3,
    SOURCE_FAILED = 4,
};

struct ResultData
{
    std::string strSourceId{};
    SourceState eState = SOURCE_NOT_SEARCHED;
    std::vector<ItemData> vecHit{};
};

/// The hits of all sources, in the order they are shown. A name with a number stands once, under the source that
/// brought it first. For one thread.
class CSuperSearchResults
{
public:
    /// Starts over with these sources. One that is unknown or repeated is left out, so that nothing waits for it.
    void Reset(const std::vector<std::string>& vecSourceId = {});

    std::list<ResultData>& Sources() { return m_listSource; }
    ResultData* MyFindResultByType(std::string_view id);

    void AddHits(ResultData& source, std::vector<ItemData> hits);
    void DropHits(ResultData& source);
    /// Keeps what also matches a longer key.
    void Narrow(const std::string& strKey);
    void MoveSearchingToEnd();

    bool HasSourceIn(SourceState eState) const;
    /// The hits whose places no running search can change any more.
    size_t CountSettled() const;
    /// Sets the rows and the total.
    void FillPage(const PageWindow& window, SuperSearchListData& page) const;

private:
    /// A name and a number, seen in the entry of the hit that stands for them.
    using Pair = std::pair<std::string_view, std::string_view>;
    struct PairHash
    {
        size_t operator()(const Pair& pair) const;
    };

    static Pair PairOf(const ItemData& hit) { return {hit.Name(), hit.Number()}; }
    /// Before the hit goes: its entry may go with it.
    void MyForget(const ItemData& hit) { m_setTaken.erase(PairOf(hit)); }

    std::list<ResultData> m_listSource;
    /// Cleared before the hits that it points into.
    std::unordered_set<Pair, PairHash> m_setTaken;
};

} // namespace NS_SS
