#pragma once

#include <expport/ExpPort.h>
#include <kva/Thread.h>
#include <kva/Timer.h>

/// Reads the events of the expansion port and hands each to a function, on this thread.
class CEXPScanThread final : public chThreadLocal
{
public:
    using Handler = std::function<void(const ExpEvent&)>;

    /// The handle stays the caller's, who keeps it open until this object has gone.
    CEXPScanThread(int nHandle, Handler handler);
    ~CEXPScanThread() override;

private:
    void AfterThreadLaunched() override { Watch(); }
    void BeforeThreadShutdown() override;

    void Watch();
    void ReadEvent();
    void RetryLater();

    const int m_nHandle;
    const Handler m_handler;
    chThreadTimer m_timerRetry;
};
