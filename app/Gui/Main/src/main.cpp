#include <kvamsg/KvaMsgHandler.h>
#include <phoneshell/PhoneShell.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!KvaMsgHandler_Init())
    {
        std::fputs("phoneapp: cannot open the message queue; is a phone running on this root already?\n", stderr);
        return 1;
    }

    CPhoneShell(argc, argv).Run();
    KvaMsgHandler_Final();
    return 0;
}
