#pragma once

#include <KVALib/_chTree.h>

namespace NS_MENU
{

/// The next sibling that is an element; null when there is none, or no node.
inline KVA_FileHelper::xmlBaseNode* xmlGetNextElement(KVA_FileHelper::xmlBaseNode* pNode)
{
    while (pNode != nullptr)
    {
        pNode = pNode->get_pNext();
        if (pNode != nullptr && pNode->m_nNodeKind == KVA_FileHelper::xmlBaseNode::kElementKind)
            break;
    }
    return pNode;
}

} // namespace NS_MENU
