#include "WatchDog.h"

#include "SundryLog.h"

#include <board/Device.h>
#include <paramdb/ConfigFiles.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SystemMessages.h>

#include <algorithm>

namespace
{

constexpr char THREAD_NAME[] = "app_WatchDog";
constexpr char SETTINGS_SECTION[] = "WatchDog";

constexpr int MAX_INTERVAL = 15;
constexpr int FEED_MS_PER_INTERVAL = 100;
constexpr int IDLE_MS_PER_INTERVAL = 250;
constexpr int IDLE_MS_WHEN_OFF = 1000;

} // namespace

CWatchDog* CWatchDog::s_pWatchDog = nullptr;

CWatchDog::CWatchDog() : chThreadLocal(THREAD_NAME) {}

void CWatchDog::CreateWatchDogThread()
{
    if (s_pWatchDog != nullptr)
        return;

    s_pWatchDog = new CWatchDog;
    uCSystemShareHelpergetGlobalObject().LaunchLocalThread(*s_pWatchDog);
}

void CWatchDog::DestoryWatchDogThread()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(s_pWatchDog);
    delete std::exchange(s_pWatchDog, nullptr);
}

int CWatchDog::TryThreadMessage(msgObject& msg)
{
    switch (msg.message)
    {
    case WATCHDOG_MSG_CLOSE:
        CloseWatchDog();
        return true;
    case TM_IDLE:
        msg.lResult = m_nInterval > 0 ? m_nInterval * IDLE_MS_PER_INTERVAL : IDLE_MS_WHEN_OFF;
        return true;
    default:
        return chThreadLocal::TryThreadMessage(msg);
    }
}

void CWatchDog::AfterThreadLaunched()
{
    m_monitor.emplace().MonitorSection(cfg::kSystemIni, SETTINGS_SECTION, this, &CWatchDog::Update);
    Update();
}

void CWatchDog::BeforeThreadShutdown()
{
    m_feedTimer.KillTimer();
    m_monitor.reset();
}

void CWatchDog::Update()
{
    const bool bEnabled = configParser_GetConfigInt(cfg::EnableWatchDog) != 0;
    m_nInterval = bEnabled ? std::clamp(configParser_GetConfigInt(cfg::WatchDogTime), 0, MAX_INTERVAL) : 0;
    CU_INFO("Update WatchDog Interval(%d).\n", m_nInterval);

    if (m_nInterval == 0)
        CloseWatchDog();
    else
        m_feedTimer.SetTimer(m_nInterval * FEED_MS_PER_INTERVAL, [this] { feed_watch_dog(m_nInterval); });
}

void CWatchDog::CloseWatchDog()
{
    m_feedTimer.KillTimer();
    close_watch_dog();
}
