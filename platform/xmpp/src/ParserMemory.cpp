// The library hands its XML parser an allocator only in the context that made the process's first parser, compared by
// address, and plain malloc() in any other; a parser keeps every name and prefix that it has seen for as long as it
// lives, which is the whole session; and it reads a DOCTYPE and expands its entities, which an XMPP stream may not
// carry, within one read and without a bound. The library gives no way to its parser, so this library puts its own
// functions in the place of those of the parser's that the library calls: the loader binds the library's calls to the
// first definition in the process's order, and this library comes before the parser's own, which the library loads.
// The parser then takes its blocks from an allocator that counts them into the session that runs on the calling
// thread, stops at a DOCTYPE and at a start tag of too many attributes, reads an unfinished token again at every read,
// asks the session's bounds before it hands on what it has read, and tells them when it fails on what it read.
#include "ParserMemory.h"

#include "ReadingBounds.h"

#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <utility>

namespace NS_XMPP
{
namespace
{

thread_local CReadingBounds* t_pBounds = nullptr;
thread_local bool t_bLastParserWatched = false;
/// Made on this thread while it was watched; the only one that the handlers below are set on.
thread_local XML_Parser t_pWatchedParser = nullptr;
// The library's own handlers of the watched parser.
thread_local XML_StartElementHandler t_pfnLibraryStart = nullptr;
thread_local XML_EndElementHandler t_pfnLibraryEnd = nullptr;
thread_local XML_CharacterDataHandler t_pfnLibraryText = nullptr;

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
    *pHead = {uSize, t_pBounds != nullptr ? t_pBounds->HeldBytes() : nullptr};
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

/// The parser's own definition of one of the functions below.
template <typename Function>
Function ParsersOwn(const char* pszName)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, pszName));
}

/// Later builds of the parser put off reading an unfinished token again, such as a long start tag, until what they
/// hold of it has about doubled: a stanza whose start tag spans two of the library's reads would then wait for more
/// than the server has sent, while the server waits for the session's answer. The parser reads the token again at
/// every read instead, as older builds, which lack the switch, always do; the bounds of processor time keep that
/// affordable. A reset turns the putting off back on.
void ReadUnfinishedTokensAtEveryRead(XML_Parser parser)
{
    using SetReparseDeferral = XML_Bool(XMLCALL*)(XML_Parser, XML_Bool);
    static const auto s_pfnSet = ParsersOwn<SetReparseDeferral>("XML_SetReparseDeferralEnabled");
    if (s_pfnSet != nullptr)
        s_pfnSet(parser, XML_FALSE);
}

bool IsWatched(XML_Parser parser)
{
    return parser != nullptr && parser == t_pWatchedParser;
}

/// Paused, so that the library takes the read as done and sends nothing of its own; the session then hangs up.
void StopWatchedParser()
{
    if (t_pWatchedParser != nullptr)
        XML_StopParser(t_pWatchedParser, XML_TRUE);
}

/// Before the parser has read anything that the DOCTYPE declares.
void XMLCALL RefuseDoctype(void*, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    if (t_pBounds != nullptr)
        t_pBounds->RefuseDoctype();
    StopWatchedParser();
}

/// For a watched parser that is new or has just been reset.
void SetUpWatchedParser(XML_Parser parser)
{
    XML_SetStartDoctypeDeclHandler(parser, RefuseDoctype);
    ReadUnfinishedTokensAtEveryRead(parser);
}

bool MayHandOn()
{
    if (t_pBounds == nullptr || t_pBounds->MayHandOn())
        return true;
    StopWatchedParser();
    return false;
}

/// The attributes come as pairs of name and value, up to a null.
bool HasTooManyAttributes(const XML_Char** ppAttributes)
{
    size_t uCount = 0;
    for (; ppAttributes[2 * uCount] != nullptr; ++uCount)
        if (uCount == XMPP_MOST_ATTRIBUTES)
            return true;
    return false;
}

void XMLCALL HandOnStart(void* pUser, const XML_Char* pszName, const XML_Char** ppAttributes)
{
    if (t_pBounds != nullptr && HasTooManyAttributes(ppAttributes))
    {
        t_pBounds->RefuseAttributes();
        StopWatchedParser();
        return;
    }
    if (MayHandOn())
        t_pfnLibraryStart(pUser, pszName, ppAttributes);
}

void XMLCALL HandOnEnd(void* pUser, const XML_Char* pszName)
{
    if (MayHandOn())
        t_pfnLibraryEnd(pUser, pszName);
}

void XMLCALL HandOnText(void* pUser, const XML_Char* pText, int nLength)
{
    if (MayHandOn())
        t_pfnLibraryText(pUser, pText, nLength);
}

} // namespace

void WatchParsersWith(CReadingBounds* pBounds)
{
    t_pBounds = pBounds;
    t_bLastParserWatched = false;
    t_pWatchedParser = nullptr;
}

bool LastParserWatched()
{
    return t_bLastParserWatched;
}

} // namespace NS_XMPP

/// Only a session's thread gets the counting allocator and the watch; any other caller gets the parser that it asked
/// for.
extern "C" XML_Parser XML_ParserCreate_MM(const XML_Char* pszEncoding, const XML_Memory_Handling_Suite* pMemory,
                                          const XML_Char* pszNamespaceSeparator)
{
    using namespace NS_XMPP;
    static const auto s_pfnOwn = ParsersOwn<decltype(&XML_ParserCreate_MM)>("XML_ParserCreate_MM");
    if (s_pfnOwn == nullptr)
        return nullptr;
    const bool bWatched = t_pBounds != nullptr;
    const XML_Parser parser = s_pfnOwn(pszEncoding, bWatched ? &kCountingSuite : pMemory, pszNamespaceSeparator);
    t_bLastParserWatched = bWatched && parser != nullptr;
    if (t_bLastParserWatched)
    {
        t_pWatchedParser = parser;
        SetUpWatchedParser(parser);
    }
    return parser;
}

/// A reset drops every handler and setting, and the library resets its parser before the first stream and at each new
/// stream of the login: every stream's header is watched.
extern "C" XML_Bool XML_ParserReset(XML_Parser parser, const XML_Char* pszEncoding)
{
    using namespace NS_XMPP;
    static const auto s_pfnOwn = ParsersOwn<decltype(&XML_ParserReset)>("XML_ParserReset");
    if (s_pfnOwn == nullptr || s_pfnOwn(parser, pszEncoding) != XML_TRUE)
        return XML_FALSE;
    if (IsWatched(parser))
        SetUpWatchedParser(parser);
    return XML_TRUE;
}

extern "C" void XML_SetElementHandler(XML_Parser parser, XML_StartElementHandler pfnStart, XML_EndElementHandler pfnEnd)
{
    using namespace NS_XMPP;
    static const auto s_pfnOwn = ParsersOwn<decltype(&XML_SetElementHandler)>("XML_SetElementHandler");
    if (s_pfnOwn == nullptr)
        return;
    if (!IsWatched(parser))
        return s_pfnOwn(parser, pfnStart, pfnEnd);
    t_pfnLibraryStart = pfnStart;
    t_pfnLibraryEnd = pfnEnd;
    s_pfnOwn(parser, pfnStart != nullptr ? HandOnStart : nullptr, pfnEnd != nullptr ? HandOnEnd : nullptr);
}

extern "C" void XML_SetCharacterDataHandler(XML_Parser parser, XML_CharacterDataHandler pfnText)
{
    using namespace NS_XMPP;
    static const auto s_pfnOwn = ParsersOwn<decltype(&XML_SetCharacterDataHandler)>("XML_SetCharacterDataHandler");
    if (s_pfnOwn == nullptr)
        return;
    if (!IsWatched(parser))
        return s_pfnOwn(parser, pfnText);
    t_pfnLibraryText = pfnText;
    s_pfnOwn(parser, pfnText != nullptr ? HandOnText : nullptr);
}

/// A parser that has failed reads nothing more, so a session whose parser fails has no way on, whatever the library
/// says to its server.
extern "C" enum XML_Status XML_Parse(XML_Parser parser, const char* pText, int nLength, int bFinal)
{
    using namespace NS_XMPP;
    static const auto s_pfnOwn = ParsersOwn<decltype(&XML_Parse)>("XML_Parse");
    if (s_pfnOwn == nullptr)
        return XML_STATUS_ERROR;
    const XML_Status eStatus = s_pfnOwn(parser, pText, nLength, bFinal);
    // A read after the parser was stopped here fails as well, for the reason that stopped it.
    const XML_Error eError = XML_GetErrorCode(parser);
    if (eStatus == XML_STATUS_ERROR && eError != XML_ERROR_SUSPENDED && IsWatched(parser) && t_pBounds != nullptr)
        t_pBounds->RefuseMalformed(XML_ErrorString(eError));
    return eStatus;
}
