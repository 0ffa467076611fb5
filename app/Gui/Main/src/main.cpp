#include <kva/DeviceFiles.h>
#include <kvamsg/KvaMsgHandler.h>
#include <phoneshell/PhoneShell.h>

#include <cstdio>
#include <string>

namespace
{

bool RootHoldsPhoneImage()
{
    const std::string strReason = DeviceFiles::NoPhoneImageReason();
    if (strReason.empty())
        return true;

    std::fprintf(stderr, "phoneapp: %s; set PHONE_ROOT to a phone's root, such as the build/root of ./run\n",
                 strReason.c_str());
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
