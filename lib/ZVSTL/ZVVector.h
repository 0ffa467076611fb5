#pragma once

#include <KVALib/_chAlloc.h>

#include <cstring>

/// An array of separately allocated elements: growing it never moves one. Copies are deep. Not thread-safe.
template <class T>
class ZVVector
{
    struct CVectorAssoc
    {
        T m_item;
    };

public:
    template <class TValue>
    struct position
    {
        TValue& operator*() const { return (*m_ppSlot)->m_item; }
        TValue* operator->() const { return &**this; }
        position& operator++() { return *this = {m_ppSlot + 1}; }
        bool operator==(const position&) const = default;

        CVectorAssoc** m_ppSlot;
    };

    using value_type = T;
    using iterator = position<T>;
    using const_iterator = position<const T>;

    ZVVector() { Allocate(0); }
    ZVVector(const ZVVector& other) { *this = other; }
    ~ZVVector() { clear(); }

    ZVVector& operator=(const ZVVector& other)
    {
        if (this == &other)
            return *this;
        clear();
        Allocate(other.m_nItemCapacity);
        m_nItemCount = other.m_nItemCount;
        Assign(other.m_ppItems, m_nItemCount, true);
        return *this;
    }

    int size() const { return m_nItemCount; }
    bool empty() const { return m_nItemCount == 0; }
    int capacity() const { return m_nItemCapacity; }
    iterator begin() { return {m_ppItems}; }
    iterator end() { return {m_ppItems + m_nItemCount}; }
    const_iterator begin() const { return {m_ppItems}; }
    const_iterator end() const { return {m_ppItems + m_nItemCount}; }

    /// Outside the array: a default value.
    T& operator[](int iIndex)
    {
        return iIndex >= 0 && iIndex < m_nItemCount ? m_ppItems[iIndex]->m_item : KVA_AllocHelper::SpareElement<T>();
    }
    const T& operator[](int iIndex) const { return (*const_cast<ZVVector*>(this))[iIndex]; }

    void push_back(const T& value)
    {
        ReAllocate();
        m_ppItems[m_nItemCount++] = new CVectorAssoc{value};
    }

    /// Gives all memory back.
    void clear()
    {
        for (int i = 0; i < m_nItemCount; ++i)
            delete m_ppItems[i];
        delete[] m_ppItems;
        m_ppItems = nullptr;
        m_nItemCount = 0;
        m_nItemCapacity = 0;
    }

private:
    /// The caller disposes of the previous slots.
    void Allocate(int nSlots)
    {
        m_ppItems = new CVectorAssoc*[static_cast<unsigned>(nSlots)]();
        m_nItemCapacity = nSlots;
    }

    /// Grows by half once only one slot is free.
    void ReAllocate()
    {
        if (m_ppItems == nullptr)
        {
            Allocate(1);
        }
        else if (m_nItemCount >= m_nItemCapacity - 1)
        {
            CVectorAssoc** ppOld = m_ppItems;
            Allocate(m_nItemCapacity < 2 ? 2 : m_nItemCapacity + m_nItemCapacity / 2);
            Assign(ppOld, m_nItemCount, false);
            delete[] ppOld;
        }
    }

    void Assign(CVectorAssoc* const* ppSource, int nCount, bool bDeep)
    {
        if (!bDeep)
            std::memcpy(m_ppItems, ppSource, sizeof(*ppSource) * static_cast<size_t>(nCount));
        for (int i = 0; bDeep && i < nCount; ++i)
            m_ppItems[i] = new CVectorAssoc{ppSource[i]->m_item};
    }

    CVectorAssoc** m_ppItems = nullptr;
    int m_nItemCount = 0;
    int m_nItemCapacity = 0;
};
