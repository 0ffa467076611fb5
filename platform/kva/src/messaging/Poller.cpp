#include "Poller.h"

#include <sys/epoll.h>

namespace KVA_MsgQueueHelper
{

Poller::Poller() : m_epoll(epoll_create1(EPOLL_CLOEXEC)) {}

bool Poller::Watch(int nDescriptor, std::function<void()> onReadable)
{
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = nDescriptor;
    if (epoll_ctl(m_epoll.Get(), EPOLL_CTL_ADD, nDescriptor, &event) != 0)
        return false;

    if (onReadable)
        m_callbacks[nDescriptor] = std::move(onReadable);
    return true;
}

void Poller::Unwatch(int nDescriptor)
{
    epoll_ctl(m_epoll.Get(), EPOLL_CTL_DEL, nDescriptor, nullptr);
    m_callbacks.erase(nDescriptor);
}

void Poller::Poll(bool bWait)
{
    constexpr int MAX_EVENTS = 32;
    epoll_event events[MAX_EVENTS];
    const int nCount = epoll_wait(m_epoll.Get(), events, MAX_EVENTS, bWait ? -1 : 0);

    // After a nested poll the rest of this round may be stale; whatever is still ready shows up in the next.
    const unsigned uRound = ++m_uRound;
    for (int i = 0; i < nCount && m_uRound == uRound; ++i)
    {
        const int nDescriptor = events[i].data.fd;
        if (const auto it = m_callbacks.find(nDescriptor); it != m_callbacks.end())
        {
            const std::function<void()> onReadable = it->second;
            onReadable();
        }
    }
}

} // namespace KVA_MsgQueueHelper
