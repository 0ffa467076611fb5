// Thread timers. A timer belongs to the thread that sets it and repeats until it is killed. Setting it again starts
// its period afresh, and a killed timer delivers nothing, even when it was already due. Periods under 1 ms count as 1.
#pragma once

#include <kva/Message.h>

#include <functional>

namespace KVA_MsgQueueHelper
{

class Mailbox;

/// Delivers `TM_TIMER` with the id in `wParam`. False on a thread that is not the runtime's.
bool timerSetThreadTimer(uintptr_t uTimerId, int nMilliseconds);
/// False when the calling thread has no such timer.
bool timerKillThreadTimer(uintptr_t uTimerId);
bool timerIsThreadTimerRunning(uintptr_t uTimerId);

/// A timer id that no other object has: the address of one of its members.
template <class Member>
uintptr_t timerIdOf(const Member& member)
{
    return reinterpret_cast<uintptr_t>(&member);
}

/// A `TM_TIMER` timer whose id is its own address, and which stops when it is destroyed. For use on one thread.
class chScopedTimer
{
public:
    chScopedTimer() = default;
    chScopedTimer(const chScopedTimer&) = delete;
    chScopedTimer& operator=(const chScopedTimer&) = delete;
    ~chScopedTimer() { Stop(); }

    uintptr_t Id() const { return timerIdOf(*this); }
    bool Start(int nMilliseconds) { return timerSetThreadTimer(Id(), nMilliseconds); }
    bool Stop() { return timerKillThreadTimer(Id()); }
    bool IsRunning() const { return timerIsThreadTimerRunning(Id()); }
    /// True when the message is this timer's expiry.
    bool Matches(const msgObject& msg) const { return msg.IsTimer(Id()); }
};

/// A timer that calls its owner back directly; the thread's ordinary handlers never see it. It stops when it is
/// destroyed, and its callback may kill, set or destroy it.
class chThreadTimer
{
public:
    explicit chThreadTimer(unsigned uId = 0) : m_uId(uId) {}
    chThreadTimer(const chThreadTimer&) = delete;
    chThreadTimer& operator=(const chThreadTimer&) = delete;
    ~chThreadTimer() { KillTimer(); }

    /// The member takes nothing, or a `TM_TIMER` message with the id in `wParam` and the parameter in `lParam`.
    template <class Object, class Member>
    bool SetTimer(int nMilliseconds, intptr_t nParameter, Object* pObject, Member pMember)
    {
        return Arm(nMilliseconds, nParameter,
                   [pObject, pMember](msgObject& msg) { msgInvokeMember(pObject, pMember, msg); });
    }
    bool SetTimer(int nMilliseconds, std::function<void()> onExpiry);
    /// Stops by itself just before the call.
    bool SetSingleShot(int nMilliseconds, std::function<void()> onExpiry);

    void KillTimer();
    bool IsTimerRuning() const;

private:
    bool Arm(int nMilliseconds, intptr_t nParameter, std::function<void(msgObject&)> handler);

    const unsigned m_uId;
    std::weak_ptr<Mailbox> m_pMailbox;
};

} // namespace KVA_MsgQueueHelper

using KVA_MsgQueueHelper::chScopedTimer;
using KVA_MsgQueueHelper::chThreadTimer;
using KVA_MsgQueueHelper::timerIdOf;
using KVA_MsgQueueHelper::timerIsThreadTimerRunning;
using KVA_MsgQueueHelper::timerKillThreadTimer;
using KVA_MsgQueueHelper::timerSetThreadTimer;
