#pragma once

#include <KVALib/_chAlloc.h>

#include <initializer_list>

/// A doubly linked list of heap nodes between a head and a tail sentinel. Elements never move. Not thread-safe.
/// A position is a node; begin() and end() wrap it so that `++` and range-for follow the links.
template <class T>
class ZVList
{
public:
    struct _inner_node
    {
        void insertNext(_inner_node* pNode)
        {
            if (pNode == nullptr)
                return;
            pNode->m_pPrev = this;
            pNode->m_pNext = m_pNext;
            if (m_pNext != nullptr)
                m_pNext->m_pPrev = pNode;
            m_pNext = pNode;
        }

        /// Unlinks the next node without deleting it.
        void removeNext()
        {
            if (m_pNext == nullptr)
                return;
            m_pNext = m_pNext->m_pNext;
            if (m_pNext != nullptr)
                m_pNext->m_pPrev = this;
        }

        /// Links a copy of the value before this node; 0 when nothing precedes this node.
        int insertValue(const T& value)
        {
            if (m_pPrev == nullptr)
                return 0;
            m_pPrev->insertNext(new _inner_node{nullptr, nullptr, value});
            return 1;
        }

        _inner_node* m_pNext = nullptr;
        _inner_node* m_pPrev = nullptr;
        T m_value{};
    };

    template <class TValue>
    class position
    {
    public:
        position(_inner_node* pNode = nullptr) : m_pNode(pNode) {}
        operator _inner_node*() const { return m_pNode; }
        TValue& operator*() const { return m_pNode->m_value; }
        TValue* operator->() const { return &m_pNode->m_value; }
        position& operator++() { return *this = m_pNode->m_pNext; }
        position& operator--() { return *this = m_pNode->m_pPrev; }

    private:
        _inner_node* m_pNode;
    };

    using value_type = T;
    using iterator = position<T>;
    using const_iterator = position<const T>;

    ZVList() { init(); }
    ZVList(const ZVList& other) : ZVList() { append(other); }
    ZVList(std::initializer_list<T> values) : ZVList() { append(values); }
    ~ZVList()
    {
        clear();
        delete m_pHead;
        delete m_pTail;
    }

    ZVList& operator=(const ZVList& other)
    {
        if (this != &other)
        {
            clear();
            append(other);
        }
        return *this;
    }

    iterator begin() { return m_pHead->m_pNext; }
    iterator end() { return m_pTail; }
    const_iterator begin() const { return m_pHead->m_pNext; }
    const_iterator end() const { return m_pTail; }
    int size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }

    /// On an empty list both give a default value.
    T& front() { return empty() ? KVA_AllocHelper::SpareElement<T>() : m_pHead->m_pNext->m_value; }
    T& back() { return empty() ? KVA_AllocHelper::SpareElement<T>() : m_pTail->m_pPrev->m_value; }
    const T& front() const { return const_cast<ZVList*>(this)->front(); }
    const T& back() const { return const_cast<ZVList*>(this)->back(); }

    int push_back(const T& value)
    {
        const int nAdded = m_pTail->insertValue(value);
        m_nSize += nAdded;
        return nAdded;
    }

    void pop_back() { erase(m_pTail->m_pPrev); }

    /// Returns the position behind the erased one. Erasing end() does nothing.
    iterator erase(_inner_node* pNode)
    {
        if (pNode == m_pTail || empty())
            return end();
        _inner_node* pNext = pNode->m_pNext;
        pNode->m_pPrev->removeNext();
        --m_nSize;
        delete pNode;
        return pNext;
    }

    void clear()
    {
        while (!empty())
            pop_back();
    }

private:
    void init()
    {
        m_pHead = new _inner_node;
        m_pTail = new _inner_node;
        m_pHead->insertNext(m_pTail);
    }

    template <class TRange>
    void append(const TRange& values)
    {
        for (const T& value : values)
            push_back(value);
    }

    _inner_node* m_pHead = nullptr;
    _inner_node* m_pTail = nullptr;
    int m_nSize = 0;
};
