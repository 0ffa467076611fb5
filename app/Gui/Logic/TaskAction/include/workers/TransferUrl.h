#pragma once

#include <string>

namespace NS_TA
{

enum NetworkFileProtocolType
{
    NFP_NONE = 0,
    NFP_HTTP = 1,
    NFP_HTTPS = 2,
    NFP_FTP = 3,
    NFP_TFTP = 4,
};

/// By the scheme, in either case.
NetworkFileProtocolType GetNetworkFileProtocolType(const std::string& strUrl);

/// Splits "scheme://user:password@host:port/path", reading the authority as SplitUrlAuthority() does. Outputs for
/// which the URL has nothing are left alone, and unless a '/' follows the authority so are host and path. An empty URL
/// empties them all and gives false.
bool ParserURLPath(const std::string& strUrl, std::string& strUser, std::string& strPassword, std::string& strHost,
                   std::string& strPath, std::string& strPort, const std::string& strDefaultPort);

/// The URL as it goes out in an upload or a check. That is the URL itself: values are encoded where it is built, and
/// encoding it again would spoil their '%'.
std::string EncodeHttp(const std::string& strUrl);

} // namespace NS_TA
