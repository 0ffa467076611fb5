#include <KVALib/_chAlloc.h>

#include <cstdlib>

namespace KVA_AllocHelper
{
namespace
{

/// Room for a block's link, padded so that the nodes behind it are aligned for any type.
constexpr size_t kBlockHeaderSize = alignof(std::max_align_t);

} // namespace

baseDynamicNodeAlloc::~baseDynamicNodeAlloc()
{
    while (Link* pBlock = m_pBlocks)
    {
        m_pBlocks = pBlock->pNext;
        std::free(pBlock);
    }
}

int baseDynamicNodeAlloc::block_count() const
{
    int nBlocks = 0;
    for (const Link* pBlock = m_pBlocks; pBlock != nullptr; pBlock = pBlock->pNext)
        ++nBlocks;
    return nBlocks;
}

bool baseDynamicNodeAlloc::add_block(int nNodeSize, int nNodesPerBlock)
{
    auto* pBlock = static_cast<char*>(std::malloc(kBlockHeaderSize + static_cast<size_t>(nNodeSize * nNodesPerBlock)));
    if (pBlock == nullptr)
        return false;

    m_pBlocks = new (pBlock) Link{m_pBlocks};
    for (int i = nNodesPerBlock - 1; i >= 0; --i)
        return_node(pBlock + kBlockHeaderSize + i * nNodeSize);
    return true;
}

} // namespace KVA_AllocHelper
