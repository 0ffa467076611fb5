// A message as its handler sees it, and the base of objects that messages can be addressed to.
#pragma once

#include <protocol/WireRecord.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

/// Hands a task action to a worker and back. `lParam` is a pointer, so other processes cannot post it.
inline constexpr unsigned TM_TASK_ACTION = 0x8000;
/// Ends the message loop of a launched thread.
inline constexpr unsigned TM_QUIT = 0x8002;
/// A thread timer expired; `wParam` is its id. Other processes cannot post it.
inline constexpr unsigned TM_TIMER = 0x8113;
/// A launched thread has run out of work. It may reply how many milliseconds it is prepared to wait; since waiting
/// is driven by events, the runtime does not ask again until more work has come and gone.
inline constexpr unsigned TM_IDLE = 0x8121;

namespace KVA_MsgQueueHelper
{

/// An object that travels with a message inside the process and is destroyed with it, delivered or not.
class msgPayload
{
public:
    msgPayload() = default;

    template <class T>
    static msgPayload Of(T value)
    {
        msgPayload payload;
        payload.m_pObject = std::make_shared<Box<T>>(std::move(value));
        return payload;
    }

    /// Null when there is no payload or it has another type.
    template <class T>
    T* Get() const
    {
        auto* pBox = dynamic_cast<Box<T>*>(m_pObject.get());
        return pBox != nullptr ? &pBox->value : nullptr;
    }

private:
    struct AnyBox
    {
        virtual ~AnyBox() = default;
    };

    template <class T>
    struct Box final : AnyBox
    {
        explicit Box(T&& content) : value(std::move(content)) {}
        T value;
    };

    std::shared_ptr<AnyBox> m_pObject;
};

/// The way back to a sender that waits.
class msgReplyRoute;

/// One message. It owns a private copy of the extra bytes, which its handlers may change. A copy of a message has
/// the same content but cannot answer the sender.
class msgObject
{
public:
    msgObject() = default;
    msgObject(unsigned uMessage, uintptr_t uWParam, intptr_t nLParam, int nExtraSize = 0, const void* pExtra = nullptr);
    msgObject(const msgObject& other);
    msgObject& operator=(const msgObject& other);
    msgObject(msgObject&& other) noexcept = default;
    msgObject& operator=(msgObject&& other) noexcept = default;
    ~msgObject() = default;

    unsigned message = 0;
    uintptr_t wParam = 0; ///< Only the low 32 bits of either parameter cross to another process.
    intptr_t lParam = 0;
    int lResult = 0; ///< What a sender gets when dispatch ends without a `ReplyMessage`.

    /// `wParam` as a signed number, whether the sender passed -1 as `int` or as `unsigned`.
    int SignedWParam() const { return static_cast<int32_t>(wParam); }
    int SignedLParam() const { return static_cast<int32_t>(lParam); }

    /// True for the expiry of the thread timer with this id.
    bool IsTimer(uintptr_t uTimerId) const { return message == TM_TIMER && wParam == uTimerId; }

    /// Null when there are none. Aligned for any type and always followed by a zero that the size does not count.
    void* GetExtraData() const { return m_pExtra.get(); }
    int GetExtraSize() const { return m_pExtra != nullptr ? m_nExtraSize : 0; }
    std::span<const uint8_t> ExtraBytes() const { return {m_pExtra.get(), static_cast<size_t>(GetExtraSize())}; }

    /// The extra bytes from `uOffset` up to the first zero or their end; empty when there are none.
    std::string ExtraText(size_t uOffset = 0) const;

    /// A copy of the record at `uOffset` with its texts terminated, or nothing when the extra bytes are too short.
    template <class Record>
    std::optional<Record> ExtraRecord(size_t uOffset = 0) const
    {
        const std::span<const uint8_t> bytes = ExtraBytes();
        if (uOffset > bytes.size())
            return std::nullopt;
        return ReadWireRecord<Record>(bytes.data() + uOffset, bytes.size() - uOffset);
    }

    /// True when another process sent it, through the queue's socket. A copy keeps this.
    bool IsFromOtherProcess() const { return m_bFromOtherProcess; }
    void SetFromOtherProcess() { m_bFromOtherProcess = true; }

    /// The object that came with the message; null when there is none of that type.
    template <class T>
    T* Payload() const
    {
        return m_payload.Get<T>();
    }
    void SetPayload(msgPayload payload) { m_payload = std::move(payload); }

    /// Stores the result and wakes a waiting sender at once. Only the first reply reaches the sender; replying to a
    /// posted message is harmless.
    void ReplyMessage(int nResult);
    void SetReplyRoute(std::shared_ptr<msgReplyRoute> pRoute) { m_pReplyRoute = std::move(pRoute); }

private:
    std::unique_ptr<uint8_t[]> m_pExtra;
    int m_nExtraSize = 0;
    bool m_bFromOtherProcess = false;
    msgPayload m_payload;
    std::shared_ptr<msgReplyRoute> m_pReplyRoute;
};

/// Base of objects that proxy messages and object timers call back.
class chMsgProcesser
{
public:
    chMsgProcesser();
    chMsgProcesser(const chMsgProcesser&);
    chMsgProcesser& operator=(const chMsgProcesser&) { return *this; }
    virtual ~chMsgProcesser();

    /// Non-zero when the message was handled.
    virtual int TryThreadMessage(msgObject& msg);

private:
    friend class chProcesserRef;
    std::shared_ptr<chMsgProcesser*> m_pSelf;
};

/// Refers to a processor without keeping it alive. Any thread may copy and hold one; only the thread on which the
/// processor is destroyed may call `Get`.
class chProcesserRef
{
public:
    chProcesserRef(chMsgProcesser* pProcesser = nullptr);

    /// Null once the processor is gone.
    chMsgProcesser* Get() const;

private:
    std::weak_ptr<chMsgProcesser*> m_pProcesser;
};

/// Calls a member that takes either the message or nothing, and drops its result.
template <class Object, class Member>
void msgInvokeMember(Object* pObject, Member pMember, msgObject& msg)
{
    if constexpr (std::is_invocable_v<Member, Object*, msgObject&>)
        (pObject->*pMember)(msg);
    else
        (pObject->*pMember)();
}

} // namespace KVA_MsgQueueHelper

using KVA_MsgQueueHelper::chMsgProcesser;
using KVA_MsgQueueHelper::chProcesserRef;
using KVA_MsgQueueHelper::msgObject;
using KVA_MsgQueueHelper::msgPayload;
