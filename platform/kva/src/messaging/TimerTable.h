#pragma once

#include "Envelope.h"

#include <map>
#include <vector>

namespace KVA_MsgQueueHelper
{

/// The timers of one queue, guarded by its mailbox. A due timer yields one ticket and no other until that ticket is
/// redeemed, so a busy thread never finds a pile of expiries. Killing or setting a timer voids its ticket.
class TimerTable
{
public:
    void Set(TimerKey key, int nPeriodMs, uint64_t uNow, msgObject msg, MessageHandler handler);
    bool Kill(TimerKey key) { return m_timers.erase(key) > 0; }
    bool Has(TimerKey key) const { return m_timers.contains(key); }
    size_t Size() const { return m_timers.size(); }
    bool IsEmpty() const { return m_timers.empty(); }

    /// In the order in which they fell due, and among equals in which they were set.
    std::vector<TimerTicket> IssueTickets(uint64_t uNow);
    /// The expiry to deliver, with the next period begun; nothing for a void ticket.
    std::optional<Envelope> Redeem(const TimerTicket& ticket, uint64_t uNow);

    enum class Count
    {
        All,
        WithoutTicket
    };
    std::optional<uint64_t> NextDue(Count count) const;

private:
    struct Timer
    {
        uint64_t uPeriod;
        uint64_t uDue;
        uint64_t uSetting;
        bool bTicketOut;
        msgObject msg;
        MessageHandler handler;
    };

    std::map<TimerKey, Timer> m_timers;
    uint64_t m_uLastSetting = 0;
};

} // namespace KVA_MsgQueueHelper
