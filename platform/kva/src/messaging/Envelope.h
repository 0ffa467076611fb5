#pragma once

#include <kva/Message.h>

#include <compare>
#include <functional>

namespace KVA_MsgQueueHelper
{

using MessageHandler = std::function<void(msgObject&)>;

/// Object timers are known by their address, which must not collide with a plain id of the same value.
struct TimerKey
{
    uintptr_t uId = 0;
    bool bObjectTimer = false;

    auto operator<=>(const TimerKey&) const = default;
};

/// One expiry of one setting of a timer.
struct TimerTicket
{
    TimerKey key;
    uint64_t uSetting = 0;
    uint64_t uDue = 0;
};

/// An entry of a queue.
struct Envelope
{
    msgObject msg;
    MessageHandler handler = {}; ///< Takes the message in place of the thread's own handlers.
    std::optional<TimerTicket> ticket = {};
};

} // namespace KVA_MsgQueueHelper
