#include "EXPScanThread.h"

#include "../KeyLog.h"

namespace
{

constexpr char SCAN_THREAD_NAME[] = "exp_key_scan";
/// A port that has failed stays readable, so trying again at once would spin.
constexpr int RETRY_MS = 100;

} // namespace

CEXPScanThread::CEXPScanThread(int nHandle, Handler handler)
    : chThreadLocal(SCAN_THREAD_NAME), m_nHandle(nHandle), m_handler(std::move(handler))
{
}

CEXPScanThread::~CEXPScanThread()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(this);
}

void CEXPScanThread::BeforeThreadShutdown()
{
    m_timerRetry.KillTimer();
    UnwatchDescriptor(m_nHandle);
}

void CEXPScanThread::Watch()
{
    if (!WatchDescriptor(m_nHandle, [this] { ReadEvent(); }))
        RetryLater();
}

void CEXPScanThread::ReadEvent()
{
    ExpEvent event{};
    if (exp_read_event(m_nHandle, &event) == 0)
        m_handler(event);
    else
        RetryLater();
}

void CEXPScanThread::RetryLater()
{
    UnwatchDescriptor(m_nHandle);
    m_timerRetry.SetSingleShot(RETRY_MS, [this] { Watch(); });
    KEY_DEBUG("the expansion port gave no event\n");
}
