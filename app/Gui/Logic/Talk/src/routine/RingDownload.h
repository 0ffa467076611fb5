#pragma once

#include <workers/TaskActionCallbackBase.h>

#include <functional>
#include <string>

struct sipua_ext_user_info_t;

namespace NS_TA
{
class CRingFileAction;
}

/// Fetches the ring that a caller's Alert-Info header points to, on a worker thread.
class CRingDownload final : public NS_TA::CTaskActionCallbackBase
{
public:
    /// Gets the ring to play, on the GUI thread. After a failure that is the phone's own.
    using Receiver = std::function<void(const std::string& strPath)>;

    explicit CRingDownload(Receiver receiver) : m_receiver(std::move(receiver)) {}
    ~CRingDownload() override { Cancel(); }

    /// A download that cannot be started is not pending, and the receiver hears nothing of it.
    void Start(const sipua_ext_user_info_t& caller);
    void Cancel();
    bool IsPending() const { return m_pAction != nullptr; }

private:
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;

    const Receiver m_receiver;
    NS_TA::CRingFileAction* m_pAction = nullptr;
};
