#pragma once

#include <ZVSTL/MemoryBlock.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

/// For integers and pointers. The low bits are dropped because those of an address hardly vary.
template <class K>
struct INT_HASH
{
    unsigned operator()(const K& key) const
    {
        constexpr int kDroppedBits = 4;
        if constexpr (std::is_pointer_v<K>)
            return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key)) >> kDroppedBits;
        else
            return static_cast<uint32_t>(key) >> kDroppedBits;
    }
};

template <class TYPE, class ARG_TYPE>
bool container_compare(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    assert(NULL != pElement1);
    assert(NULL != pElement2);
    return *pElement1 == *pElement2;
}

template <class TYPE>
void container_construct(TYPE* pElements, int nCount)
{
    assert(nCount == 0 || NULL != pElements);
    std::memset(static_cast<void*>(pElements), 0, sizeof(TYPE) * static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        new (pElements + i) TYPE();
}

template <class TYPE>
void container_destruct(TYPE* pElements, int nCount)
{
    assert(nCount == 0 || NULL != pElements);
    for (int i = 0; i < nCount; ++i)
        pElements[i].~TYPE();
}

/// A chained hash map with a fixed number of buckets and pooled entries. Entries never move, the newest of a
/// bucket comes first, and an empty map holds no memory. Not thread-safe.
template <class KEY, class VALUE, class FUN = INT_HASH<KEY>>
class ZVHashMap
{
public:
    struct TAssoc
    {
        TAssoc* pNextAssoc; ///< in the bucket, or in the free list
        unsigned nBucket;
        KEY key;
        VALUE value;
    };

    class _ZVHashIterator
    {
    public:
        _ZVHashIterator(TAssoc* pAssoc, const ZVHashMap* pMap) : m_pAssoc(pAssoc), m_pMap(pMap) {}

        void SetNode(TAssoc* pAssoc) { m_pAssoc = pAssoc; }
        TAssoc* operator->() const { return m_pAssoc; }
        TAssoc& operator*() const { return *m_pAssoc; }
        bool operator==(const _ZVHashIterator& other) const { return m_pAssoc == other.m_pAssoc; }
        _ZVHashIterator& operator++()
        {
            SetNode(m_pMap->getNext(m_pAssoc));
            return *this;
        }

    private:
        TAssoc* m_pAssoc;
        const ZVHashMap* m_pMap;
    };
    using iterator = _ZVHashIterator;

    static constexpr int kDefaultBlockSize = 10;
    static constexpr int kDefaultTableSize = 100;

    ZVHashMap() : ZVHashMap(false, kDefaultBlockSize, kDefaultTableSize) {}
    /// The flag has no effect.
    ZVHashMap(bool /*bConstructFlag*/, int nBlockSize, int nTableSize)
        : m_nHashTableSize(static_cast<unsigned>(nTableSize)), m_nBlockSize(nBlockSize)
    {
        assert(nBlockSize > 0);
    }
    ZVHashMap(const ZVHashMap&) = delete;
    ZVHashMap& operator=(const ZVHashMap&) = delete;
    ~ZVHashMap() { releaseAll(); }

    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    iterator begin() const { return {GetFirstValidAssoc(), this}; }
    iterator end() const { return {nullptr, this}; }

    iterator find(KEY key) const
    {
        unsigned nBucket = 0;
        return {getAssocAt(key, nBucket), this};
    }

    /// Adds a default value for a new key.
    VALUE& operator[](KEY key)
    {
        assertValid();
        unsigned nBucket = 0;
        if (TAssoc* pFound = getAssocAt(key, nBucket))
            return pFound->value;

        if (m_pHashTable == nullptr)
            init(m_nHashTableSize, true);
        TAssoc* pAssoc = newAssoc();
        pAssoc->nBucket = nBucket;
        pAssoc->key = key;
        pAssoc->pNextAssoc = m_pHashTable[nBucket];
        m_pHashTable[nBucket] = pAssoc;
        return pAssoc->value;
    }

    /// Returns the entry behind the erased one; end() also when `it` is not in the map.
    iterator erase(const iterator& it)
    {
        if (it == end() || m_pHashTable == nullptr)
            return end();
        for (TAssoc** ppLink = &m_pHashTable[it->nBucket]; *ppLink != nullptr; ppLink = &(*ppLink)->pNextAssoc)
        {
            TAssoc* pAssoc = *ppLink;
            if (pAssoc != &*it)
                continue;
            const iterator next(getNext(pAssoc), this);
            *ppLink = pAssoc->pNextAssoc;
            freeAssoc(pAssoc);
            return next;
        }
        return end();
    }

    void clear()
    {
        assertValid();
        releaseAll();
    }

    /// Sets the number of buckets of an empty map.
    void init(unsigned nHashSize, bool bAllocNow)
    {
        assertValid();
        assert(m_nCount == 0);
        assert(nHashSize > 0);
        delete[] m_pHashTable;
        m_pHashTable = bAllocNow ? new TAssoc*[nHashSize]() : nullptr;
        m_nHashTableSize = nHashSize;
    }

    bool has_table() const { return m_pHashTable != nullptr; }
    int block_count() const
    {
        int nBlocks = 0;
        for (const TMemPlex* pBlock = m_pBlocks; pBlock != nullptr; pBlock = pBlock->m_pNextBlock)
            ++nBlocks;
        return nBlocks;
    }

private:
    void assertValid() const
    {
        assert(m_nHashTableSize > 0);
        assert(m_nCount == 0 || m_pHashTable != NULL);
    }

    TAssoc* getAssocAt(KEY key, unsigned& nBucket) const
    {
        if (m_nHashTableSize == 0)
            return nullptr;
        nBucket = m_fnHash(key) % m_nHashTableSize;
        TAssoc* pAssoc = m_pHashTable != nullptr ? m_pHashTable[nBucket] : nullptr;
        while (pAssoc != nullptr && !container_compare(&pAssoc->key, &key))
            pAssoc = pAssoc->pNextAssoc;
        return pAssoc;
    }

    TAssoc* firstFromBucket(unsigned nBucket) const
    {
        for (; nBucket < m_nHashTableSize; ++nBucket)
        {
            if (m_pHashTable[nBucket] != nullptr)
                return m_pHashTable[nBucket];
        }
        return nullptr;
    }

    TAssoc* GetFirstValidAssoc() const { return m_nCount > 0 ? firstFromBucket(0) : nullptr; }

    TAssoc* getNext(const TAssoc* pAssoc) const
    {
        if (pAssoc == nullptr)
            return nullptr;
        return pAssoc->pNextAssoc != nullptr ? pAssoc->pNextAssoc : firstFromBucket(pAssoc->nBucket + 1);
    }

    TAssoc* newAssoc()
    {
        if (m_pFreeList == nullptr)
        {
            TMemPlex* pBlock = TMemPlex::create(m_pBlocks, static_cast<unsigned>(m_nBlockSize), sizeof(TAssoc));
            for (int i = m_nBlockSize - 1; i >= 0; --i)
                pushFree(static_cast<TAssoc*>(pBlock->data()) + i);
        }
        assert(m_pFreeList != NULL);
        TAssoc* pAssoc = m_pFreeList;
        m_pFreeList = pAssoc->pNextAssoc;
        ++m_nCount;
        assert(m_nCount > 0);
        container_construct(&pAssoc->key, 1);
        container_construct(&pAssoc->value, 1);
        return pAssoc;
    }

    void freeAssoc(TAssoc* pAssoc)
    {
        destruct(pAssoc);
        pushFree(pAssoc);
        --m_nCount;
        assert(m_nCount >= 0);
        if (m_nCount == 0)
            clear();
    }

    void pushFree(TAssoc* pAssoc)
    {
        pAssoc->pNextAssoc = m_pFreeList;
        m_pFreeList = pAssoc;
    }

    static void destruct(TAssoc* pAssoc)
    {
        container_destruct(&pAssoc->value, 1);
        container_destruct(&pAssoc->key, 1);
    }

    void releaseAll()
    {
        for (TAssoc* pAssoc = GetFirstValidAssoc(); pAssoc != nullptr; pAssoc = getNext(pAssoc))
            destruct(pAssoc);
        delete[] m_pHashTable;
        if (m_pBlocks != nullptr)
            m_pBlocks->freeDataChain();
        m_pHashTable = nullptr;
        m_pBlocks = nullptr;
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    TAssoc** m_pHashTable = nullptr;
    unsigned m_nHashTableSize;
    int m_nCount = 0;
    TAssoc* m_pFreeList = nullptr;
    TMemPlex* m_pBlocks = nullptr;
    int m_nBlockSize;
    FUN m_fnHash;
};
