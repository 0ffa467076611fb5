#include "DeviceImage.h"

#include <common/Locations.h>

#include <kva/DeviceFiles.h>
#include <paramdb/ConfigParser.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{

bool CopyTree(const std::string& strSource, const char* pszDeviceFolder, fs::copy_options existing)
{
    const std::string strTarget = DeviceFiles::HostPath(pszDeviceFolder);
    std::error_code error;
    fs::create_directories(strTarget, error);
    if (!error)
        fs::copy(BuildPath("source/" + strSource), strTarget, fs::copy_options::recursive | existing, error);
    if (error)
        std::fprintf(stderr, "phonesim: cannot copy %s to %s: %s\n", strSource.c_str(), strTarget.c_str(),
                     error.message().c_str());
    return !error;
}

bool AddDemoData()
{
    if (!CopyTree("sim/demo", "/", fs::copy_options::overwrite_existing))
        return false;

    // Opens on the idle screen instead of the first-boot setup.
    configParser_SetConfigInt(cfg::ForbidZeroSwitch, 1);
    return true;
}

/// Qt keeps its per-user files in the login session's runtime folder. Without a session (a container, a service, a
/// bare terminal) it would make one in the host's /tmp and warn at every start; the phone's own root has room for it.
void GiveRuntimeFolder()
{
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return;

    const std::string strFolder = DeviceFiles::HostPath("/tmp/runtime");
    std::error_code error;
    fs::create_directories(strFolder, error);
    if (!error)
        fs::permissions(strFolder, fs::perms::owner_all, error);
    if (!error)
        setenv("XDG_RUNTIME_DIR", strFolder.c_str(), 1);
}

} // namespace

bool PrepareDeviceRoot(InitialData data)
{
    std::error_code error;
    if (fs::equivalent(DeviceFiles::HostPath("/"), "/", error))
    {
        std::fputs("phonesim: the host's root folder cannot be a device root\n", stderr);
        return false;
    }

    const bool bNew = !DeviceFiles::IsFolder("/config");
    const bool bCopied = bNew ? CopyTree("device", "/", fs::copy_options::skip_existing)
                              : CopyTree("device/phone", "/phone", fs::copy_options::skip_existing);
    if (!bCopied)
        return false;

    for (const char* pszFolder : {"/config/data", "/data", "/tmp"})
        DeviceFiles::MakeFolders(pszFolder);
    GiveRuntimeFolder();
    return !bNew || data == InitialData::Factory || AddDemoData();
}
