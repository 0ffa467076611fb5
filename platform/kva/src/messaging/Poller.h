#pragma once

#include <kva/Descriptor.h>

#include <functional>
#include <map>

namespace KVA_MsgQueueHelper
{

/// The descriptors that one thread waits for, folded into one that an outside loop can watch. Used by that thread only.
class Poller
{
public:
    Poller();

    int GetDescriptor() const { return m_epoll.Get(); }

    /// Without a callback the descriptor only ends a wait.
    bool Watch(int nDescriptor, std::function<void()> onReadable = {});
    void Unwatch(int nDescriptor);

    /// Runs the callbacks of the descriptors that have input. They may watch, unwatch and poll again.
    void Poll(bool bWait);

private:
    chDescriptor m_epoll;
    std::map<int, std::function<void()>> m_callbacks;
    unsigned m_uRound = 0;
};

} // namespace KVA_MsgQueueHelper
