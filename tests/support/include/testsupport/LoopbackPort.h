#pragma once

#include <kva/Descriptor.h>

#include <string>
#include <string_view>

/// A loopback port, kept from other tests while this object lives. At first it refuses connections; a server program
/// that sets SO_REUSEADDR, as they all do, can listen on it.
class LoopbackPort
{
public:
    LoopbackPort();

    int Number() const { return m_nNumber; }
    /// From now on connections succeed, and then nothing happens.
    void AcceptSilently() const;
    /// After AcceptSilently(): plays a server of any protocol for the next client. It sends these bytes, ends its side
    /// and waits for the client to close. Gives what the client sent.
    std::string AnswerOnce(std::string_view answer) const;
    /// A new socket that listens here, for a server of this process.
    chDescriptor Listen() const;
    /// Waits until a server takes TCP connections here. False when none does in time.
    [[nodiscard]] bool WaitForServer() const;

private:
    chDescriptor m_socket;
    int m_nNumber = 0;
};
