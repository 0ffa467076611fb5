// What the options mean: from a key to a filter, and from an entry to its hits.
#pragma once

#include "Settings.h"

#include <functional>
#include <list>

namespace dirclient
{

struct Hit
{
    std::string strName;
    std::string strNumber;
};

/// Gives all values that an entry has for an attribute.
using ValueReader = std::function<std::list<std::string>(const std::string& strAttribute)>;

/// Empty when no filter is configured.
std::string BuildFilter(const Settings& settings, std::string_view key);
std::list<std::string> WantedAttributes(const Settings& settings);
std::list<Hit> HitsOfEntry(const Settings& settings, const ValueReader& valuesOf);

} // namespace dirclient
