#pragma once

#include <KVALib/_chTrace.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <strings.h>

/// Functions on zero-terminated texts of `char` (UTF-8) or `unsigned short` (UTF-16). They keep no state.
/// A null text is traced and then treated as empty.
namespace KVA_StringHelper
{

int wcslen(const unsigned short* lpszText);
unsigned short* wcsncpy(unsigned short* lpszDes, const unsigned short* lpszSrc, int nCount);

/// Formats into at most `nSize` bytes, terminator included. Returns the length of the whole result, which is
/// `nSize` or more when it was cut, or -1 on failure.
int chVsprintf(char* lpszBuffer, int nSize, const char* lpszFormat, va_list args);

/// Upper estimate of a printf result. Widths and precisions given as `*` are not counted, so it can fall short.
/// `args` is left unread.
int chGetFormattedLength(const char* lpszFormat, va_list args);

/// Whether a two-byte UTF-8 character starts here. Longer characters are stepped over byte by byte.
inline int chIsLeadbyte(const char* lpszAt)
{
    constexpr unsigned char kFirstLead = 0xC2;
    constexpr unsigned char kLastLead = 0xDF;
    const auto byte = static_cast<unsigned char>(*lpszAt);
    return byte >= kFirstLead && byte <= kLastLead;
}

inline int chIsTrailbyte(const char* lpszStart, const char* lpszAt)
{
    return lpszAt > lpszStart && *lpszAt != 0 && chIsLeadbyte(lpszAt - 1);
}

template <class T>
bool textEMPTY(const T* lpszText)
{
    return lpszText == nullptr || *lpszText == 0;
}

template <class T>
int chStrlen(const T* lpszText)
{
    if (!KVA_CHECK(lpszText != NULL))
        return 0;
    if constexpr (sizeof(T) == 1)
        return static_cast<int>(std::strlen(lpszText));
    else
        return wcslen(lpszText);
}

/// The length, reading no more than `nLimit` characters.
template <class T>
int chStrnlen(const T* lpszText, int nLimit)
{
    if constexpr (sizeof(T) == 1)
        return static_cast<int>(::strnlen(lpszText, static_cast<size_t>(nLimit)));
    int nLength = 0;
    while (nLength < nLimit && lpszText[nLength] != 0)
        ++nLength;
    return nLength;
}

/// Copies up to `nCount` characters, pads with zeros and terminates at position `nCount`: the destination needs
/// `nCount` + 1 characters. A count of 0 writes nothing at all.
template <class T>
T* chStrncpy(T* lpszDes, const T* lpszSrc, int nCount)
{
    if (!KVA_CHECK(lpszSrc != NULL && lpszDes != NULL && nCount >= 0) || lpszDes == lpszSrc || nCount == 0)
        return lpszDes;
    if constexpr (sizeof(T) == 1)
        std::strncpy(lpszDes, lpszSrc, static_cast<size_t>(nCount));
    else
        wcsncpy(lpszDes, lpszSrc, nCount);
    lpszDes[nCount] = 0;
    return lpszDes;
}

/// The next character. Never steps past the terminator.
template <class T>
T* chStrinc(T* szThis)
{
    if (!KVA_CHECK(szThis != NULL) || *szThis == 0)
        return szThis;
    return szThis + (chIsLeadbyte(szThis) && szThis[1] != 0 ? 2 : 1);
}

/// Stores the number through `pValue` (which may be null) and returns where it ends.
template <class T>
const T* chStrtol(const T* lpszText, int* pValue, int ibase)
{
    char* pEnd = const_cast<T*>(lpszText);
    long nValue = 0;
    if (KVA_CHECK(lpszText != NULL && ibase >= 2 && ibase < 36))
        nValue = std::strtol(lpszText, &pEnd, ibase);
    if (pValue != nullptr)
        *pValue = static_cast<int>(nValue);
    return pEnd;
}

/// Comparison and search, with or without regard to ASCII case.
template <class T, bool bCaseSensitive>
struct uCTextHelper
{
    static int chStrcmp(const T* s1, const T* s2)
    {
        if (!KVA_CHECK(s1 != NULL && s2 != NULL))
            return CompareWithNull(s1, s2);
        if (s1 == s2)
            return 0;
        return bCaseSensitive ? std::strcmp(s1, s2) : ::strcasecmp(s1, s2);
    }

    static int chStrncmp(const T* s1, const T* s2, int nCount)
    {
        if (!KVA_CHECK(s1 != NULL && s2 != NULL && nCount >= 0))
            return nCount > 0 ? CompareWithNull(s1, s2) : 0;
        if (s1 == s2 || nCount == 0)
            return 0;
        const auto nBytes = static_cast<size_t>(nCount);
        return bCaseSensitive ? std::strncmp(s1, s2, nBytes) : ::strncasecmp(s1, s2, nBytes);
    }

    /// The first occurrence that starts on a character boundary, or null.
    static const T* chFind(const T* lpszText, const T* lpszSubText)
    {
        if (!KVA_CHECK(lpszText != NULL && !textEMPTY(lpszSubText)))
            return nullptr;
        const int nLength = chStrlen(lpszSubText);
        for (const T* p = lpszText; *p != 0; p = chStrinc(p))
        {
            if (chStrncmp(p, lpszSubText, nLength) == 0)
                return p;
        }
        return nullptr;
    }

private:
    static int CompareWithNull(const T* s1, const T* s2) { return int{!textEMPTY(s1)} - int{!textEMPTY(s2)}; }
};

} // namespace KVA_StringHelper
