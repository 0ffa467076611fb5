// Dispatch on the GUI thread: handlers for ranges of message ids, and notifications.
//
// Every handler of an id runs, in the order of registration, whatever the earlier ones return. Handlers see posted,
// sent and broadcast messages, `TM_TIMER` and notifications alike. They may register and unregister while they run: a
// removed handler is not called again, and a new one starts with the next message.
#pragma once

#include <kva/Message.h>
#include <protocol/ThreadNames.h>

#include <functional>

/// The block from which the logic libraries take the ids of their notifications, and of the errands between their own
/// threads. None of them crosses to another process, so the process refuses them from others (`msgKeepInProcess`).
inline constexpr unsigned APP_NOTIFY_FIRST = 0x260;
inline constexpr unsigned APP_NOTIFY_LAST = 0xa8d;

/// The result is not the reply; see `msgObject::ReplyMessage`.
using KvaMsgHandler = int (*)(msgObject& msg);

/// Any thread may register and unregister; handlers always run on the GUI thread. False when the same three values
/// are registered already, or are not registered, respectively.
bool KvaMsgHandler_RegisterMsgHandle(unsigned uFirst, unsigned uLast, KvaMsgHandler pHandler);
bool KvaMsgHandler_UnregisterMsgHandle(unsigned uFirst, unsigned uLast, KvaMsgHandler pHandler);

/// Notifies the handlers of an id, from any thread. A synchronous notification returns after they ran and may nest;
/// the other kind is queued. The data is copied. False when the GUI thread is not there or does not answer.
bool KvaMsgHandler_NotifyApp(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam);
bool KvaMsgHandler_NotifyAppEx(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize,
                               const void* pData);
/// With the text and its terminating zero as the data.
bool KvaMsgHandler_NotifyAppText(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                 const std::string& strText);
/// With an object for the handlers' `msgObject::Payload`.
bool KvaMsgHandler_NotifyAppPayload(bool bSynchronous, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                                    msgPayload payload);

/// A handler with state, registered for as long as this object lives. Destroy it on the GUI thread.
class CMsgSubscription
{
public:
    using Handler = std::function<void(msgObject&)>;

    CMsgSubscription() = default;
    CMsgSubscription(unsigned uMessage, Handler handler) : CMsgSubscription(uMessage, uMessage, std::move(handler)) {}
    CMsgSubscription(unsigned uFirst, unsigned uLast, Handler handler);
    CMsgSubscription(CMsgSubscription&& other) noexcept : m_uToken(std::exchange(other.m_uToken, 0)) {}
    CMsgSubscription& operator=(CMsgSubscription&& other) noexcept;
    ~CMsgSubscription() { Reset(); }

    void Reset();

private:
    uint64_t m_uToken = 0;
};

/// Makes the calling thread the GUI thread. Comes before anything sets a timer or notifies. True when it already is;
/// false when another phone runs on the same device root. From here on the notification block is kept in the process.
bool KvaMsgHandler_Init();
/// Closes the GUI thread's queue, dropping its timers and waiting messages. Handlers stay registered.
void KvaMsgHandler_Final();

/// The event loop watches this descriptor for reading (a `QSocketNotifier` will do) and then calls
/// `KvaMsgHandler_DispatchPending`. Nested loops do the same.
int KvaMsgHandler_GetWakeDescriptor();
/// Handles what is waiting, without blocking, and gives the number of messages.
int KvaMsgHandler_DispatchPending();
