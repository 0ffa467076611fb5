#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <phoneshell/PhoneShell.h>

#include <cstdio>
#include <string>

namespace
{

/// Where a phone's image is installed. A root without it is no phone's, such as a desktop's own '/', where the phone
/// would make its folders and queues. Nothing inside it is asked for: the factory settings, for one, may be left out,
/// since each of their items has a default.
constexpr char kImageFolder[] = "/phone";

bool RootHoldsPhoneImage()
{
    if (DeviceFiles::IsFolder(kImageFolder))
        return true;

    const std::string strRoot = DeviceFiles::Root();
    const std::string strWhere = strRoot.empty() ? "'/' (PHONE_ROOT is unset or empty)" : "PHONE_ROOT=" + strRoot;
    std::fprintf(stderr,
                 "phoneapp: the device root %s holds no phone image (%s is missing); set PHONE_ROOT to a phone's "
                 "root, such as the build/root of ./run\n",
                 strWhere.c_str(), kImageFolder);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const PhoneCommandLine commandLine = ReadPhoneCommandLine(argc, argv);
    if (commandLine.bHelp)
    {
        std::fputs(PhoneCommandLineHelp(), stdout);
        return 0;
    }
    if (!RootHoldsPhoneImage())
        return 1;
    if (!KvaMsgHandler_Init())
    {
        std::fputs("phoneapp: cannot open the message queue; is a phone running on this root already?\n", stderr);
        return 1;
    }

    CPhoneShell(argc, argv, commandLine).Run(commandLine.bControlChannel);
    KvaMsgHandler_Final();
    return 0;
}
