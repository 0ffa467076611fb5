#include "TakenPairs.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace NS_SS
{
namespace
{

constexpr size_t kFewestSlots = 64;
constexpr size_t kHashMix = 0x9e3779b97f4a7c15U;

} // namespace

bool CTakenPairs::Take(const ItemData& hit)
{
    // At most half full, so that a search meets a free slot soon.
    if (2 * (m_uCount + 1) > m_vecSlot.size())
        MyGrow(std::max(kFewestSlots, 2 * m_vecSlot.size()));

    const size_t uHash = HashOf(hit);
    Slot& slot = MyFind(hit, uHash);
    if (slot.pEntry != nullptr)
        return false;
    slot = {hit.pEntry, hit.uNumber, uHash};
    ++m_uCount;
    return true;
}

void CTakenPairs::Clear()
{
    m_vecSlot.clear();
    m_uCount = 0;
}

void CTakenPairs::Reserve(size_t uPairs)
{
    if (2 * uPairs > m_vecSlot.size())
        MyGrow(std::bit_ceil(std::max(kFewestSlots, 2 * uPairs)));
}

size_t CTakenPairs::HashOf(const ItemData& hit)
{
    const std::hash<std::string_view> hash;
    const size_t uName = hash(hit.Name());
    return uName ^ (hash(hit.Number()) + kHashMix + (uName << 6) + (uName >> 2));
}

bool CTakenPairs::IsPairOf(const Slot& slot, const ItemData& hit)
{
    const EntryData& entry = *slot.pEntry;
    return entry.strName == hit.Name() && entry.numbers[slot.uNumber] == hit.Number();
}

CTakenPairs::Slot& CTakenPairs::MyFind(const ItemData& hit, size_t uHash)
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
