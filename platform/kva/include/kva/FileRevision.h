#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace DeviceFiles
{

/// Tells a cache, without a system call, whether any process of the phone has changed a file through DeviceFiles.
/// The counters live in shared memory and files share them by hash, so a new value means "may have changed".
/// Take the value before reading the file.
class FileRevision
{
public:
    explicit FileRevision(std::string_view path);

    uint32_t Current() const { return m_pCounter->load(std::memory_order_acquire); }

    /// Announces that the file has changed.
    void Advance() { m_pCounter->fetch_add(1, std::memory_order_acq_rel); }

    /// Announces that any file may have changed.
    static void AdvanceAll();

private:
    std::atomic<uint32_t>* m_pCounter;
};

} // namespace DeviceFiles
