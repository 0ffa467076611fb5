#pragma once

#include <KVALib/_chTrace.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace NS_DIRECTORY
{

struct str_hash
{
    size_t operator()(const std::string& strKey) const
    {
        constexpr uint32_t kFactor = 5;
        uint32_t uHash = 0;
        for (const char c : strKey)
            uHash = uHash * kFactor + static_cast<uint8_t>(c);
        return uHash;
    }
};

/// A tree whose nodes can also be found by key. The owner keeps the keys unique, and does any locking.
template <class T, class K>
class TinyTree
{
public:
    class TinyNode
    {
    public:
        using Children = std::vector<std::unique_ptr<TinyNode>>;

        TinyNode(T data, K key, TinyTree* pTree) : m_pTree(pTree), m_data(std::move(data)), m_key(std::move(key))
        {
            if (m_pTree != nullptr)
                m_pTree->m_mapIndex.emplace(m_key, this);
        }
        TinyNode(const TinyNode&) = delete;
        TinyNode& operator=(const TinyNode&) = delete;
        ~TinyNode()
        {
            RemoveChildren();
            if (m_pTree != nullptr && m_pTree->Find(m_key) == this)
                m_pTree->m_mapIndex.erase(m_key);
        }

        /// Under a key that is taken, Find() keeps giving the earlier node.
        void AddChild(T data, K key)
        {
            m_vecChildren.push_back(std::make_unique<TinyNode>(std::move(data), std::move(key), m_pTree));
            m_vecChildren.back()->SetParent(this);
        }
        void RemoveChildren() { m_vecChildren.clear(); }

        int GetChildCount() const { return static_cast<int>(m_vecChildren.size()); }
        TinyNode* GetChild(int nIndex) const
        {
            return nIndex >= 0 && nIndex < GetChildCount() ? m_vecChildren[nIndex].get() : nullptr;
        }
        /// May be reordered in place.
        Children& GetChildren() { return m_vecChildren; }
        const Children& GetChildren() const { return m_vecChildren; }

        TinyNode* GetParent() const { return m_pParent; }
        void SetParent(TinyNode* pParent) { m_pParent = pParent; }
        T& GetData() { return m_data; }
        const T& GetData() const { return m_data; }
        TinyNode* GetSelf() { return this; }

        /// True for a descendant at any depth.
        bool IsChild(const TinyNode* pNode) const
        {
            while (pNode != nullptr && pNode->m_pParent != this)
                pNode = pNode->m_pParent;
            return pNode != nullptr;
        }

    private:
        Children m_vecChildren;
        TinyNode* m_pParent = nullptr;
        TinyTree* m_pTree;
        T m_data;
        K m_key;
    };

    using Index = std::unordered_map<K, TinyNode*, str_hash>;

    /// Visits every node once, in no particular order. `*` gives the data and `->` the node.
    class iterator
    {
    public:
        iterator() = default;
        iterator(typename Index::const_iterator position, const TinyTree* pTree) : m_position(position), m_pTree(pTree)
        {
        }

        iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_position != other.m_position; }
        TinyNode* operator->() const
        {
            return KVA_CHECK(m_pTree != nullptr) && m_position != m_pTree->m_mapIndex.end() ? m_position->second
                                                                                            : nullptr;
        }
        T& operator*() const
        {
            TinyNode* pNode = operator->();
            KVA_CHECK(pNode != nullptr);
            return pNode->GetData();
        }

    private:
        typename Index::const_iterator m_position{};
        const TinyTree* m_pTree = nullptr;
    };

    TinyTree() = default;
    TinyTree(const TinyTree&) = delete;
    TinyTree& operator=(const TinyTree&) = delete;

    /// Replaces the whole tree.
    void SetRoot(T data, K key)
    {
        m_pRoot.reset();
        m_pRoot = std::make_unique<TinyNode>(std::move(data), std::move(key), this);
    }
    TinyNode* GetRoot() const { return m_pRoot.get(); }

    TinyNode* Find(const K& key) const
    {
        const auto it = m_mapIndex.find(key);
        return it != m_mapIndex.end() ? it->second : nullptr;
    }

    iterator begin() const { return {m_mapIndex.begin(), this}; }
    iterator end() const { return {m_mapIndex.end(), this}; }

private:
    // The index comes first because it must outlive the nodes, which take themselves out of it.
    Index m_mapIndex;
    std::unique_ptr<TinyNode> m_pRoot;
};

} // namespace NS_DIRECTORY
