#pragma once

#include "SearchSources.h"

#include <cstdint>
#include <vector>

namespace NS_SS
{

/// The names and numbers that stand in the results, each seen in the entry of the hit that took it. An open table
/// that only grows: whoever takes hits away builds it again from those that stay. For one thread.
class CTakenPairs
{
public:
    /// False, leaving the table as it is, when that name and number are taken already.
    bool Take(const ItemData& hit);
    /// Before the entries that it points into go. The room stays, since the next search tends to need as much.
    void Clear();
    void Reserve(size_t uPairs);

private:
    struct Slot
    {
        const EntryData* pEntry = nullptr; ///< null in a free slot
        uint32_t uNumber = 0;
        uint32_t uHash = 0;
    };

    static uint32_t HashOf(const ItemData& hit);
    static bool IsPairOf(const Slot& slot, const ItemData& hit);
    /// The slot that holds the pair, or else the free one where it belongs.
    Slot& MyFind(const ItemData& hit, uint32_t uHash);
    void MyGrow(size_t uSlots);

    std::vector<Slot> m_vecSlot;
    size_t m_uCount = 0;
};

} // namespace NS_SS
