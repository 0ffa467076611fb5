#include "paging/PageGroup.h"

#include <board/Network.h>
#include <misc/CharField.h>
#include <misc/Numbers.h>

namespace
{

constexpr int FIRST_MULTICAST_OCTET = 224;
constexpr int LAST_MULTICAST_OCTET = 239;

} // namespace

std::optional<PageGroup> PageGroup::Parse(const std::string& strAddress)
{
    const size_t uColon = strAddress.find(':');
    if (uColon == std::string::npos)
        return std::nullopt;

    const std::string strIP = strAddress.substr(0, uColon);
    const std::optional<uint16_t> uPort = ParseNumber<uint16_t>(std::string_view(strAddress).substr(uColon + 1));
    const int iOctet = LeadingNumber(strIP);
    if (!uPort || !netIsValidIP(strIP.c_str()) || iOctet < FIRST_MULTICAST_OCTET || iOctet > LAST_MULTICAST_OCTET)
        return std::nullopt;
    return PageGroup{strIP, *uPort};
}

void PageGroup::WriteTo(PAGING_PARAM_T& page) const
{
    CopyToField(page.remoteIp, strIP);
    page.udpPort = iPort;
}
