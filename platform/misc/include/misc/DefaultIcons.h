#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

/// A library's image paths by kind, which the program fills at start-up. Any thread may use it.
class CDefaultIconTable
{
public:
    void Set(int nKind, std::string_view path);
    /// "" for a kind that was never set.
    std::string Get(int nKind) const;

private:
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_mapPaths;
};
