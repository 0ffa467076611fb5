#pragma once

#include "BackLightEventParse.h"

#include <kva/Timer.h>

/// Keeps the active backlight events and applies the one that rules.
class BackLightManager
{
public:
    /// Creating it reads the table and applies BACKLIGHT_RESET.
    static BackLightManager* GetInstance();
    static void ReleaseInstance();

    void AddEvent(BACK_LIGHT_TYPE eType);
    void EarseEvent(BACK_LIGHT_TYPE eType);
    void RefreshEvent();

    void OpenBackLightEvent(bool bOpen);
    bool IsOpenBackLight() const { return m_bOpen; }

    static void SetBacklightLevel(int nLevel);

private:
    BackLightManager();

    /// The most urgent event; of equals, the oldest.
    const BackLightEvent& GetTopEvent() const;
    void DoEvent(const BackLightEvent& event);
    void OnTimerOut();
    void ShowLevel(bool bBright) const;

    BackLightEventParse m_table;
    std::vector<BackLightEvent> m_listSaverEvent; ///< Oldest first. Never empty: BACKLIGHT_RESET stays.
    chThreadTimer m_timeOut;
    bool m_bOpen = true;
};
