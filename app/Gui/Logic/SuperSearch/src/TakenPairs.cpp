#include "TakenPairs.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace NS_SS
{
namespace
{

constexpr size_t kFewestSlots = 64;
constexpr uint64_t kHashMultiplier = 0x9e3779b97f4a7c15U;
constexpr int kHashShift = 29;

template <class Word>
uint64_t Load(const char* pBytes)
{
    Word word = 0;
    std::memcpy(&word, pBytes, sizeof(word));
    return word;
}

/// Word by word, for the short texts of names and numbers; the table compares the texts anyway. A tail after whole
/// words is taken as the last word of the text, which overlaps the word before, and a short text as its first and
/// last four bytes.
uint64_t Mix(std::string_view text, uint64_t uHash)
{
    const auto add = [&uHash](uint64_t uWord) {
        uHash = (uHash ^ uWord) * kHashMultiplier;
        uHash ^= uHash >> kHashShift;
    };
    add(text.size());
    size_t uAt = 0;
    for (; uAt + sizeof(uint64_t) <= text.size(); uAt += sizeof(uint64_t))
        add(Load<uint64_t>(text.data() + uAt));
    if (uAt == text.size())
        return uHash;
    if (text.size() >= sizeof(uint64_t))
    {
        add(Load<uint64_t>(text.data() + text.size() - sizeof(uint64_t)));
        return uHash;
    }
    if (text.size() >= sizeof(uint32_t))
    {
        add(Load<uint32_t>(text.data()) << (CHAR_BIT * sizeof(uint32_t)) |
            Load<uint32_t>(text.data() + text.size() - sizeof(uint32_t)));
        return uHash;
    }
    uint64_t uWord = 0;
    for (size_t i = 0; i < text.size(); ++i)
        uWord |= uint64_t{static_cast<uint8_t>(text[i])} << (CHAR_BIT * i);
    add(uWord);
    return uHash;
}

} // namespace

bool CTakenPairs::Take(const ItemData& hit)
{
    // At most half full, so that a search meets a free slot soon.
    if (2 * (m_uCount + 1) > m_vecSlot.size())
        MyGrow(std::max(kFewestSlots, 2 * m_vecSlot.size()));

    const uint32_t uHash = HashOf(hit);
    Slot& slot = MyFind(hit, uHash);
    if (slot.pEntry != nullptr)
        return false;
    slot = {hit.pEntry, static_cast<uint32_t>(hit.uNumber), uHash};
    ++m_uCount;
    return true;
}

void CTakenPairs::Clear()
{
    if (m_uCount != 0)
        std::fill(m_vecSlot.begin(), m_vecSlot.end(), Slot{});
    m_uCount = 0;
}

void CTakenPairs::Reserve(size_t uPairs)
{
    if (2 * uPairs > m_vecSlot.size())
        MyGrow(std::bit_ceil(std::max(kFewestSlots, 2 * uPairs)));
}

uint32_t CTakenPairs::HashOf(const ItemData& hit)
{
    const uint64_t uHash = Mix(hit.Number(), Mix(hit.Name(), 0));
    return static_cast<uint32_t>(uHash ^ (uHash >> 32));
}

bool CTakenPairs::IsPairOf(const Slot& slot, const ItemData& hit)
{
    const EntryData& entry = *slot.pEntry;
    return entry.name == hit.Name() && entry.numbers[slot.uNumber] == hit.Number();
}

CTakenPairs::Slot& CTakenPairs::MyFind(const ItemData& hit, uint32_t uHash)
{
    const size_t uMask = m_vecSlot.size() - 1;
    for (size_t i = uHash & uMask;; i = (i + 1) & uMask)
    {
        Slot& slot = m_vecSlot[i];
        if (slot.pEntry == nullptr || (slot.uHash == uHash && IsPairOf(slot, hit)))
            return slot;
    }
}

void CTakenPairs::MyGrow(size_t uSlots)
{
    std::vector<Slot> vecOld(uSlots);
    vecOld.swap(m_vecSlot);
    const size_t uMask = uSlots - 1;
    for (const Slot& old : vecOld)
    {
        if (old.pEntry == nullptr)
            continue;
        size_t i = old.uHash & uMask;
        while (m_vecSlot[i].pEntry != nullptr)
            i = (i + 1) & uMask;
        m_vecSlot[i] = old;
    }
}

} // namespace NS_SS
