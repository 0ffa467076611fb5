#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A file that tells no size, as those of /proc do, and holds more than its size said: the environment of a process
/// that waits for the end of its input, linked at a device path. Each string is followed by a zero byte. The strings
/// may hold some megabytes together, each at most 128 KiB.
class FileOfUntoldSize
{
public:
    FileOfUntoldSize(const std::string& strDevicePath, std::vector<std::string> strings);
    FileOfUntoldSize(const FileOfUntoldSize&) = delete;
    FileOfUntoldSize& operator=(const FileOfUntoldSize&) = delete;
    ~FileOfUntoldSize();

    /// False where the system gives no process an environment of that size, as under an emulator, whose stack stays
    /// at its own limit.
    bool Made() const { return m_bMade; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_bMade = false;
};
