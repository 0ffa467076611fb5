#include "EchoPeer.h"

#include <kva/Descriptor.h>
#include <kva/Locks.h>
#include <kva/Messaging.h>
#include <kva/Thread.h>
#include <protocol/ThreadNames.h>

#include <unistd.h>

#include <cstdio>

namespace
{

int OnMessage(msgObject& msg)
{
    const msgThreadHandle gui(GUI_THREAD_NAME);
    switch (msg.message)
    {
    case ECHO_SUM:
        msg.lResult = msg.SignedWParam() + msg.SignedLParam() + msg.GetExtraSize();
        return 1;
    case ECHO_RETURN:
        return msgPostMsgToThreadEx(gui, msg.message, msg.wParam, msg.lParam, msg.GetExtraSize(), msg.GetExtraData());
    case ECHO_FORGE:
        return msgPostMsgToThread(gui, static_cast<unsigned>(msg.lParam), msg.wParam, 0);
    case ECHO_DIE:
        _exit(0);
    default:
        return 0;
    }
}

} // namespace

/// Holds the mutex of its own name for as long as it lives.
int main()
{
    chThreadLocal thread(ECHO_THREAD_NAME, OnMessage);
    if (!uCSystemShareHelpergetGlobalObject().AttachLocalThread(thread))
        return 1;

    chMutex mutex(ECHO_THREAD_NAME);
    const chAutoLock lock(mutex);
    std::puts("ready");
    std::fflush(stdout);
    while (chFD_SET(thread.GetWakeDescriptor()).readSelect(KVA_BaseHelper::WAIT_FOREVER) > 0)
        thread.DispatchPending();
    return 1;
}
