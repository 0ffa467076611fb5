#pragma once

#include <KVALib/_chAlloc.h>

#include <utility>

namespace KVA_ArrayHelper
{

/// Frees a buffer that came from `::operator new`, and zeroes both arguments.
template <class T>
void base_free_buffer(T*& pBuffer, int& nAllocCount)
{
    ::operator delete(pBuffer);
    pBuffer = nullptr;
    nAllocCount = 0;
}

/// Raw storage for elements. Only the derived array knows which of them are alive, so it must call Free().
template <class T>
class chAlloc_Object
{
protected:
    chAlloc_Object() = default;
    chAlloc_Object(const chAlloc_Object&) = delete;
    chAlloc_Object& operator=(const chAlloc_Object&) = delete;
    ~chAlloc_Object() { KVA_CHECK(m_aT == NULL && m_nAllocCount == 0); }

    void Free() { base_free_buffer(m_aT, m_nAllocCount); }

    T* m_aT = nullptr;
    int m_nAllocCount = 0;
};

/// A short array of values in one buffer that grows `nGrowBy` elements at a time. Not thread-safe.
/// `bDestruct` is false only for elements whose destructor may be skipped.
template <class T, bool bDestruct, int nGrowBy>
class chMeth_ObjArray : private chAlloc_Object<T>
{
public:
    chMeth_ObjArray() = default;
    ~chMeth_ObjArray() { RemoveAll(); }

    int GetSize() const { return m_nElementCount; }
    const T* begin() const { return this->m_aT; }
    const T* end() const { return this->m_aT + m_nElementCount; }

    /// Outside the array: a trace and a default value.
    const T& operator[](int iIndex) const
    {
        if (!KVA_CHECK(this->m_aT != NULL && iIndex >= 0 && iIndex < m_nElementCount))
            return KVA_AllocHelper::SpareElement<T>();
        return this->m_aT[iIndex];
    }

    void Add(T value)
    {
        if (m_nElementCount == this->m_nAllocCount)
            Grow();
        new (this->m_aT + m_nElementCount++) T(std::move(value));
    }

    void RemoveAll()
    {
        if (bDestruct && m_nElementCount > 0)
            KVA_AllocHelper::DestructObjects(this->m_aT, m_nElementCount);
        m_nElementCount = 0;
        this->Free();
    }

private:
    void Grow()
    {
        const int nCount = m_nElementCount;
        T* aGrown = static_cast<T*>(::operator new(sizeof(T) * static_cast<size_t>(nCount + nGrowBy)));
        for (int i = 0; i < nCount; ++i)
            new (aGrown + i) T(std::move(this->m_aT[i]));
        RemoveAll();
        this->m_aT = aGrown;
        this->m_nAllocCount = nCount + nGrowBy;
        m_nElementCount = nCount;
    }

    int m_nElementCount = 0;
};

template <class T, bool bDestruct = true, int nGrowBy = 4>
using chObjArray = chMeth_ObjArray<T, bDestruct, nGrowBy>;

} // namespace KVA_ArrayHelper
