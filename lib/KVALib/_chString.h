#pragma once

#include <KVALib/_chAlloc.h>
#include <KVALib/_chText.h>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace KVA_StringHelper
{

/// The empty text that every string without a buffer points at, in either width. One per process.
extern const unsigned short szNULL[2];

/// The one allocator of string buffers, so that any library may free a string that another made.
struct dynamicAlloc
{
    /// Never returns null: running out of memory ends the process.
    static void* realloc(void* pBlock, int nBytes);
    static void free(void* pBlock);
};

/// The header in front of a string's characters.
template <class T>
struct chStringDataT
{
    static constexpr int32_t kNotCounted = -1;

    int32_t m_nCapacity; ///< without the terminator
    int32_t m_nReferenceCount;
    int32_t m_nTextLength; ///< or kNotCounted

    T* text() { return reinterpret_cast<T*>(this + 1); }
};

/// A one-pointer string whose copies share a buffer until one of them is written.
///
/// The count is a plain integer: a buffer and all strings that share it belong to one thread. Hand text to
/// another thread as a std::string. Indexes are in bytes; counts are in bytes too, except for the `...Letters`
/// functions. The 16-bit flavour only holds, copies and appends text.
///
/// Converts implicitly from `const char*`, std::string and std::string_view, and to `const char*` and
/// std::string_view; `str()` gives a std::string.
template <class T>
class chReferenceStringT
{
    static constexpr bool kNarrow = sizeof(T) == 1;
    static constexpr int kCapacityStep = 16;
    static constexpr int kBlockOverhead = 16;
    /// The most characters whose block size an int still holds.
    static constexpr int kLargestCapacity =
        (INT32_MAX - kBlockOverhead) / int{sizeof(T)} / kCapacityStep * kCapacityStep;

public:
    using StringData = chStringDataT<T>;
    static constexpr int kWholeText = -1;

    chReferenceStringT() = default;
    chReferenceStringT(const T* lpszText, int nCount = kWholeText) { CopyTextFrom(lpszText, nCount); }
    chReferenceStringT(std::string_view text) { CopyTextFrom(text.data(), static_cast<int>(text.size())); }
    chReferenceStringT(const std::string& text) : chReferenceStringT(std::string_view(text)) {}
    chReferenceStringT(const chReferenceStringT& other) : m_lpszStringData(other.m_lpszStringData)
    {
        if (StringData* pData = getStringData())
            ++pData->m_nReferenceCount;
    }
    ~chReferenceStringT() { ReleaseStringData(getStringData()); }

    chReferenceStringT& operator=(const chReferenceStringT& other) { return CopyFromObject(other); }
    chReferenceStringT& operator=(const T* lpszText) { return CopyTextFrom(lpszText, kWholeText); }

    /// Never null.
    operator const T*() const { return m_lpszStringData; }
    operator std::string_view() const requires kNarrow { return view(); }
    const T* c_str() const { return m_lpszStringData; }
    std::string_view view() const { return {m_lpszStringData, static_cast<size_t>(GetLength())}; }
    std::string str() const { return std::string(view()); }

    bool IsEmpty() const { return *m_lpszStringData == 0; }
    int GetLength() const;
    /// An index outside the text is traced and reads as 0.
    const T& operator[](int iIndex) const;
    int Compare(const T* lpszText) const;

    chReferenceStringT& CopyFromObject(const chReferenceStringT& other);
    /// Takes at most `nCount` characters, and leaves room for `nCount` even when the text is shorter. A null text
    /// counts as empty, here and when appending.
    chReferenceStringT& CopyTextFrom(const T* lpszText, int nCount);
    /// A private buffer is kept for reuse.
    void Clear();

    /// Makes room for `nCount` more characters, as CopyTextFrom does.
    chReferenceStringT& AppendTextFrom(const T* lpszText, int nCount);
    /// Appending a string to itself does nothing.
    chReferenceStringT& AppendFromObject(const chReferenceStringT& other);
    chReferenceStringT& operator+=(const T* lpszText) { return AppendTextFrom(lpszText, kWholeText); }
    chReferenceStringT& operator<<(const T* lpszText) { return AppendTextFrom(lpszText, kWholeText); }
    chReferenceStringT& operator+=(const chReferenceStringT& other) { return AppendFromObject(other); }
    chReferenceStringT& operator+=(const T& ch);

    /// Replaces every occurrence, left to right and case-sensitively. A null new text deletes them.
    void Replace(const T* lpszOldText, const T* lpszNewText);
    chReferenceStringT MidLetters(int iFirst, int nCount) const;
    chReferenceStringT& RemoveAt(int iIndex, int nCount);
    /// A count of 0 or less deletes to the end.
    chReferenceStringT& DeleteLetters(int iIndex, int nCount);

    /// The format and its arguments may point into this very string.
    chReferenceStringT& Format(const char* lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    int FormatV(const char* lpszFormat, va_list args);

    /// Makes the buffer private, with room for `nCount` characters, and cuts a longer text there; a negative
    /// count keeps the whole text. Whoever then writes into the buffer sets `m_nTextLength`.
    StringData* PrepareTextBuffer(int nCount);
    /// Null without a buffer.
    StringData* getStringData() const { return HasBuffer() ? Header() : nullptr; }
    void setStringData(StringData* pData) { m_lpszStringData = pData != nullptr ? pData->text() : EmptyText(); }
    static void ReleaseStringData(StringData* pStringData);
    static void StringRepeatFill(T* pDest, T ch, int nCount);

    friend chReferenceStringT operator+(chReferenceStringT a, const chReferenceStringT& b) { return a += b; }
    friend chReferenceStringT operator+(chReferenceStringT a, const T* b) { return a += b; }
    friend chReferenceStringT operator+(const T* a, const chReferenceStringT& b) { return chReferenceStringT(a) += b; }

    friend bool operator==(const chReferenceStringT& a, const T* b) { return a.Compare(b) == 0; }
    friend bool operator==(const chReferenceStringT& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const chReferenceStringT& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const chReferenceStringT& a, const chReferenceStringT& b) { return a.view() == b.view(); }
    friend std::strong_ordering operator<=>(const chReferenceStringT& a, const chReferenceStringT& b)
    {
        return a.Compare(b) <=> 0;
    }

private:
    static T* EmptyText() { return reinterpret_cast<T*>(const_cast<unsigned short*>(szNULL)); }
    bool HasBuffer() const { return m_lpszStringData != EmptyText(); }
    /// Only for a string with a buffer. By way of an integer: the compiler cannot always see that the empty text
    /// was ruled out.
    StringData* Header() const
    {
        return reinterpret_cast<StringData*>(reinterpret_cast<uintptr_t>(m_lpszStringData) - sizeof(StringData));
    }
    static int RoundCapacity(int nCount) { return (nCount + kCapacityStep - 1) / kCapacityStep * kCapacityStep; }
    static int CapacityFor(int nCount) { return nCount > 0 ? RoundCapacity(nCount) : kCapacityStep; }
    static int CountCharacters(const T* lpszText, int nLimit);
    static int BytesOfLetters(const T* lpszFrom, int nLetters);
    static StringData* AllocateBuffer(int nCapacity);
    static StringData* GrowBuffer(StringData* pData, int nCapacity);
    static StringData* UnshareBuffer(StringData* pShared, int nCount);
    static void CutText(StringData* pData, int nCount);

    [[gnu::cold, gnu::noinline]] const T& CheckedAt(int iIndex) const;
    bool OwnsAddress(const T* p) const;
    /// Room for `nLimit` characters behind the first `iAt`, unless no buffer could be that large.
    [[gnu::cold, gnu::noinline]] void MakeRoom(int iAt, int nLimit);
    /// Keeps the first `iAt` characters and puts `nCount` behind them, in a buffer with room for at least `nLimit`.
    void WriteAt(int iAt, const T* pText, int nCount, int nLimit);

    T* m_lpszStringData = EmptyText();
};

chReferenceStringT<char> fmtString(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));

} // namespace KVA_StringHelper

using chString = KVA_StringHelper::chReferenceStringT<char>;
using chWString = KVA_StringHelper::chReferenceStringT<unsigned short>;
using KVA_StringHelper::fmtString;

#include <KVALib/_chStringImpl.h>
