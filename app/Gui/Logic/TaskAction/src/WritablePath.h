#pragma once

#include <kva/DeviceFiles.h>

#include <unistd.h>

namespace NS_TA
{

/// Whether a file could be opened for writing there. It tells a bad path from a disk that fails while writing.
inline bool IsWritablePath(const std::string& strPath)
{
    const std::string strFolder = DeviceFiles::FolderOf(strPath);
    return DeviceFiles::IsFolder(strFolder) && !DeviceFiles::IsFolder(strPath) &&
           access(DeviceFiles::HostPath(strFolder).c_str(), W_OK) == 0;
}

} // namespace NS_TA
