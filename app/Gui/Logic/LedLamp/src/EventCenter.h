#pragma once

#include "LampDriver.h"
#include "LightInfo.h"

namespace ledlamp
{

/// Turns events into requests on their lamps, and has each lamp show its most urgent request.
class CEventCenter
{
public:
    static CEventCenter& Instance();

    void Init();
    bool PostEvent(LAMP_EVENTTYPE eEvent, bool bOn);
    bool PostCustomEvent(int nLampId, int nLightTime, int nDarkTime);
    bool PostDsskeyEvent(int nKeyIndex, int nLightTime, int nDarkTime, bool bGreen, bool bRed);

private:
    tEventUnit GetUnit(LAMP_EVENTTYPE eEvent) const;
    CLedLamp& GetLedLamp(int nLampId);
    /// `lamp` is the unit's own, except for a key in both colours, whose green lamp shows the red request.
    bool Treat(CLedLamp& lamp, LAMP_EVENTTYPE eEvent, const tEventUnit& unit, bool bOn);

    tEventMap m_mapEvents;
    CLedStatus m_status;
    std::map<int, CLedLamp> m_mapLamps;
    std::map<int, tLightInfo> m_mapRequests;
};

} // namespace ledlamp
