#pragma once

// The members of chReferenceStringT; include <KVALib/_chString.h> instead.
// A private buffer is zero from the end of its text up to and including position m_nCapacity, so no writer
// has to add a terminator.
namespace KVA_StringHelper
{

template <class T>
inline int chReferenceStringT<T>::GetLength() const
{
    if (!HasBuffer())
        return 0;
    StringData* pData = Header();
    if (pData->m_nTextLength == StringData::kNotCounted) [[unlikely]]
        pData->m_nTextLength = chStrlen(m_lpszStringData);
    return pData->m_nTextLength;
}

template <class T>
inline const T& chReferenceStringT<T>::operator[](int iIndex) const
{
    // A length that is not counted yet is -1, and takes the slow way.
    if (HasBuffer() && iIndex >= 0 && iIndex < Header()->m_nTextLength) [[likely]]
        return m_lpszStringData[iIndex];
    return CheckedAt(iIndex);
}

template <class T>
const T& chReferenceStringT<T>::CheckedAt(int iIndex) const
{
    return KVA_CHECK(iIndex < GetLength()) && iIndex >= 0 ? m_lpszStringData[iIndex] : *EmptyText();
}

template <class T>
int chReferenceStringT<T>::Compare(const T* lpszText) const
{
    return uCTextHelper<T, true>::chStrcmp(m_lpszStringData, KVA_CHECK(lpszText != NULL) ? lpszText : EmptyText());
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::CopyFromObject(const chReferenceStringT& other)
{
    StringData* pData = other.getStringData();
    if (pData != nullptr)
        ++pData->m_nReferenceCount;
    ReleaseStringData(getStringData());
    setStringData(pData);
    return *this;
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::CopyTextFrom(const T* lpszText, int nCount)
{
    const int nLength = CountCharacters(lpszText, nCount);
    if (nLength == 0)
        Clear();
    else if (lpszText != m_lpszStringData)
        WriteAt(0, lpszText, nLength, nCount);
    return *this;
}

template <class T>
void chReferenceStringT<T>::Clear()
{
    StringData* pData = getStringData();
    if (pData == nullptr)
        return;
    if (pData->m_nReferenceCount == 1)
    {
        CutText(pData, 0);
        pData->m_nTextLength = 0;
        return;
    }
    ReleaseStringData(pData);
    setStringData(nullptr);
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::AppendTextFrom(const T* lpszText, int nCount)
{
    if (const int nLength = CountCharacters(lpszText, nCount); nLength > 0)
        WriteAt(GetLength(), lpszText, nLength, nCount);
    return *this;
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::AppendFromObject(const chReferenceStringT& other)
{
    if (&other != this && !other.IsEmpty())
        WriteAt(GetLength(), other.m_lpszStringData, other.GetLength(), kWholeText);
    return *this;
}

template <class T>
inline chReferenceStringT<T>& chReferenceStringT<T>::operator+=(const T& ch)
{
    const T value = ch; // ch may live in the buffer that is about to move
    if (value == 0)
        return *this;

    // As unsigned, a length that is not counted exceeds every capacity.
    if (!HasBuffer() || Header()->m_nReferenceCount != 1 ||
        static_cast<uint32_t>(Header()->m_nTextLength) >= static_cast<uint32_t>(Header()->m_nCapacity)) [[unlikely]]
        PrepareTextBuffer(GetLength() + 1);
    StringData* pData = Header();
    pData->text()[pData->m_nTextLength++] = value;
    return *this;
}

template <class T>
void chReferenceStringT<T>::Replace(const T* lpszOldText, const T* lpszNewText)
{
    KVA_CHECK(lpszOldText != NULL && lpszNewText != NULL);
    const int nOldTextLen = CountCharacters(lpszOldText, kWholeText);
    if (!KVA_CHECK(nOldTextLen > 0))
        return;

    chReferenceStringT result;
    const T* pRest = m_lpszStringData;
    while (const T* pFound = uCTextHelper<T, true>::chFind(pRest, lpszOldText))
    {
        result.AppendTextFrom(pRest, static_cast<int>(pFound - pRest)) += lpszNewText;
        pRest = pFound + nOldTextLen;
    }
    *this = result += pRest;
}

template <class T>
chReferenceStringT<T> chReferenceStringT<T>::MidLetters(int iFirst, int nCount) const
{
    if (!KVA_CHECK(iFirst >= 0 && nCount >= 0 && iFirst <= GetLength()) || IsEmpty() || nCount == 0)
        return {};

    const T* lpszCopyFrom = m_lpszStringData + iFirst;
    KVA_CHECK(!chIsTrailbyte(m_lpszStringData, lpszCopyFrom));
    return chReferenceStringT(lpszCopyFrom, BytesOfLetters(lpszCopyFrom, nCount));
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::RemoveAt(int iIndex, int nCount)
{
    if (!KVA_CHECK(iIndex >= 0 && iIndex <= GetLength()) || IsEmpty() || nCount <= 0)
        return *this;

    const int nLength = GetLength();
    PrepareTextBuffer(kWholeText);
    T* lpszRemoveFrom = m_lpszStringData + iIndex;
    KVA_CHECK(!chIsTrailbyte(m_lpszStringData, lpszRemoveFrom));

    const int nRest = nLength - iIndex;
    const int nRemoved = nCount < nRest ? nCount : nRest;
    KVA_AllocHelper::CopyObjects(lpszRemoveFrom, lpszRemoveFrom + nRemoved, nRest - nRemoved);
    PrepareTextBuffer(nLength - nRemoved);
    return *this;
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::DeleteLetters(int iIndex, int nCount)
{
    if (!KVA_CHECK(iIndex >= 0 && iIndex <= GetLength()))
        return *this;
    return RemoveAt(iIndex, nCount > 0 ? BytesOfLetters(m_lpszStringData + iIndex, nCount) : GetLength() - iIndex);
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::Format(const char* lpszFormat, ...)
{
    if (!KVA_CHECK(lpszFormat != NULL))
        return *this;
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
    return *this;
}

template <class T>
int chReferenceStringT<T>::FormatV(const char* lpszFormat, va_list args)
{
    // Built aside, because the arguments may point into our own buffer.
    chReferenceStringT result;
    const auto formatWithin = [&](int nRoom) {
        va_list argsCopy;
        va_copy(argsCopy, args);
        const int nNeeded = chVsprintf(result.PrepareTextBuffer(nRoom)->text(), nRoom + 1, lpszFormat, argsCopy);
        va_end(argsCopy);
        return nNeeded;
    };

    int nMaxLen = chGetFormattedLength(lpszFormat, args);
    int nActualSize = formatWithin(nMaxLen);
    if (nActualSize > nMaxLen)
    {
        nMaxLen = nActualSize;
        nActualSize = formatWithin(nMaxLen);
    }
    KVA_CHECK(nActualSize <= nMaxLen && nActualSize >= 0);
    result.getStringData()->m_nTextLength = StringData::kNotCounted;

    if (getStringData() == nullptr)
        CopyFromObject(result);
    else
        CopyTextFrom(result, kWholeText);
    return 1;
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::PrepareTextBuffer(int nCount)
{
    StringData* pData = getStringData();
    if (pData == nullptr)
        pData = AllocateBuffer(CapacityFor(nCount));
    else if (pData->m_nReferenceCount != 1)
        pData = UnshareBuffer(pData, nCount);
    else if (nCount > pData->m_nCapacity)
        pData = GrowBuffer(pData, RoundCapacity(nCount));
    else if (nCount >= 0)
        CutText(pData, nCount);
    setStringData(pData);
    return pData;
}

template <class T>
inline void chReferenceStringT<T>::ReleaseStringData(StringData* pStringData)
{
    if (pStringData != nullptr && KVA_CHECK(pStringData->m_nReferenceCount >= 1) &&
        --pStringData->m_nReferenceCount == 0)
        dynamicAlloc::free(pStringData);
}

template <class T>
void chReferenceStringT<T>::StringRepeatFill(T* pDest, T ch, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        pDest[i] = ch;
}

template <class T>
int chReferenceStringT<T>::CountCharacters(const T* lpszText, int nLimit)
{
    if (lpszText == nullptr)
        return 0;
    if (nLimit == kWholeText)
        return chStrlen(lpszText);
    return nLimit > 0 ? chStrnlen(lpszText, nLimit) : 0;
}

template <class T>
int chReferenceStringT<T>::BytesOfLetters(const T* lpszFrom, int nLetters)
{
    const T* pEnd = lpszFrom;
    for (; nLetters > 0 && *pEnd != 0; --nLetters)
        pEnd = chStrinc(pEnd);
    return static_cast<int>(pEnd - lpszFrom);
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::AllocateBuffer(int nCapacity)
{
    void* pBlock = dynamicAlloc::realloc(nullptr, nCapacity * int{sizeof(T)} + kBlockOverhead);
    auto* pData = new (pBlock) StringData{nCapacity, 1, 0};
    StringRepeatFill(pData->text(), 0, nCapacity + 1);
    return pData;
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::GrowBuffer(StringData* pData, int nCapacity)
{
    pData = static_cast<StringData*>(dynamicAlloc::realloc(pData, nCapacity * int{sizeof(T)} + kBlockOverhead));
    StringRepeatFill(pData->text() + pData->m_nCapacity + 1, 0, nCapacity - pData->m_nCapacity);
    pData->m_nCapacity = nCapacity;
    return pData;
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::UnshareBuffer(StringData* pShared, int nCount)
{
    const bool bCounted = pShared->m_nTextLength != StringData::kNotCounted;
    const int nHeld = bCounted ? pShared->m_nTextLength : pShared->m_nCapacity;
    const int nKept = nCount >= 0 && nCount < nHeld ? nCount : nHeld;

    StringData* pData = AllocateBuffer(nCount >= 0 ? CapacityFor(nCount) : RoundCapacity(nHeld));
    std::memcpy(pData->text(), pShared->text(), static_cast<size_t>(nKept) * sizeof(T));
    pData->m_nTextLength = bCounted ? nKept : StringData::kNotCounted;
    --pShared->m_nReferenceCount;
    return pData;
}

template <class T>
void chReferenceStringT<T>::CutText(StringData* pData, int nCount)
{
    if (pData->m_nTextLength == StringData::kNotCounted)
    {
        StringRepeatFill(pData->text() + nCount, 0, pData->m_nCapacity - nCount);
    }
    else if (pData->m_nTextLength > nCount)
    {
        StringRepeatFill(pData->text() + nCount, 0, pData->m_nTextLength - nCount);
        pData->m_nTextLength = nCount;
    }
}

template <class T>
bool chReferenceStringT<T>::OwnsAddress(const T* p) const
{
    const StringData* pData = getStringData();
    const uintptr_t nOffset = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(m_lpszStringData);
    return pData != nullptr && nOffset <= static_cast<uintptr_t>(pData->m_nCapacity) * sizeof(T);
}

template <class T>
void chReferenceStringT<T>::MakeRoom(int iAt, int nLimit)
{
    if (nLimit <= kLargestCapacity - iAt)
        PrepareTextBuffer(iAt + nLimit);
}

template <class T>
void chReferenceStringT<T>::WriteAt(int iAt, const T* pText, int nCount, int nLimit)
{
    // A second holder makes the write go to a new buffer, and keeps a source inside the old one intact.
    const chReferenceStringT source = OwnsAddress(pText) ? *this : chReferenceStringT();
    if (nLimit > nCount) [[unlikely]]
        MakeRoom(iAt, nLimit);
    // A buffer never shrinks, so this keeps the room and only cuts away what followed.
    StringData* pData = PrepareTextBuffer(iAt + nCount);
    std::memcpy(pData->text() + iAt, pText, static_cast<size_t>(nCount) * sizeof(T));
    pData->m_nTextLength = iAt + nCount;
}

} // namespace KVA_StringHelper
