#include "Mailbox.h"

#include <kva/Clock.h>

#include <sys/eventfd.h>
#include <sys/timerfd.h>

#include <algorithm>

namespace KVA_MsgQueueHelper
{

Mailbox::Mailbox()
    : m_signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_alarm(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
}

void Mailbox::Open()
{
    const std::lock_guard lock(m_mutex);
    m_bOpen = true;
}

void Mailbox::Close()
{
    // Payloads are destroyed outside the lock, since their destructors may post.
    std::deque<Envelope> envelopes;
    TimerTable timers;

    const std::lock_guard lock(m_mutex);
    m_bOpen = false;
    std::swap(envelopes, m_envelopes);
    std::swap(timers, m_timers);
    UpdateSignal();
    UpdateAlarm();
}

bool Mailbox::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_bOpen;
}

bool Mailbox::Put(Envelope envelope)
{
    const std::lock_guard lock(m_mutex);
    if (!m_bOpen)
        return false;

    m_envelopes.push_back(std::move(envelope));
    UpdateSignal();
    return true;
}

void Mailbox::PutQuietly(Envelope envelope)
{
    const std::lock_guard lock(m_mutex);
    m_envelopes.push_back(std::move(envelope));
}

void Mailbox::Signal()
{
    const std::lock_guard lock(m_mutex);
    UpdateSignal();
}

size_t Mailbox::GetCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_envelopes.size();
}

std::optional<Envelope> Mailbox::Take()
{
    const std::lock_guard lock(m_mutex);
    std::optional<Envelope> next;
    while (!next && !m_envelopes.empty())
    {
        Envelope& first = m_envelopes.front();
        next = first.ticket ? m_timers.Redeem(*first.ticket, kvaGetTickCount()) : std::move(first);
        m_envelopes.pop_front();
    }

    if (next && next->ticket)
    {
        m_expiriesInHand.push_back(next->ticket->uDue);
        UpdateAlarm();
    }
    UpdateSignal();
    return next;
}

void Mailbox::ExpiryHandled()
{
    const std::lock_guard lock(m_mutex);
    m_expiriesInHand.pop_back();
}

std::vector<msgObject> Mailbox::TakeMessages(const std::function<bool(const msgObject&)>& matches, size_t uLimit)
{
    std::vector<msgObject> taken;
    const std::lock_guard lock(m_mutex);
    for (auto it = m_envelopes.begin(); it != m_envelopes.end() && taken.size() < uLimit;)
    {
        if (it->handler || it->ticket || !matches(it->msg))
        {
            ++it;
            continue;
        }
        taken.push_back(std::move(it->msg));
        it = m_envelopes.erase(it);
    }
    UpdateSignal();
    return taken;
}

bool Mailbox::SetTimer(TimerKey key, int nPeriodMs, msgObject msg, MessageHandler handler)
{
    const std::lock_guard lock(m_mutex);
    if (!m_bOpen)
        return false;

    m_timers.Set(key, nPeriodMs, kvaGetTickCount(), std::move(msg), std::move(handler));
    UpdateAlarm();
    return true;
}

bool Mailbox::KillTimer(TimerKey key)
{
    const std::lock_guard lock(m_mutex);
    if (!m_timers.Kill(key))
        return false;

    UpdateAlarm();
    return true;
}

size_t Mailbox::CountTimers() const
{
    const std::lock_guard lock(m_mutex);
    return m_timers.Size();
}

bool Mailbox::HasTimer(TimerKey key) const
{
    const std::lock_guard lock(m_mutex);
    return m_timers.Has(key);
}

void Mailbox::QueueDueTimers()
{
    const std::lock_guard lock(m_mutex);
    if (m_timers.IsEmpty())
        return;

    for (const TimerTicket& ticket : m_timers.IssueTickets(kvaGetTickCount()))
        m_envelopes.push_back({{}, {}, ticket});
    UpdateSignal();
    UpdateAlarm();
}

std::optional<uint64_t> Mailbox::GetNextTimerDue() const
{
    const std::lock_guard lock(m_mutex);
    std::optional<uint64_t> next = m_timers.NextDue(TimerTable::Count::All);
    for (const uint64_t uDue : m_expiriesInHand)
        next = std::min(next.value_or(uDue), uDue);
    return next;
}

void Mailbox::UpdateSignal()
{
    if (m_bSignalled != m_envelopes.empty())
        return;

    m_bSignalled = !m_bSignalled;
    eventfd_t uCount = 1;
    if (m_bSignalled)
        eventfd_write(m_signal.Get(), uCount);
    else
        eventfd_read(m_signal.Get(), &uCount);
}

/// Setting the alarm also clears an earlier ring.
void Mailbox::UpdateAlarm()
{
    constexpr long NS_PER_MS = 1'000'000;

    itimerspec alarm{};
    if (const std::optional<uint64_t> uDue = m_timers.NextDue(TimerTable::Count::WithoutTicket))
    {
        const uint64_t uWait = *uDue - std::min(*uDue, kvaGetTickCount());
        alarm.it_value.tv_sec = static_cast<time_t>(uWait / MS_PER_SECOND);
        // All zeros would switch it off.
        alarm.it_value.tv_nsec = static_cast<long>(uWait % MS_PER_SECOND) * NS_PER_MS + 1;
    }
    timerfd_settime(m_alarm.Get(), 0, &alarm, nullptr);
}

} // namespace KVA_MsgQueueHelper
