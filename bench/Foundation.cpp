// The foundation's containers against standard ones with the same guarantees. Each round appends 100 entries,
// copies them, walks the copy and looks entries up.
#include "Figure.h"

#include <KVALib/_chList.h>
#include <KVALib/_chString.h>
#include <ZVSTL/ZVHashMap.h>
#include <ZVSTL/ZVList.h>
#include <ZVSTL/ZVVector.h>

#include <list>
#include <memory>
#include <unordered_map>

namespace
{

constexpr int kEntries = 100;
constexpr double kLimit = 1.5;

// The same body runs for chString and std::string, so both need appending by character, copying,
// indexing and a conversion to std::string_view.
template <class String>
void UseString(benchmark::State& state)
{
    for (auto _ : state)
    {
        String text;
        for (int i = 0; i < kEntries; ++i)
            text += static_cast<char>('0' + i % 10);
        const String copy = text;
        benchmark::DoNotOptimize(copy);

        int nSum = 0;
        // Walking through a view gives both string types the same iterators, leaving only the
        // conversion to differ.
        for (const char ch : std::string_view(copy))
            nSum += ch;
        for (int i = 0; i < kEntries; ++i)
            nSum += copy[i];
        // Using the sum keeps the compiler from dropping the walk and the lookups as dead code.
        benchmark::DoNotOptimize(nSum);
    }
}

template <class List>
void UseList(benchmark::State& state)
{
    for (auto _ : state)
    {
        List list;
        for (int i = 0; i < kEntries; ++i)
            list.push_back(i);
        const List copy = list;
        benchmark::DoNotOptimize(copy);

        int nSum = 0;
        for (const int nValue : copy)
            nSum += nValue;
        // A list has no index, so the lookup is a walk to the value 50, which takes 50 steps. It
        // has no check for the end and relies on that value being in the list.
        for (auto it = copy.begin(); *it != kEntries / 2; ++it)
            ++nSum;
        benchmark::DoNotOptimize(nSum);
    }
}

void UseVector(benchmark::State& state)
{
    for (auto _ : state)
    {
        ZVVector<int> vector;
        for (int i = 0; i < kEntries; ++i)
            vector.push_back(i);
        const ZVVector<int> copy = vector;
        benchmark::DoNotOptimize(copy);

        int nSum = 0;
        for (const int nValue : copy)
            nSum += nValue;
        for (int i = 0; i < kEntries; ++i)
            nSum += copy[i];
        benchmark::DoNotOptimize(nSum);
    }
}

/// Boxed, so that its elements keep their addresses too.
void UseStandardVector(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<int>> vector;
        for (int i = 0; i < kEntries; ++i)
            vector.push_back(std::make_unique<int>(i));
        std::vector<std::unique_ptr<int>> copy;
        copy.reserve(vector.size());
        // A unique_ptr cannot be copied, so each number gets a new box. Copying thus costs one
        // allocation per element, besides the one that reserve() makes for the pointers.
        for (const auto& pValue : vector)
            copy.push_back(std::make_unique<int>(*pValue));
        benchmark::DoNotOptimize(copy);

        int nSum = 0;
        for (const auto& pValue : copy)
            nSum += *pValue;
        for (size_t i = 0; i < kEntries; ++i)
            nSum += *copy[i];
        benchmark::DoNotOptimize(nSum);
    }
}

using OurMap = ZVHashMap<int, int>;
using StandardMap = std::unordered_map<int, int, INT_HASH<int>>;

// The two maps iterate over different entry types. These overloads turn both into a key and value
// pair, so that UseMap() can be written once.
std::pair<int, int> EntryOf(const OurMap::TAssoc& entry)
{
    return {entry.key, entry.value};
}

std::pair<int, int> EntryOf(const StandardMap::value_type& entry)
{
    return entry;
}

template <class Map>
void UseMap(benchmark::State& state)
{
    constexpr int kKeyStep = 48; // like the addresses of small objects
    for (auto _ : state)
    {
        // The keys run from 0 to 99 * 48 = 4752.
        Map map;
        for (int i = 0; i < kEntries; ++i)
            map[i * kKeyStep] = i;
        Map copy;
        // Copies by inserting entry by entry, not with the map's copy constructor, so the walk
        // over the first map and the growth of the second are both timed.
        for (const auto& entry : map)
            copy[EntryOf(entry).first] = EntryOf(entry).second;
        benchmark::DoNotOptimize(copy);

        int nSum = 0;
        // The result of find() is dereferenced unchecked, which holds because each of these keys
        // was inserted above.
        for (int i = 0; i < kEntries; ++i)
            nSum += EntryOf(*copy.find(i * kKeyStep)).second;
        benchmark::DoNotOptimize(nSum);
    }
}

const Figure kString("string", kLimit, UseString<chString>, UseString<std::string>);
const Figure kList("list", kLimit, UseList<ZVList<int>>, UseList<std::list<int>>);
// Shares its yardstick with the figure above, so the two list types can be compared with each
// other as well.
const Figure kPoolList("pool_list", kLimit, UseList<KVA_ListHelper::chObjList_dynamic<int>>, UseList<std::list<int>>);
const Figure kVector("vector", kLimit, UseVector, UseStandardVector);
const Figure kHashMap("hash_map", kLimit, UseMap<OurMap>, UseMap<StandardMap>);

} // namespace
