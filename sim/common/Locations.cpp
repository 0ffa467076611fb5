#include "Locations.h"

#include <kva/DeviceFiles.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string BuildPath(const std::string& strRelative)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / strRelative;
}

void ChooseDeviceRoot(std::string strFolder)
{
    if (strFolder.empty())
        strFolder = DeviceFiles::Root();
    if (strFolder.empty())
        strFolder = BuildPath("root");

    std::error_code error;
    setenv("PHONE_ROOT", fs::absolute(strFolder, error).lexically_normal().c_str(), 1);
}
