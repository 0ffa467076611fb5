#pragma once

#include <kva/Message.h>
#include <workers/TaskAction.h>

namespace KVA_MsgQueueHelper
{
class chThreadLocal;
}

namespace NS_TA
{

/// Receives finished actions on its result thread, at first the thread that constructed it. Destroy it on that
/// thread, at any time: results that are still under way are then dropped.
class CTaskActionCallbackBase : public chMsgProcesser, public chObject
{
public:
    /// Starts the worker pool if it does not run yet.
    CTaskActionCallbackBase();
    ~CTaskActionCallbackBase() override;

    /// The action is valid during the call; to keep it, add a reference. The receiver may destroy itself here.
    virtual void OnTaskActionCallback(CTaskAction* pAction) = 0;

    /// `pThread` is a chThreadLocal. Without a result thread nothing is delivered.
    void SetCallBackThread(void* pThread);
    KVA_MsgQueueHelper::chThreadLocal* GetCallBackThread() const;

    /// Delivers the action on the result thread: at once when called there, otherwise queued. The caller must know
    /// that the receiver is alive; a running action uses CTaskAction::SendToCallback() instead.
    void SendMessageToCallingThread(CTaskAction* pAction);

    int TryThreadMessage(msgObject& msg) override;

private:
    friend class CTaskAction;
    const std::shared_ptr<CResultRoute> m_pRoute;
};

} // namespace NS_TA
