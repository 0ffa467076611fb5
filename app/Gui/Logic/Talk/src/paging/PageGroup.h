#pragma once

#include <multicast/PagingParam.h>

#include <optional>
#include <string>

/// A multicast address and its port.
struct PageGroup
{
    /// Reads "ip:port"; nothing unless the address is an IPv4 multicast address.
    static std::optional<PageGroup> Parse(const std::string& strAddress);
    static PageGroup Of(const PAGING_PARAM_T& page) { return {page.remoteIp, page.udpPort}; }

    void WriteTo(PAGING_PARAM_T& page) const;
    std::string ToText() const { return strIP + ':' + std::to_string(iPort); }
    bool operator==(const PageGroup&) const = default;

    std::string strIP;
    int iPort = 0;
};
