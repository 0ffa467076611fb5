#pragma once

#include <dimmer/Backlight.h>

#include <vector>

/// One event of backLight.xml. The defaults stand for an event that the file lacks: bright, for good.
struct BackLightEvent
{
    static constexpr int NO_TIME_OUT = -1;

    BACK_LIGHT_TYPE eType = BACKLIGHT_UNKNOWN;
    bool bStartsBright = true;
    int nPriority = 0;         ///< The smallest rules.
    int nTimeMs = NO_TIME_OUT; ///< For BACKLIGHT_RESET, 0 means the user's setting.
};

/// The event table, read once at construction. Bad entries are skipped with a warning.
class BackLightEventParse
{
public:
    BackLightEventParse() { LoadEventData(); }

    BackLightEvent GetEventDataByType(BACK_LIGHT_TYPE eType) const;

private:
    void LoadEventData();

    std::vector<BackLightEvent> m_events;
};

/// Reports a fault of the table or of a caller.
void BackLightWarning(int nLine, const char* pszText);
