#include "LightInfo.h"

#include <algorithm>

namespace ledlamp
{

void tLightInfo::Push(LAMP_EVENTTYPE eEvent, const tEventUnit& unit)
{
    const auto it = std::find_if(m_requests.begin(), m_requests.end(),
                                 [eEvent](const tAttrStruct& request) { return request.eEvent == eEvent; });
    if (it != m_requests.end())
        it->unit = unit;
    else
        m_requests.insert(m_requests.begin(), {eEvent, unit});

    std::stable_sort(m_requests.begin(), m_requests.end(),
                     [](const tAttrStruct& a, const tAttrStruct& b) { return a.unit.nPriority < b.unit.nPriority; });
}

bool tLightInfo::PopUp(LAMP_EVENTTYPE eEvent)
{
    return std::erase_if(m_requests, [eEvent](const tAttrStruct& request) { return request.eEvent == eEvent; }) > 0;
}

tEventUnit tLightInfo::GetHighest() const
{
    return m_requests.empty() ? tEventUnit{} : m_requests.front().unit;
}

} // namespace ledlamp
