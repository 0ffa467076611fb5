#pragma once

#include <kva/Descriptor.h>

/// A loopback port, kept from other tests while this object lives. At first it refuses connections; a server program
/// that sets SO_REUSEADDR, as they all do, can listen on it.
class LoopbackPort
{
public:
    LoopbackPort();

    int Number() const { return m_nNumber; }
    /// From now on connections succeed, and then nothing happens.
    void AcceptSilently() const;
    /// Waits until a server takes TCP connections here. False when none does in time.
    [[nodiscard]] bool WaitForServer() const;

private:
    chDescriptor m_socket;
    int m_nNumber = 0;
};
