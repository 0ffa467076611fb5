#pragma once

#include "SearchSources.h"
#include "TakenPairs.h"

#include <history/SearchData.h>
#include <misc/PagedList.h>

#include <list>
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
    /// The entries that the hits point into, and the source's own answers that the entries point into.
    std::list<std::vector<EntryData>> listEntries{};
    std::vector<std::shared_ptr<const void>> vecRecord{};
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

    void AddHits(ResultData& source, SourceHits found);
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
    /// Takes the pairs of the hits that stay, after some went.
    void MyRetake();
    size_t CountHits() const;

    std::list<ResultData> m_listSource;
    CTakenPairs m_taken;
};

} // namespace NS_SS
