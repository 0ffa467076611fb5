#pragma once

#include <KVALib/_chTrace.h>

#include <cstddef>
#include <new>

namespace KVA_AllocHelper
{

/// Assigns `nCount` elements; the two ranges may overlap.
template <class T>
void CopyObjects(T* pDest, const T* pSrc, int nCount)
{
    if (!KVA_CHECK(pDest != NULL && pSrc != NULL && nCount >= 0) || pDest == pSrc)
        return;

    if (pDest > pSrc)
    {
        for (int i = nCount - 1; i >= 0; --i)
            pDest[i] = pSrc[i];
        return;
    }
    for (int i = 0; i < nCount; ++i)
        pDest[i] = pSrc[i];
}

template <class T>
void DestructObject(T* pObjects)
{
    if (KVA_CHECK(pObjects != NULL))
        pObjects->~T();
}

template <class T>
void DestructObjects(T* pObjects, int nCount)
{
    if (!KVA_CHECK(pObjects != NULL && nCount > 0))
        return;
    for (int i = 0; i < nCount; ++i)
        pObjects[i].~T();
}

/// What a container hands out for an element it does not have: a default value that nothing else depends on.
template <class T>
[[gnu::cold, gnu::noinline]] T& SpareElement()
{
    thread_local T s_spare{};
    s_spare = T();
    return s_spare;
}

/// Raw storage for nodes of one size. Blocks are kept until the pool dies, so a list that grows and shrinks
/// leaves the heap alone. Not thread-safe.
class baseDynamicNodeAlloc
{
public:
    baseDynamicNodeAlloc() = default;
    baseDynamicNodeAlloc(const baseDynamicNodeAlloc&) = delete;
    baseDynamicNodeAlloc& operator=(const baseDynamicNodeAlloc&) = delete;
    ~baseDynamicNodeAlloc();

    /// Null only when memory has run out.
    void* borrow_node(int nNodeSize, int nNodesPerBlock)
    {
        if (m_pFreeNodes == nullptr && !add_block(nNodeSize, nNodesPerBlock))
            return nullptr;
        Link* pNode = m_pFreeNodes;
        m_pFreeNodes = pNode->pNext;
        return pNode;
    }

    void return_node(void* pNode) { m_pFreeNodes = new (pNode) Link{m_pFreeNodes}; }

    int block_count() const;

private:
    struct Link
    {
        Link* pNext;
    };

    bool add_block(int nNodeSize, int nNodesPerBlock);

    Link* m_pBlocks = nullptr;
    Link* m_pFreeNodes = nullptr;
};

/// A pool that hands out constructed nodes.
template <class TNode, int nNodesPerBlock>
class chAlloc_Node_dynamic : public baseDynamicNodeAlloc
{
public:
    TNode* BorrowNode()
    {
        static_assert(sizeof(TNode) >= sizeof(void*) && alignof(TNode) <= alignof(std::max_align_t));
        void* pStorage = borrow_node(sizeof(TNode), nNodesPerBlock);
        return pStorage != nullptr ? new (pStorage) TNode() : nullptr;
    }

    void ReturnNode(TNode* pNode)
    {
        DestructObject(pNode);
        if (pNode != nullptr)
            return_node(pNode);
    }
};

} // namespace KVA_AllocHelper
