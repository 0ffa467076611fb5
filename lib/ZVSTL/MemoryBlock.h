#pragma once

#include <cassert>
#include <cstddef>
#include <new>

/// The header of one block in a chain of raw element storage.
struct alignas(std::max_align_t) TMemPlex
{
    /// Puts a block for `nMax` elements in front of `pHead`.
    static TMemPlex* create(TMemPlex*& pHead, unsigned nMax, unsigned cbElement)
    {
        assert(nMax > 0 && cbElement > 0);
        pHead = new (::operator new[](sizeof(TMemPlex) + size_t{nMax} * cbElement)) TMemPlex{pHead};
        return pHead;
    }

    void* data() { return this + 1; }

    /// Frees this block and all behind it.
    void freeDataChain()
    {
        for (TMemPlex* pBlock = this; pBlock != nullptr;)
        {
            TMemPlex* pNext = pBlock->m_pNextBlock;
            ::operator delete[](pBlock);
            pBlock = pNext;
        }
    }

    TMemPlex* m_pNextBlock;
};
