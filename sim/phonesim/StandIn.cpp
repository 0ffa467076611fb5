#include "StandIn.h"

#include <protocol/ScreenControlMessages.h>
#include <protocol/SystemMessages.h>

namespace
{

/// The echo of the simulator's own doings, which every queue would log once more.
bool IsOwnBroadcast(unsigned uMessage)
{
    return uMessage == BROAD_MSG_LINE_STATE || uMessage == BROAD_MSG_REDIRECT_FINISHED ||
           uMessage == BROAD_MSG_SCREEN_READY;
}

} // namespace

int StandIn::TryThreadMessage(msgObject& msg)
{
    if (!IsOwnBroadcast(msg.message))
        m_log.Add(GetThreadName(), msg);
    if (m_behaviour)
        m_behaviour(msg);
    return 1;
}
