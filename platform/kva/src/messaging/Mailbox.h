#pragma once

#include "TimerTable.h"

#include <kva/Descriptor.h>

#include <deque>
#include <mutex>

namespace KVA_MsgQueueHelper
{

/// The waiting messages and the timers of one queue. Any thread may call it. It outlives its thread object for as
/// long as a poster or a timer still holds it, and refuses them while closed.
class Mailbox : public std::enable_shared_from_this<Mailbox>
{
public:
    Mailbox();

    void Open();
    /// Drops the messages and the timers.
    void Close();
    bool IsOpen() const;

    /// Readable while messages wait.
    int GetSignalDescriptor() const { return m_signal.Get(); }
    /// Readable when `QueueDueTimers` should be called.
    int GetAlarmDescriptor() const { return m_alarm.Get(); }

    bool Put(Envelope envelope);
    /// For the queue's own thread, which calls `Take` or `Signal` next: saves two system calls for each message.
    void PutQuietly(Envelope envelope);
    void Signal();

    size_t GetCount() const;
    /// The caller reports the end of an expiry's dispatch with `ExpiryHandled`.
    std::optional<Envelope> Take();
    void ExpiryHandled();
    /// Up to `uLimit` of the messages that are meant for the thread's own handlers.
    std::vector<msgObject> TakeMessages(const std::function<bool(const msgObject&)>& matches, size_t uLimit);

    bool SetTimer(TimerKey key, int nPeriodMs, msgObject msg, MessageHandler handler);
    bool KillTimer(TimerKey key);
    bool HasTimer(TimerKey key) const;
    size_t CountTimers() const;
    void QueueDueTimers();
    std::optional<uint64_t> GetNextTimerDue() const;

private:
    void UpdateSignal();
    void UpdateAlarm();

    const chDescriptor m_signal;
    const chDescriptor m_alarm;

    mutable std::mutex m_mutex;
    bool m_bOpen = false;
    bool m_bSignalled = false;
    std::deque<Envelope> m_envelopes;
    TimerTable m_timers;
    std::vector<uint64_t> m_expiriesInHand; ///< Their due times, the innermost dispatch last.
};

} // namespace KVA_MsgQueueHelper
