#pragma once

#include <kva/RegistryMonitor.h>
#include <kva/Thread.h>
#include <kva/Timer.h>

#include <optional>

/// The thread that feeds the hardware watchdog and follows its settings. Only the two static functions are called from
/// outside, on the GUI thread; everything else runs on the thread itself.
class CWatchDog : public chThreadLocal
{
public:
    /// A second call does nothing.
    static void CreateWatchDogThread();
    static void DestoryWatchDogThread();

    int TryThreadMessage(msgObject& msg) override;
    void AfterThreadLaunched() override;
    void BeforeThreadShutdown() override;

private:
    CWatchDog();

    void Update();
    void CloseWatchDog();

    static CWatchDog* s_pWatchDog;

    std::optional<chRegistryMonitor> m_monitor;
    chThreadTimer m_feedTimer;
    int m_nInterval = 0;
};
