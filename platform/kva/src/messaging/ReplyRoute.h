#pragma once

namespace KVA_MsgQueueHelper
{

/// Carries one reply to the sender of a message. It is destroyed without one when the message is dropped.
class msgReplyRoute
{
public:
    virtual ~msgReplyRoute() = default;
    virtual void Reply(int nResult) = 0;
};

} // namespace KVA_MsgQueueHelper
