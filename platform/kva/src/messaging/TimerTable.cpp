/*
 * Keeps timers by key and delivers an expiry in two steps: IssueTickets marks the due timers and
 * hands out tickets, and Redeem later exchanges a ticket for the envelope and starts the next
 * period. The setting number, stored in both ticket and timer, tells whether they still belong
 * together. The current time comes from the caller.
 */
#include "TimerTable.h"

#include <algorithm>

namespace KVA_MsgQueueHelper
{

void TimerTable::Set(TimerKey key, int nPeriodMs, uint64_t uNow, msgObject msg, MessageHandler handler)
{
    const auto uPeriod = static_cast<uint64_t>(std::max(nPeriodMs, 1));
    // The new setting number makes Redeem refuse a ticket issued for the timer that stood under
    // this key before.
    m_timers[key] = {uPeriod, uNow + uPeriod, ++m_uLastSetting, false, std::move(msg), std::move(handler)};
}

std::vector<TimerTicket> TimerTable::IssueTickets(uint64_t uNow)
{
    std::vector<TimerTicket> tickets;
    for (auto& [key, timer] : m_timers)
    {
        if (timer.uDue <= uNow && !std::exchange(timer.bTicketOut, true))
            tickets.push_back({key, timer.uSetting, timer.uDue});
    }
    std::sort(tickets.begin(), tickets.end(), [](const TimerTicket& a, const TimerTicket& b) {
        return std::pair(a.uDue, a.uSetting) < std::pair(b.uDue, b.uSetting);
    });
    return tickets;
}

std::optional<Envelope> TimerTable::Redeem(const TimerTicket& ticket, uint64_t uNow)
{
    const auto it = m_timers.find(ticket.key);
    if (it == m_timers.end() || it->second.uSetting != ticket.uSetting)
        return std::nullopt;

    // Keep the beat when only a little late; periods that were missed altogether are not made up for.
    Timer& timer = it->second;
    // With period 100 and due time 1000, redeeming at 1030 gives 1100. At 1250 the sum 1100 has
    // passed, so the timer is next due at 1350.
    timer.uDue += timer.uPeriod;
    if (timer.uDue <= uNow)
        timer.uDue = uNow + timer.uPeriod;
    timer.bTicketOut = false;
    return Envelope{timer.msg, timer.handler, ticket};
}

std::optional<uint64_t> TimerTable::NextDue(Count count) const
{
    std::optional<uint64_t> next;
    for (const auto& [key, timer] : m_timers)
    {
        if (count == Count::All || !timer.bTicketOut)
            next = std::min(next.value_or(timer.uDue), timer.uDue);
    }
    return next;
}

} // namespace KVA_MsgQueueHelper
