#pragma once

#include <lamps/LedLamp.h>

#include <map>
#include <string>

namespace ledlamp
{

/// What the table says about one event.
struct tEventUnit
{
    static constexpr int NOT_GIVEN = -1;

    int nPriority = NOT_GIVEN; ///< The smallest wins.
    int nLightTime = NOT_GIVEN;
    int nDarkTime = NOT_GIVEN;
    int nLampId = NOT_GIVEN;
};

using tEventMap = std::map<LAMP_EVENTTYPE, tEventUnit>;

class CEventParser
{
public:
    /// Adds the file's events to the table; the first definition of an event holds. False when it has none.
    static bool Parse(const std::string& strPath, tEventMap& mapEvents);
};

} // namespace ledlamp
