#pragma once

#include "EventParser.h"

#include <vector>

namespace ledlamp
{

/// The events that want one lamp, the most urgent first. Of equals, the one that came last leads.
class tLightInfo
{
public:
    /// An event that is there already is updated and keeps its place among its equals.
    void Push(LAMP_EVENTTYPE eEvent, const tEventUnit& unit);
    /// False when the event was not there.
    bool PopUp(LAMP_EVENTTYPE eEvent);
    /// The dark look when no event wants the lamp.
    tEventUnit GetHighest() const;

private:
    struct tAttrStruct
    {
        LAMP_EVENTTYPE eEvent;
        tEventUnit unit;
    };

    std::vector<tAttrStruct> m_requests;
};

} // namespace ledlamp
