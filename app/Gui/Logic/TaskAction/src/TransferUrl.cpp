#include <workers/TransferUrl.h>

#include <misc/Text.h>

namespace NS_TA
{
namespace
{

constexpr std::string_view kSchemeEnd = "://";

struct Scheme
{
    std::string_view prefix;
    NetworkFileProtocolType eType;
};
constexpr Scheme kSchemes[] = {
    {"http://", NFP_HTTP}, {"https://", NFP_HTTPS}, {"ftp://", NFP_FTP}, {"tftp://", NFP_TFTP}};

void SplitPort(std::string& strHost, std::string& strPort, const std::string& strDefaultPort)
{
    // The colons of an IPv6 address stand inside brackets.
    const size_t uColon = strHost.find(':', strHost.starts_with('[') ? strHost.find(']') : 0);
    strPort = uColon != strHost.npos ? strHost.substr(uColon + 1) : strDefaultPort;
    strHost = strHost.substr(0, uColon);
}

} // namespace

NetworkFileProtocolType GetNetworkFileProtocolType(const std::string& strUrl)
{
    for (const Scheme& scheme : kSchemes)
    {
        if (StartsWithNoCase(strUrl, scheme.prefix))
            return scheme.eType;
    }
    return NFP_NONE;
}

bool ParserURLPath(const std::string& strUrl, std::string& strUser, std::string& strPassword, std::string& strHost,
                   std::string& strPath, std::string& strPort, const std::string& strDefaultPort)
{
    if (strUrl.empty())
    {
        strUser = strPassword = strHost = strPath = strPort = "";
        return false;
    }

    std::string_view rest = strUrl;
    if (const size_t uSchemeEnd = rest.find(kSchemeEnd); uSchemeEnd != rest.npos)
        rest.remove_prefix(uSchemeEnd + kSchemeEnd.size());

    // An '@' in the path must not turn what follows it into the host that gets the credentials.
    if (const size_t uAt = rest.substr(0, rest.find('/')).find('@'); uAt != rest.npos)
    {
        if (const size_t uColon = rest.find(':'); uColon < uAt)
        {
            strUser = rest.substr(0, uColon);
            strPassword = rest.substr(uColon + 1, uAt - uColon - 1);
        }
        rest.remove_prefix(uAt + 1);
    }

    if (const size_t uSlash = rest.find('/'); uSlash != rest.npos)
    {
        strHost = rest.substr(0, uSlash);
        strPath = rest.substr(uSlash + 1);
    }
    if (!strHost.empty())
        SplitPort(strHost, strPort, strDefaultPort);
    return true;
}

std::string EncodeHttp(const std::string& strUrl)
{
    return strUrl;
}

} // namespace NS_TA
