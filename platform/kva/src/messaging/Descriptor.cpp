#include <kva/Descriptor.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace KVA_BaseHelper
{
namespace
{

int WaitFor(int nDescriptor, short nEvents, int nWaitMs)
{
    if (nDescriptor < 0)
        return -1;

    pollfd wanted{nDescriptor, nEvents, 0};
    int nReady = 0;
    do
        nReady = poll(&wanted, 1, nWaitMs);
    while (nReady < 0 && errno == EINTR);
    return (wanted.revents & POLLNVAL) != 0 ? -1 : nReady;
}

} // namespace

chDescriptor& chDescriptor::operator=(chDescriptor&& other) noexcept
{
    if (this != &other)
    {
        Close();
        m_nDescriptor = std::exchange(other.m_nDescriptor, -1);
    }
    return *this;
}

void chDescriptor::Close()
{
    if (m_nDescriptor >= 0)
        close(std::exchange(m_nDescriptor, -1));
}

int chFD_SET::writeSelect(int nWaitMs) const
{
    return WaitFor(m_nDescriptor, POLLOUT, nWaitMs);
}

int chFD_SET::readSelect(int nWaitMs) const
{
    return WaitFor(m_nDescriptor, POLLIN, nWaitMs);
}

} // namespace KVA_BaseHelper
