#pragma once

namespace KVA_FileHelper
{

/// The sibling link of a tree's nodes. `TNode` derives from it; the link owns nothing.
template <class TNode>
class simpTreeNode
{
public:
    /// Null for the last sibling.
    TNode* get_pNext() const { return static_cast<TNode*>(m_pNext); }
    void set_pNext(TNode* pNext) { m_pNext = pNext; }

private:
    simpTreeNode* m_pNext = nullptr;
};

/// What a walk over the siblings of an XML tree needs of a node.
struct xmlBaseNode : simpTreeNode<xmlBaseNode>
{
    static constexpr int kElementKind = 4;

    int m_nNodeKind = 0;
};

} // namespace KVA_FileHelper
