/*
 * Checks a tree whose nodes sit in child lists and are also found through an index by key. Grow
 * fills the four-node tree that most tests begin with, and Walk collects its data through the
 * iterators. The tests then change the child lists or the root and look whether the index still
 * agrees with them. The last test covers the hash for text keys by itself.
 */
#include <contacts/TinyTree.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace testing;
using Tree = NS_DIRECTORY::TinyTree<std::string, std::string>;

namespace
{

/// root - a - a1
///      - b
void Grow(Tree& tree)
{
    tree.SetRoot("root data", "root");
    tree.GetRoot()->AddChild("a data", "a");
    tree.GetRoot()->AddChild("b data", "b");
    tree.Find("a")->AddChild("a1 data", "a1");
}

std::vector<std::string> Walk(const Tree& tree)
{
    std::vector<std::string> data;
    for (auto it = tree.begin(); it != tree.end(); ++it)
        data.push_back(*it);
    // Sorting keeps the tests independent of the order in which the iterator visits nodes. A space
    // sorts before a digit, so "a data" comes ahead of "a1 data".
    std::sort(data.begin(), data.end());
    return data;
}

} // namespace

TEST(TinyTree, FindsEveryNodeByItsKeyAndWalksEachOnce)
{
    Tree tree;
    EXPECT_EQ(tree.GetRoot(), nullptr);
    EXPECT_THAT(Walk(tree), IsEmpty());

    Grow(tree);
    EXPECT_EQ(tree.Find("a1")->GetParent(), tree.Find("a"));
    EXPECT_EQ(tree.Find("a1")->GetData(), "a1 data");
    EXPECT_EQ(tree.Find("never"), nullptr);
    EXPECT_THAT(Walk(tree), ElementsAre("a data", "a1 data", "b data", "root data"));

    auto it = tree.begin();
    EXPECT_NE(it.operator->(), nullptr);
    EXPECT_EQ(tree.end().operator->(), nullptr);
    EXPECT_EQ(Tree::iterator().operator->(), nullptr);
}

TEST(TinyTree, ChildrenAreReachedByPositionOnly)
{
    Tree tree;
    Grow(tree);
    Tree::TinyNode& root = *tree.GetRoot();
    root.AddChild("second a", "a");

    EXPECT_EQ(root.GetChildCount(), 3);
    EXPECT_EQ(root.GetChild(2)->GetData(), "second a");
    EXPECT_EQ(tree.Find("a")->GetData(), "a data") << "the index keeps the earlier node";
    // Three children take the positions 0 to 2, so -1 and 3 are the nearest misses on either side.
    for (const int nIndex : {-1, 3})
        EXPECT_EQ(root.GetChild(nIndex), nullptr) << nIndex;

    root.GetChildren().pop_back();
    EXPECT_EQ(tree.Find("a")->GetData(), "a data") << "dropping the later node leaves the earlier one indexed";

    // The list is a, b again after the pop and becomes b, a here. Reordering it must not disturb
    // the lookup by key.
    std::reverse(root.GetChildren().begin(), root.GetChildren().end());
    EXPECT_EQ(root.GetChild(0), tree.Find("b"));
}

TEST(TinyTree, KnowsItsDescendants)
{
    Tree tree;
    Grow(tree);
    Tree::TinyNode* pRoot = tree.GetRoot();
    Tree::TinyNode* pA = tree.Find("a");
    EXPECT_TRUE(pRoot->IsChild(tree.Find("a1")));
    EXPECT_TRUE(pA->IsChild(tree.Find("a1")));
    EXPECT_FALSE(pA->IsChild(pA));
    EXPECT_FALSE(pA->IsChild(pRoot));
    EXPECT_FALSE(pA->IsChild(tree.Find("b")));
    EXPECT_FALSE(pA->IsChild(nullptr));
    EXPECT_EQ(pA->GetSelf(), pA);
}

TEST(TinyTree, RemovedNodesLeaveTheIndex)
{
    Tree tree;
    Grow(tree);
    tree.Find("a")->RemoveChildren();
    EXPECT_EQ(tree.Find("a1"), nullptr);
    EXPECT_EQ(tree.Find("a")->GetChildCount(), 0);

    tree.SetRoot("new root", "b");
    for (const char* pszKey : {"root", "a", "a1"})
        EXPECT_EQ(tree.Find(pszKey), nullptr) << pszKey;
    // The old tree had a child under "b" too. Dropping that child must not take the new root's
    // entry out of the index.
    EXPECT_EQ(tree.Find("b"), tree.GetRoot()) << "a key that the new root reuses";
    EXPECT_THAT(Walk(tree), ElementsAre("new root"));
}

TEST(TinyTree, HashesTextsByTheirBytes)
{
    const NS_DIRECTORY::str_hash hash;
    EXPECT_EQ(hash(""), 0u);
    // Each step multiplies by 5 and adds the byte: 97, then 97 * 5 + 98 = 583, then 583 * 5 + 99 =
    // 3014.
    EXPECT_EQ(hash("abc"), 3014u);
    EXPECT_EQ(hash("\xff"), 255u) << "bytes count as unsigned";
    EXPECT_EQ(hash(std::string(20, 'z')), [] {
        uint32_t u = 0;
        for (int i = 0; i < 20; ++i)
            u = u * 5 + 'z';
        return u;
    }()) << "wraps at 32 bits";
}
