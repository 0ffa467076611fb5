#include <KVALib/_chString.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace KVA_StringHelper
{

const unsigned short szNULL[2] = {};

void* dynamicAlloc::realloc(void* pBlock, int nBytes)
{
    const auto uBytes = static_cast<size_t>(nBytes);
    if (pBlock != nullptr && malloc_usable_size(pBlock) >= uBytes)
        return pBlock;

    // Strings grow in small steps, and one that has grown once is likely to go on: leave it room.
    const size_t uRoom = pBlock != nullptr ? uBytes + uBytes / 2 : uBytes;
    void* pNewStringData = nBytes > 0 ? std::realloc(pBlock, uRoom) : nullptr;
    if (!KVA_CHECK(pNewStringData != NULL))
        std::abort();
    return pNewStringData;
}

void dynamicAlloc::free(void* pBlock)
{
    std::free(pBlock);
}

int wcslen(const unsigned short* lpszText)
{
    return chStrnlen(lpszText, INT32_MAX);
}

unsigned short* wcsncpy(unsigned short* lpszDes, const unsigned short* lpszSrc, int nCount)
{
    const int nLength = chStrnlen(lpszSrc, nCount);
    for (int i = 0; i < nCount; ++i)
        lpszDes[i] = i < nLength ? lpszSrc[i] : 0;
    return lpszDes;
}

int chVsprintf(char* lpszBuffer, int nSize, const char* lpszFormat, va_list args)
{
    if (lpszFormat == nullptr)
        return -1;

    const int nLength = std::vsnprintf(lpszBuffer, static_cast<size_t>(nSize), lpszFormat, args);
    // A zero printed by "%c" ends the text. What follows it must go: a string appends without writing a terminator.
    if (nLength > 0 && nLength < nSize)
        std::fill(lpszBuffer + std::strlen(lpszBuffer), lpszBuffer + nLength, '\0');
    return nLength;
}

chReferenceStringT<char> fmtString(const char* lpszFormat, ...)
{
    chReferenceStringT<char> result;
    va_list args;
    va_start(args, lpszFormat);
    result.FormatV(lpszFormat, args);
    va_end(args);
    return result;
}

} // namespace KVA_StringHelper
