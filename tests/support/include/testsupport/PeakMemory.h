#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

/// The most memory that this process has held at once since it started, in KiB: what a flood of a server leaves as
/// its mark, though the memory has been given back since.
inline size_t PeakMemoryKiB()
{
    constexpr std::string_view kField = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string strLine; std::getline(status, strLine);)
    {
        if (strLine.starts_with(kField))
            return std::stoul(strLine.substr(kField.size()));
    }
    return SIZE_MAX;
}
