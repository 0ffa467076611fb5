// The library hands its XML parser an allocator only in the context that made the process's first parser, compared by
// address, and plain malloc() in any other; and a parser keeps every name and prefix that it has seen for as long as it
// lives, which is the whole session. So this library puts its own function in the place of the parser's constructor:
// the loader binds the library's call to the first definition in the process's order, and this library comes before
// the parser's own, which the library loads. The parser then takes its blocks from an allocator that counts them into
// the session that runs on the calling thread.
#include "ParserMemory.h"

#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

thread_local size_t* t_pParserHeld = nullptr;
thread_local bool t_bLastParserCounted = false;

/// Each block behind a head that holds its size and the count that it is in, so that a block given back counts out of
/// the count that it came into.
struct BlockHead
{
    size_t uSize;
    size_t* pHeld;
};
constexpr size_t kBlockHeadBytes = alignof(std::max_align_t);
static_assert(kBlockHeadBytes >= sizeof(BlockHead));

BlockHead* HeadOfBlock(void* pBlock)
{
    return reinterpret_cast<BlockHead*>(static_cast<unsigned char*>(pBlock) - kBlockHeadBytes);
}

void* BlockAfter(BlockHead* pHead)
{
    return reinterpret_cast<unsigned char*>(pHead) + kBlockHeadBytes;
}

void* TakeParserBlock(size_t uSize)
{
    auto* pHead = static_cast<BlockHead*>(std::malloc(kBlockHeadBytes + uSize));
    if (pHead == nullptr)
        return nullptr;
    *pHead = {uSize, t_pParserHeld};
    if (pHead->pHeld != nullptr)
        *pHead->pHeld += uSize;
    return BlockAfter(pHead);
}

void GiveBackParserBlock(void* pBlock)
{
    if (pBlock == nullptr)
        return;
    BlockHead* pHead = HeadOfBlock(pBlock);
    if (pHead->pHeld != nullptr)
        *pHead->pHeld -= pHead->uSize;
    std::free(pHead);
}

void* ResizeParserBlock(void* pBlock, size_t uSize)
{
    if (pBlock == nullptr)
        return TakeParserBlock(uSize);
    const BlockHead head = *HeadOfBlock(pBlock);
    auto* pHead = static_cast<BlockHead*>(std::realloc(HeadOfBlock(pBlock), kBlockHeadBytes + uSize));
    if (pHead == nullptr)
        return nullptr;
    pHead->uSize = uSize;
    if (head.pHeld != nullptr)
        *head.pHeld += uSize - head.uSize;
    return BlockAfter(pHead);
}

constexpr XML_Memory_Handling_Suite kCountingSuite{TakeParserBlock, ResizeParserBlock, GiveBackParserBlock};

using ParserConstructor = XML_Parser (*)(const XML_Char*, const XML_Memory_Handling_Suite*, const XML_Char*);

ParserConstructor ParsersOwnConstructor()
{
    static const auto s_pfnOwn = reinterpret_cast<ParserConstructor>(dlsym(RTLD_NEXT, "XML_ParserCreate_MM"));
    return s_pfnOwn;
}

} // namespace

void CountParsersInto(size_t* pHeld)
{
    t_pParserHeld = pHeld;
    t_bLastParserCounted = false;
}

bool LastParserCounted()
{
    return t_bLastParserCounted;
}

} // namespace NS_XMPP

/// Only a session's thread gets the counting allocator; any other caller gets the parser that it asked for.
extern "C" XML_Parser XML_ParserCreate_MM(const XML_Char* pszEncoding, const XML_Memory_Handling_Suite* pMemory,
                                          const XML_Char* pszNamespaceSeparator)
{
    using namespace NS_XMPP;
    const ParserConstructor pfnOwn = ParsersOwnConstructor();
    if (pfnOwn == nullptr)
        return nullptr;
    const bool bCounted = t_pParserHeld != nullptr;
    const XML_Parser parser = pfnOwn(pszEncoding, bCounted ? &kCountingSuite : pMemory, pszNamespaceSeparator);
    t_bLastParserCounted = bCounted && parser != nullptr;
    return parser;
}
