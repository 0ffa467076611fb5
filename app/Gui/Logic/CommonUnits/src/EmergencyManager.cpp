#include <sundry/EmergencyManager.h>

#include "SundryLog.h"

#include <misc/Text.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace NS_CU
{

namespace
{
constexpr char DEFAULT_EMERGENCY_NUMBERS[] = "110,119,120,999";
}

bool CEmergencyManager::NumberList::Load(const std::string& strText)
{
    if (strText == strSource)
        return false;

    strSource = strText;
    listNumber.clear();
    CommonAPI_ParseStringBySeparator(strText, ',', listNumber);
    return true;
}

CEmergencyManager* CEmergencyManager::GetInstance()
{
    static CEmergencyManager s_manager;
    return &s_manager;
}

CEmergencyManager::CEmergencyManager()
{
    MyLoadEmergency();
    LoadDNDEmergency();
}

bool CEmergencyManager::IsEmergencyNumber(const std::string& strNumber, bool bPrefix)
{
    if (strNumber.empty())
        return false;

    MyLoadEmergency();
    return std::ranges::any_of(m_emergency.listNumber, [&](const std::string& strEntry) {
        return bPrefix ? strNumber.starts_with(strEntry) : strNumber == strEntry;
    });
}

bool CEmergencyManager::IsEmergencyImcomingCall(const std::string& strNumber)
{
    if (strNumber.empty() || configParser_GetConfigInt(cfg::DNDEmergencySwitch) == 0)
        return false;

    LoadDNDEmergency();
    return std::ranges::count(m_dndEmergency.listNumber, strNumber) > 0;
}

void CEmergencyManager::MyLoadEmergency()
{
    const std::string strText = configParser_GetConfigString(cfg::EmergencyNumberList);
    if (m_emergency.Load(strText.empty() ? DEFAULT_EMERGENCY_NUMBERS : strText))
        CU_INFO("[Emergency] Reload emergency number list.\n");
}

void CEmergencyManager::LoadDNDEmergency()
{
    if (m_dndEmergency.Load(configParser_GetConfigString(cfg::DNDEmergencyNumberList)))
        CU_INFO("[Emergency] Reload DND emergency number list.\n");
}

} // namespace NS_CU

bool CommonUnits_IsIncomingEmergency(const std::string& strNumber)
{
    return NS_CU::CEmergencyManager::GetInstance()->IsEmergencyImcomingCall(strNumber);
}
