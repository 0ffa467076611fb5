// Posting, sending and broadcasting to named threads of this and other processes. Any thread may call these.
#pragma once

#include <kva/Message.h>

#include <string_view>

namespace KVA_MsgQueueHelper
{

/// How long a sender waits for its reply, in real time.
inline constexpr int MSG_SEND_TIMEOUT_MS = 5000;
/// The most extra bytes that a message to another process can carry.
inline constexpr int MSG_MAX_EXTRA_SIZE = 4 * 1024 * 1024;

/// Names a thread. It stays safe to use after that thread has gone, and reaches its successor of the same name.
class msgThreadHandle
{
public:
    msgThreadHandle(std::nullptr_t = nullptr) {}
    explicit msgThreadHandle(std::string_view name) : m_strName(name) {}

    const std::string& GetName() const { return m_strName; }
    explicit operator bool() const { return !m_strName.empty(); }
    bool operator==(const msgThreadHandle&) const = default;

private:
    std::string m_strName;
};

/// A null handle when no running thread of this phone has that name.
msgThreadHandle msgGetThreadByName(std::string_view name);

/// Queues a message and returns at once. False when the thread is gone or has long stopped reading.
bool msgPostMsgToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam);
bool msgPostMsgToThreadEx(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                          int nSize, const void* pData);
/// As above, with an object for the handler's `msgObject::Payload`. False for a thread of another process.
bool msgPostPayloadToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam,
                            msgPayload payload);

/// Waits for the reply; a send to the calling thread runs inline. 0 when the thread is gone or does not answer.
int msgSendMsgToThread(const msgThreadHandle& thread, unsigned uMessage, uintptr_t wParam, intptr_t lParam);
/// As above, but tells "no answer" from a reply of 0.
std::optional<int> msgTrySendMsgToThread(const msgThreadHandle& thread, msgObject msg,
                                         int nTimeoutMs = MSG_SEND_TIMEOUT_MS);

/// Posts to every thread of every process of this phone, the caller's included. False when a thread's queue did not
/// take it (its receiver is not reading, or the message is too large); the others have it all the same. A queue file
/// that an ended process left behind has no thread, and is not counted.
bool msgBroadpostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam);
bool msgBroadpostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize, const void* pData);

/// Makes every queue of this process refuse the ids from `uFirst` to `uLast` when another process sends them: no
/// handler sees them, and a sender that waits gets 0. For what only the process's own threads report, such as the
/// keys of its devices, which a program that may write to the queues must not pass for. Call it before registering
/// a handler for them; any thread may.
void msgKeepInProcess(unsigned uFirst, unsigned uLast);

/// Waits until all that was posted to other processes has left this one; for a program that is about to exit.
bool msgFlushPosts(int nTimeoutMs = MSG_SEND_TIMEOUT_MS);

/// A thread of another process, bound by name.
class chThreadRemote
{
public:
    /// False when there is no such thread.
    bool CreateRemoteThread(std::string_view name);
    void DestroyRemoteThread();

    bool PostThreadMsg(unsigned uMessage, uintptr_t wParam, intptr_t lParam) const;
    bool PostThreadMsgEx(unsigned uMessage, uintptr_t wParam, intptr_t lParam, int nSize, const void* pData) const;

private:
    msgThreadHandle m_thread;
};

} // namespace KVA_MsgQueueHelper

using KVA_MsgQueueHelper::chThreadRemote;
using KVA_MsgQueueHelper::msgBroadpostThreadMsg;
using KVA_MsgQueueHelper::msgBroadpostThreadMsgEx;
using KVA_MsgQueueHelper::msgFlushPosts;
using KVA_MsgQueueHelper::msgGetThreadByName;
using KVA_MsgQueueHelper::msgKeepInProcess;
using KVA_MsgQueueHelper::msgPostMsgToThread;
using KVA_MsgQueueHelper::msgPostMsgToThreadEx;
using KVA_MsgQueueHelper::msgPostPayloadToThread;
using KVA_MsgQueueHelper::msgSendMsgToThread;
using KVA_MsgQueueHelper::msgThreadHandle;
using KVA_MsgQueueHelper::msgTrySendMsgToThread;
