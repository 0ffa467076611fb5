#include "BackLightManager.h"

#include <board/Device.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/EXPHelper.h>
#include <kva/Clock.h>
#include <kva/Messaging.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ExpansionMessages.h>

#include <algorithm>
#include <climits>

namespace
{

constexpr int MAX_LEVEL = 10;
constexpr int DEVICE_VALUE_PER_LEVEL = 10;

std::unique_ptr<BackLightManager> s_pManager;

bool IsEventType(BACK_LIGHT_TYPE eType)
{
    return eType >= BACKLIGHT_RESET && eType <= BACKLIGHT_FORWARDED_CALL;
}

int TimeOutOf(const BackLightEvent& event)
{
    if (event.eType != BACKLIGHT_RESET || event.nTimeMs != 0)
        return event.nTimeMs;

    const int nSeconds = std::min(configParser_GetConfigInt(cfg::BacklightTime), INT_MAX / MS_PER_SECOND);
    return nSeconds > 0 ? nSeconds * MS_PER_SECOND : BackLightEvent::NO_TIME_OUT;
}

void SetExpansionModulesLevel(int nLevel)
{
    const DSSKEY_MODULE_TYPE eModule = dsskey_GetEXPType();
    int nValue = 0;
    if ((eModule != DMT_EXP39 && eModule != DMT_EXP40) || !backlight_GetExpLightValueByLevel(nValue, nLevel))
        return;

    for (int nModule = 0; nModule < dsskey_GetEXPNum(); ++nModule)
    {
        const ExpDrawValue arguments{nModule, nValue};
        msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD_NAME), EXP_MSG_DRAW, EXP_DRAW_BACKLIGHT, 0,
                             sizeof(arguments), &arguments);
    }
}

} // namespace

bool backlight_GetExpLightValueByLevel(int& nValue, int nLevel)
{
    constexpr int values[MAX_LEVEL + 1] = {0, 20, 20, 40, 40, 40, 60, 60, 60, 80, 80};
    if (nLevel < 0 || nLevel > MAX_LEVEL)
        return false;

    nValue = values[nLevel];
    return true;
}

BackLightManager* BackLightManager::GetInstance()
{
    if (s_pManager == nullptr)
        s_pManager.reset(new BackLightManager);
    return s_pManager.get();
}

void BackLightManager::ReleaseInstance()
{
    s_pManager.reset();
}

BackLightManager::BackLightManager() : m_listSaverEvent{m_table.GetEventDataByType(BACKLIGHT_RESET)}
{
    RefreshEvent();
}

const BackLightEvent& BackLightManager::GetTopEvent() const
{
    return *std::min_element(m_listSaverEvent.begin(), m_listSaverEvent.end(),
                             [](const auto& a, const auto& b) { return a.nPriority < b.nPriority; });
}

void BackLightManager::AddEvent(BACK_LIGHT_TYPE eType)
{
    if (!IsEventType(eType))
        return BackLightWarning(__LINE__, "BackLightManager::AddEvent type error!");

    if (GetTopEvent().eType == eType)
        return RefreshEvent();
    if (std::any_of(m_listSaverEvent.begin(), m_listSaverEvent.end(),
                    [eType](const BackLightEvent& event) { return event.eType == eType; }))
        return;

    const BackLightEvent event = m_table.GetEventDataByType(eType);
    if (event.nPriority <= GetTopEvent().nPriority)
        DoEvent(event);
    m_listSaverEvent.push_back(event);
}

void BackLightManager::EarseEvent(BACK_LIGHT_TYPE eType)
{
    if (!IsEventType(eType))
        return BackLightWarning(__LINE__, "BackLightManager::EarseEvent type error!");
    if (eType == BACKLIGHT_RESET)
        return BackLightWarning(__LINE__, "BackLightManager::EarseEvent can not earse default type!");

    const bool bRuled = GetTopEvent().eType == eType;
    std::erase_if(m_listSaverEvent, [eType](const BackLightEvent& event) { return event.eType == eType; });
    if (bRuled)
        RefreshEvent();
}

void BackLightManager::RefreshEvent()
{
    DoEvent(GetTopEvent());
}

void BackLightManager::OpenBackLightEvent(bool bOpen)
{
    const bool bWasOpen = std::exchange(m_bOpen, bOpen);
    if (bOpen && !bWasOpen)
        RefreshEvent();
}

void BackLightManager::DoEvent(const BackLightEvent& event)
{
    m_timeOut.KillTimer();
    ShowLevel(event.bStartsBright);

    if (const int nTimeMs = TimeOutOf(event); nTimeMs >= 0)
        m_timeOut.SetSingleShot(nTimeMs, [this] { OnTimerOut(); });
}

void BackLightManager::OnTimerOut()
{
    ShowLevel(!GetTopEvent().bStartsBright);
}

void BackLightManager::ShowLevel(bool bBright) const
{
    if (m_bOpen)
        SetBacklightLevel(configParser_GetConfigInt(bBright ? cfg::ActiveLevel : cfg::InactiveLevel));
}

void BackLightManager::SetBacklightLevel(int nLevel)
{
    dev_set_backlight_level(std::clamp(nLevel, 0, MAX_LEVEL) * DEVICE_VALUE_PER_LEVEL);
    SetExpansionModulesLevel(nLevel);
}
