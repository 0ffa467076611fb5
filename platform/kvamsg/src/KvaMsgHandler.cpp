/*
 * Joins the handler table to the message queue of the GUI thread. Notifications enter from any
 * thread, posted ones through the thread object and synchronous ones through a handle made from
 * the thread's name, and the thread's callback passes each message to CHandlerTable::Dispatch.
 * KvaMsgHandler_Init has to attach the thread first; after that the event loop drives
 * KvaMsgHandler_DispatchPending. Registration touches only the table and so does not depend on the
 * thread.
 */
#include <kvamsg/KvaMsgHandler.h>

#include "HandlerTable.h"

#include <kva/Messaging.h>
#include <kva/Thread.h>

namespace
{

/// Never destroyed: workers and exit handlers may notify until the process is gone.
chThreadLocal& GuiThread()
{
    // The callback gives 1 when the id had a handler and 0 when it had none.
    static chThreadLocal& thread =
        *new chThreadLocal(GUI_THREAD_NAME, [](msgObject& msg) -> int { return CHandlerTable::Get().Dispatch(msg); });
    return thread;
}

/// Notifications stay in the process, even when another one has a GUI thread.
bool SendNotification(msgObject msg)
{
    // The handle goes by name, so the local thread is checked first; without it nothing is sent.
    return GuiThread().IsRunning() && msgTrySendMsgToThread(msgThreadHandle(GUI_THREAD_NAME), std::move(msg));
}

} // namespace

bool KvaMsgHandler_RegisterMsgHandle(unsigned uFirst, unsigned uLast, KvaMsgHandler pHandler)
{
    return CHandlerTable::Get().AddFunction(uFirst, uLast, pHandler);
}

bool KvaMsgHandler_UnregisterMsgHandle(unsigned uFirst, unsigned uLast, KvaMsgHandler pHandler)
{
    return CHandlerTable::Get().RemoveFunction(uFirst, uLast, pHandler);
}

bool KvaMsgHandler_NotifyApp(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam)
{
    return KvaMsgHandler_NotifyAppEx(bSynchronous, uMessage, wParam, lParam, 0, nullptr);
}

bool KvaMsgHandler_NotifyAppEx(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize,
                               const void* pData)
{
    if (!bSynchronous)
        return GuiThread().PostThreadMsgEx(uMessage, wParam, lParam, nSize, pData);
    return SendNotification({uMessage, wParam, lParam, nSize, pData});
}

bool KvaMsgHandler_NotifyAppText(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                 const std::string& strText)
{
    // The size includes the terminating zero: "abc" goes as 4 bytes, an empty text as 1.
    return KvaMsgHandler_NotifyAppEx(bSynchronous, uMessage, wParam, lParam, static_cast<int>(strText.size() + 1),
                                     strText.c_str());
}

bool KvaMsgHandler_NotifyAppPayload(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                    msgPayload payload)
{
    if (!bSynchronous)
        return GuiThread().PostThreadPayload(uMessage, wParam, lParam, std::move(payload));

    msgObject msg(uMessage, wParam, lParam);
    msg.SetPayload(std::move(payload));
    return SendNotification(std::move(msg));
}

CMsgSubscription::CMsgSubscription(unsigned uFirst, unsigned uLast, Handler handler)
    : m_uToken(CHandlerTable::Get().AddClosure(uFirst, uLast, std::move(handler)))
{
}

CMsgSubscription& CMsgSubscription::operator=(CMsgSubscription&& other) noexcept
{
    // Moving an object onto itself must not reach Reset, which would unregister the handler it is
    // to keep.
    if (this != &other)
    {
        // Must come before the new token is stored, or the old token would be lost and its handler
        // would stay registered.
        Reset();
        m_uToken = std::exchange(other.m_uToken, 0);
    }
    return *this;
}

void CMsgSubscription::Reset()
{
    // The token is set to 0 as it is handed over, so a later Reset or the destructor does not
    // remove it twice, which RemoveClosure does not allow for.
    if (m_uToken != 0)
        CHandlerTable::Get().RemoveClosure(std::exchange(m_uToken, 0));
}

bool KvaMsgHandler_Init()
{
    msgKeepInProcess(APP_NOTIFY_FIRST, APP_NOTIFY_LAST);
    return GuiThread().IsRunning() || uCSystemShareHelpergetGlobalObject().AttachLocalThread(GuiThread());
}

void KvaMsgHandler_Final()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(&GuiThread());
}

int KvaMsgHandler_GetWakeDescriptor()
{
    return GuiThread().GetWakeDescriptor();
}

int KvaMsgHandler_DispatchPending()
{
    return GuiThread().DispatchPending();
}
