// Owning and waiting for file descriptors.
#pragma once

#include <utility>

namespace KVA_BaseHelper
{

/// Closes its descriptor when it goes.
class chDescriptor
{
public:
    explicit chDescriptor(int nDescriptor = -1) : m_nDescriptor(nDescriptor) {}
    chDescriptor(chDescriptor&& other) noexcept : m_nDescriptor(std::exchange(other.m_nDescriptor, -1)) {}
    chDescriptor& operator=(chDescriptor&& other) noexcept;
    ~chDescriptor() { Close(); }

    int Get() const { return m_nDescriptor; }
    explicit operator bool() const { return m_nDescriptor >= 0; }
    void Close();

private:
    int m_nDescriptor;
};

/// Waits for one descriptor, which stays the caller's. Waits are in real milliseconds; a negative one has no limit.
class chFD_SET
{
public:
    explicit chFD_SET(int nDescriptor) : m_nDescriptor(nDescriptor) {}

    /// 1 when it became ready or failed, 0 when the time ran out, -1 when it cannot be waited for.
    int writeSelect(int nWaitMs) const;
    int readSelect(int nWaitMs) const;

private:
    int m_nDescriptor;
};

} // namespace KVA_BaseHelper

using KVA_BaseHelper::chDescriptor;
using KVA_BaseHelper::chFD_SET;
