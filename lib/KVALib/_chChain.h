#pragma once

#include <KVALib/_chTrace.h>

#include <cstddef>

/// The links and nodes of the node-pool lists.
namespace KVA_ChainHelper
{

class pointer_chain_pNext
{
public:
    pointer_chain_pNext* get_pNext() const { return m_pNext; }
    void set_pNext(pointer_chain_pNext* pNext) { m_pNext = pNext; }

private:
    pointer_chain_pNext* m_pNext = nullptr;
};

class pointer_chain_pPrev
{
public:
    pointer_chain_pPrev* get_pPrev() const { return m_pPrev; }
    void set_pPrev(pointer_chain_pPrev* pPrev) { m_pPrev = pPrev; }

private:
    pointer_chain_pPrev* m_pPrev = nullptr;
};

/// Both links. Each points at the same part of its neighbour.
template <class TNext, class TPrev>
struct list_chain : TNext, TPrev
{
    list_chain* next() const { return static_cast<list_chain*>(this->get_pNext()); }
    list_chain* prev() const { return static_cast<list_chain*>(this->get_pPrev()); }
};
using list_chain_pointer = list_chain<pointer_chain_pNext, pointer_chain_pPrev>;

template <class T, class TChain>
struct list_node : TChain
{
    T m_value{};
};
template <class T>
using list_node_pointer = list_node<T, list_chain_pointer>;

/// The element of map and pair lists.
template <class K, class V>
struct pair_type
{
    K key{};
    V value{};
};

/// Makes `pSecond` follow `pFirst`; either may be null.
inline void link_list_node(list_chain_pointer* pFirst, list_chain_pointer* pSecond)
{
    if (pFirst != nullptr)
        pFirst->set_pNext(pSecond);
    if (pSecond != nullptr)
        pSecond->set_pPrev(pFirst);
}

inline void unlink_list_node(list_chain_pointer* pNode)
{
    if (!KVA_CHECK(pNode != NULL))
        return;
    link_list_node(pNode->prev(), pNode->next());
    pNode->set_pNext(nullptr);
    pNode->set_pPrev(nullptr);
}

} // namespace KVA_ChainHelper
