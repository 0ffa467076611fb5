// usage: soakpeer NAME
// A neighbour in a process of its own, which a test can stop and kill. It prints the id of each message it gets.

#include <kva/Descriptor.h>
#include <kva/Locks.h>
#include <kva/Thread.h>

#include <cstdio>

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    chThreadLocal thread(argc > 1 ? argv[1] : "", [](msgObject& msg) { return std::printf("%u\n", msg.message); });
    if (!uCSystemShareHelpergetGlobalObject().AttachLocalThread(thread))
        return 1;

    std::puts("ready");
    while (chFD_SET(thread.GetWakeDescriptor()).readSelect(KVA_BaseHelper::WAIT_FOREVER) > 0)
        thread.DispatchPending();
    return 1;
}
