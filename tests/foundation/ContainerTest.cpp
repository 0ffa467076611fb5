/*
 * Checks the project's containers at their edges: growth, erasing, copying, use while empty and
 * positions out of range. ValuesOf walks a container from front to back, so a test can compare
 * contents and order in one step. Where a container reports misuse and goes on, EXPECT_TRACE runs
 * the call and searches standard error for the failed condition. The last test fills five
 * containers with one shared pointer and counts its owners.
 */
#include "Traces.h"

#include <KVALib/_chArray.h>
#include <KVALib/_chList.h>
#include <KVALib/_chTree.h>
#include <ZVSTL/ZVHashMap.h>
#include <ZVSTL/ZVList.h>
#include <ZVSTL/ZVVector.h>

#include <numeric>

using testing::ElementsAre;

namespace
{

template <class Container>
std::vector<int> ValuesOf(const Container& container)
{
    std::vector<int> values;
    for (const int nValue : container)
        values.push_back(nValue);
    return values;
}

TEST(PoolList, TakesBlocksOfSixteenAndReusesThem)
{
    // One value more than a block of 16 holds, so the list needs exactly two blocks.
    std::vector<int> values(17);
    std::iota(values.begin(), values.end(), 0);
    KVA_ListHelper::chObjList_dynamic<int, 16> list;
    // Refilling must reuse the nodes that clear() gave up. If they were lost, the second round
    // would need 34 nodes and so a third block.
    for (int nFill = 0; nFill < 3; ++nFill)
    {
        list.clear();
        for (const int nValue : values)
            list.push_back(nValue);
        EXPECT_EQ(ValuesOf(list), values);
        EXPECT_EQ(list.node_pool().block_count(), 2);
    }
    EXPECT_TRACE(list.erase(list.end()), "!empty() && it.m_pThisNode != &m_vRootChain");
    EXPECT_EQ(list.size(), 17);
}

TEST(PoolList, StaysLinkedBothWays)
{
    KVA_ListHelper::chObjList_dynamic<int, 16> list;
    EXPECT_TRACE(EXPECT_EQ(list.front(), 0), "!empty()");
    list.push_back(1);
    auto it = list.push_back(2);
    list.push_back(3);
    const auto copy = list;

    // The iterator steps on to 3 before the node of 2 goes. Reading 3 and then stepping back to 1
    // proves that both links around the gap were mended.
    list.erase(it++);
    EXPECT_EQ(*it, 3);
    EXPECT_EQ(*--it, 1);
    EXPECT_EQ(*list.insert(it, 0), 0);
    EXPECT_THAT(ValuesOf(list), ElementsAre(0, 1, 3));
    list = copy;
    EXPECT_THAT(ValuesOf(list), ElementsAre(1, 2, 3));

    KVA_ListHelper::chMapList_dynamic<int, std::string, 16> map;
    map.push_back({1, "one"});
    map.push_back({2, "two"});
    EXPECT_EQ(map.find(2)->value, "two");
    EXPECT_TRUE(map.find(3) == map.end());
}

TEST(SentinelList, ErasesAndCopies)
{
    ZVList<int> list{1, 2, 3};
    const ZVList<int> copy = list;
    // Erasing gives the position behind the erased element. Erasing end() changes nothing and
    // gives end() again.
    EXPECT_EQ(*list.erase(++list.begin()), 3);
    EXPECT_TRUE(list.erase(list.end()) == list.end());
    EXPECT_THAT(ValuesOf(list), ElementsAre(1, 3));
    EXPECT_THAT(ValuesOf(copy), ElementsAre(1, 2, 3));

    list.clear();
    list.pop_back();
    // On an empty list back() still gives something that can be written to, but the 9 must not
    // show up in the next read.
    list.back() = 9;
    EXPECT_EQ(list.back(), 0);
    list = copy;
    EXPECT_EQ(list.back(), 3);
}

TEST(Vector, GrowsByHalfWithoutMovingElements)
{
    ZVVector<int> vector;
    vector.push_back(7);
    const int* pFirst = &vector[0];
    std::vector<int> capacities;
    for (int i = 0; i < 20; ++i)
    {
        // The capacity is read before each push, and a value is kept only when it differs from the
        // last. Each step adds half, rounded down: 9 becomes 13, 13 becomes 19 and 19 becomes 28.
        if (capacities.empty() || capacities.back() != vector.capacity())
            capacities.push_back(vector.capacity());
        vector.push_back(i);
    }
    EXPECT_THAT(capacities, ElementsAre(2, 3, 4, 6, 9, 13, 19, 28));
    // Callers may keep a pointer to an element while the vector grows.
    EXPECT_EQ(&vector[0], pFirst);

    ZVVector<int> copy = vector;
    vector.clear();
    // The 7 sits at index 0, so the value i sits at index i + 1. The copy keeps its elements when
    // the source is cleared.
    EXPECT_EQ(copy[20], 19);
    // Reads behind the end, before the start and from an empty vector are expected to give 0.
    EXPECT_EQ(copy[21] + copy[-1] + vector[0], 0);
    copy = vector;
    copy.push_back(1);
    vector.push_back(2);
    EXPECT_THAT(ValuesOf(copy), ElementsAre(1));
    EXPECT_EQ(vector.capacity(), 1);
}

TEST(HashMap, ErasingWhileWalkingVisitsAllAndFreesEverything)
{
    ZVHashMap<int, int, INT_HASH<int>> map(false, 10, 100);
    // A missing key is inserted with the value 0, so the expression gives 0 and leaves 1 behind.
    for (const int nKey : {16, 0, 1, 1600, 32, 48, 64, 80, 96, 112, -1})
        EXPECT_EQ(map[nKey]++, 0);
    EXPECT_EQ(map.find(1600)->value, 1);
    // Eleven entries in blocks of 10 take two blocks.
    EXPECT_EQ(map.block_count(), 2);

    const auto erased = map.find(32);
    map.erase(erased);
    // The position was already erased, so the second call must find nothing and give end().
    EXPECT_TRUE(map.erase(erased) == map.end());

    std::vector<int> visited;
    // erase() gives the next position, so the loop has no step of its own; another step would skip
    // entries.
    for (auto it = map.begin(); it != map.end(); it = map.erase(it))
        visited.push_back(it->key);
    // This order fits buckets of key / 16 modulo 100, newest entry first: 1600, 1 and 0 share
    // bucket 0.
    EXPECT_THAT(visited, ElementsAre(1600, 1, 0, 16, 48, 64, 80, 96, 112, -1));
    // Erasing the last entry frees the table and the blocks, and the next insertion has to build
    // them again.
    EXPECT_FALSE(map.has_table());
    EXPECT_EQ(map.block_count(), 0);
    EXPECT_EQ(map[1], 0);
}

TEST(HashMap, WithoutBucketsNothingIsFound)
{
    const ZVHashMap<int, int> map(false, 10, 0);
    EXPECT_TRUE(map.find(1) == map.end());
}

// Unlike the traces of the other templates, the map's own checks stop the process.
TEST(HashMapDeathTest, BrokenConstructionArgumentsStopTheProcess)
{
    // The inner parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_DEATH((ZVHashMap<int, int>(false, 0, 100)), "nBlockSize > 0");
    EXPECT_DEATH((ZVHashMap<int, int>(false, 10, 0)[1]), "m_nHashTableSize > 0");
}

TEST(TreeNode, FindsTheWholeSiblingAroundItsLink)
{
    // The string base stands before the link base, so the link's address is not the node's, and
    // get_pNext() has to give the whole node.
    struct Node : std::string, KVA_FileHelper::simpTreeNode<Node>
    {
    } first, last;
    first.set_pNext(&last);
    EXPECT_EQ(first.get_pNext(), &last);
    EXPECT_EQ(last.get_pNext(), nullptr);
}

TEST(Containers, DestroyEachElementOnce)
{
    using Element = std::shared_ptr<int>;
    const Element pElement = std::make_shared<int>(5);
    {
        KVA_ListHelper::chObjList_dynamic<Element> poolList;
        KVA_ArrayHelper::chObjArray<Element, true, 4> array;
        ZVList<Element> list;
        ZVVector<Element> vector;
        ZVHashMap<int, Element> map;
        for (int i = 0; i < 20; ++i)
        {
            poolList.push_back(pElement);
            array.Add(pElement);
            list.push_back(pElement);
            vector.push_back(pElement);
            map[i] = pElement;
        }
        // One owner outside, and 20 in each of the five containers. After the scope only the outer
        // one may be left: a higher count means a leak, a lower one a double release.
        EXPECT_EQ(pElement.use_count(), 1 + 5 * 20);
        EXPECT_EQ(array[19], pElement);
        EXPECT_TRACE(EXPECT_EQ(array[20], nullptr), "iIndex < m_nElementCount");
    }
    EXPECT_EQ(pElement.use_count(), 1);
}

} // namespace
