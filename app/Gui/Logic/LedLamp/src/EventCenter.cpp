#include "EventCenter.h"

#include <KVALib/_chTrace.h>

namespace ledlamp
{

constexpr char EVENT_TABLE_FILE[] = "/phone/resource/device-res/ledLamp/LedLamp.xml";

CEventCenter& CEventCenter::Instance()
{
    static CEventCenter s_center;
    return s_center;
}

void CEventCenter::Init()
{
    // Any write replaces the whole word, so this also darkens whatever the boot loader left lit.
    GetLedLamp(0).LightOff();

    if (!CEventParser::Parse(EVENT_TABLE_FILE, m_mapEvents))
        KVA_TraceHelper::kvaWarningMessage(0, "EventCenter", __LINE__,
                                           "No lamp events could be read: the lamps stay dark");
}

tEventUnit CEventCenter::GetUnit(LAMP_EVENTTYPE eEvent) const
{
    const auto it = m_mapEvents.find(eEvent);
    return it != m_mapEvents.end() ? it->second : tEventUnit{};
}

CLedLamp& CEventCenter::GetLedLamp(int nLampId)
{
    return m_mapLamps.try_emplace(nLampId, m_status, nLampId).first->second;
}

bool CEventCenter::Treat(CLedLamp& lamp, LAMP_EVENTTYPE eEvent, const tEventUnit& unit, bool bOn)
{
    tLightInfo& requests = m_mapRequests[unit.nLampId];
    if (bOn)
        requests.Push(eEvent, unit);
    else if (requests.PopUp(eEvent))
        GetLedLamp(unit.nLampId).LightOff();

    const tEventUnit highest = requests.GetHighest();
    return lamp.Show(highest.nLightTime, highest.nDarkTime);
}

bool CEventCenter::PostEvent(LAMP_EVENTTYPE eEvent, bool bOn)
{
    if (eEvent < 0)
        return false;

    tEventUnit unit = GetUnit(eEvent);
    // The custom event takes only its priority from the table. Without a caller's choice it lights lamp 0.
    if (eEvent == LE_CUSTOM)
        unit = {unit.nPriority, 0, 0, 0};
    return Treat(GetLedLamp(unit.nLampId), eEvent, unit, bOn);
}

bool CEventCenter::PostCustomEvent(int nLampId, int nLightTime, int nDarkTime)
{
    const Look eLook = LookOf(nLightTime, nDarkTime);
    if (eLook == Look::Invalid)
        return false;

    const tEventUnit unit{GetUnit(LE_CUSTOM).nPriority, nLightTime, nDarkTime, nLampId};
    return Treat(GetLedLamp(nLampId), LE_CUSTOM, unit, eLook != Look::Dark);
}

bool CEventCenter::PostDsskeyEvent(int nKeyIndex, int nLightTime, int nDarkTime, bool bGreen, bool bRed)
{
    if (nKeyIndex < 0 || nKeyIndex >= DSSKEY_LAMP_COUNT)
        return false;

    const bool bOn = LookOf(nLightTime, nDarkTime) != Look::Dark;
    if (!bOn)
        bGreen = bRed = true;
    if (!bGreen && !bRed)
        return false;

    const auto eGreen = static_cast<LAMP_EVENTTYPE>(LE_DSSKEY_GREEN_FIRST + nKeyIndex);
    const auto eRed = static_cast<LAMP_EVENTTYPE>(LE_DSSKEY_RED_FIRST + nKeyIndex);
    const int nGreenId = GetUnit(eGreen).nLampId;
    const int nRedId = GetUnit(eRed).nLampId;
    const int nLampId = bGreen ? nGreenId : nRedId;
    if (nLampId < 0)
        return false;

    CLedLamp& lamp = GetLedLamp(nLampId);
    lamp.SetStatus((bGreen ? CLedStatus::BitOf(nGreenId) : 0) | (bRed ? CLedStatus::BitOf(nRedId) : 0), bOn);

    const LAMP_EVENTTYPE eEvent = bRed ? eRed : eGreen;
    tEventUnit unit = GetUnit(eEvent);
    unit.nLightTime = nLightTime;
    unit.nDarkTime = nDarkTime;
    return Treat(lamp, eEvent, unit, bOn);
}

} // namespace ledlamp
