#pragma once

#include <KVALib/_chAlloc.h>
#include <KVALib/_chChain.h>

#include <type_traits>

/// Circular lists whose nodes come from a pool of their own. An empty list holds no memory, elements never move,
/// and erasing leaves the other iterators valid. Not thread-safe.
namespace KVA_ListHelper
{

constexpr int kNodesPerBlock = 16;

template <class T>
struct list_iterator
{
    using Node = KVA_ChainHelper::list_node_pointer<std::remove_const_t<T>>;

    T& operator*() const { return static_cast<Node*>(m_pThisNode)->m_value; }
    T* operator->() const { return &**this; }
    list_iterator& operator++() { return *this = {m_pThisNode->next()}; }
    list_iterator& operator--() { return *this = {m_pThisNode->prev()}; }
    list_iterator operator++(int) { return {(++*this).m_pThisNode->prev()}; }
    bool operator==(const list_iterator&) const = default;

    KVA_ChainHelper::list_chain_pointer* m_pThisNode = nullptr;
};

template <class T, int nNodesPerBlock>
class chMeth_List
{
    using Chain = KVA_ChainHelper::list_chain_pointer;
    using Node = KVA_ChainHelper::list_node_pointer<T>;
    using Pool = KVA_AllocHelper::chAlloc_Node_dynamic<Node, nNodesPerBlock>;

public:
    using value_type = T;
    using iterator = list_iterator<T>;
    using const_iterator = list_iterator<const T>;

    chMeth_List() { KVA_ChainHelper::link_list_node(&m_vRootChain, &m_vRootChain); }
    chMeth_List(const chMeth_List& other) : chMeth_List() { *this = other; }
    ~chMeth_List() { clear(); }

    chMeth_List& operator=(const chMeth_List& other)
    {
        if (this == &other)
            return *this;
        clear();
        for (const T& value : other)
            push_back(value);
        return *this;
    }

    iterator begin() { return {m_vRootChain.next()}; }
    iterator end() { return {&m_vRootChain}; }
    const_iterator begin() const { return {m_vRootChain.next()}; }
    const_iterator end() const { return {const_cast<Chain*>(&m_vRootChain)}; }
    bool empty() const { return m_nNodeCount == 0; }
    int size() const { return m_nNodeCount; }
    const Pool& node_pool() const { return m_pool; }

    /// On an empty list: a trace and a default value.
    T& front() { return KVA_CHECK(!empty()) ? *begin() : KVA_AllocHelper::SpareElement<T>(); }
    const T& front() const { return const_cast<chMeth_List*>(this)->front(); }

    iterator push_back(const T& value) { return insert(end(), value); }

    /// Inserts before `it`. Returns the new element, or end() when it could not be made.
    iterator insert(iterator it, const T& value)
    {
        T* pValue = alloc_insert(it);
        if (pValue == nullptr)
            return end();
        *pValue = value;
        return --it;
    }

    /// Inserts a default value before `it`; null when it could not be made.
    T* alloc_insert(iterator it)
    {
        Node* pNode = KVA_CHECK(it.m_pThisNode != NULL) ? m_pool.BorrowNode() : nullptr;
        if (pNode == nullptr)
            return nullptr;
        KVA_ChainHelper::link_list_node(it.m_pThisNode->prev(), pNode);
        KVA_ChainHelper::link_list_node(pNode, it.m_pThisNode);
        ++m_nNodeCount;
        return &pNode->m_value;
    }

    /// To erase while walking, pass `it++`.
    void erase(iterator it)
    {
        if (!KVA_CHECK(!empty() && it.m_pThisNode != &m_vRootChain))
            return;
        --m_nNodeCount;
        KVA_ChainHelper::unlink_list_node(it.m_pThisNode);
        m_pool.ReturnNode(static_cast<Node*>(it.m_pThisNode));
    }

    void clear()
    {
        while (!empty())
            erase(begin());
    }

private:
    Pool m_pool;
    int m_nNodeCount = 0;
    Chain m_vRootChain;
};

/// (key, value) pairs in the order of insertion.
template <class K, class V, int nNodesPerBlock>
class chMeth_PairList : public chMeth_List<KVA_ChainHelper::pair_type<K, V>, nNodesPerBlock>
{
};

/// A pair list that is searched by key.
template <class K, class V, int nNodesPerBlock>
class chMeth_MapList : public chMeth_PairList<K, V, nNodesPerBlock>
{
public:
    /// The oldest pair with this key, or end().
    auto find(const K& key)
    {
        auto it = this->begin();
        while (it != this->end() && !(it->key == key))
            ++it;
        return it;
    }
};

template <class T, int nNodesPerBlock = kNodesPerBlock>
using chObjList_dynamic = chMeth_List<T, nNodesPerBlock>;
template <class K, class V, int nNodesPerBlock = kNodesPerBlock>
using chMapList_dynamic = chMeth_MapList<K, V, nNodesPerBlock>;
template <class K, class V, int nNodesPerBlock = kNodesPerBlock>
using chPairList_dynamic = chMeth_PairList<K, V, nNodesPerBlock>;

} // namespace KVA_ListHelper
