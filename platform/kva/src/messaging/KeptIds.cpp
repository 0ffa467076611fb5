#include "KeptIds.h"

#include <kva/Messaging.h>

#include <algorithm>

namespace KVA_MsgQueueHelper
{

KeptIds& KeptIds::Get()
{
    // Never destroyed: threads may still deliver while the process ends.
    static auto* const s_pIds = new KeptIds;
    return *s_pIds;
}

void KeptIds::Add(unsigned uFirst, unsigned uLast)
{
    const std::pair range(uFirst, uLast);
    const std::lock_guard lock(m_mutex);
    if (std::ranges::find(m_ranges, range) == m_ranges.end())
        m_ranges.push_back(range);
}

bool KeptIds::Contains(unsigned uMessage) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_ranges, [uMessage](const std::pair<unsigned, unsigned>& range) {
        return uMessage >= range.first && uMessage <= range.second;
    });
}

void msgKeepInProcess(unsigned uFirst, unsigned uLast)
{
    KeptIds::Get().Add(uFirst, uLast);
}

} // namespace KVA_MsgQueueHelper
