#include <workers/TransferUrl.h>

#include <misc/Text.h>
#include <misc/Url.h>

namespace NS_TA
{
namespace
{

struct Scheme
{
    std::string_view prefix;
    NetworkFileProtocolType eType;
};
constexpr Scheme kSchemes[] = {
    {"http://", NFP_HTTP}, {"https://", NFP_HTTPS}, {"ftp://", NFP_FTP}, {"tftp://", NFP_TFTP}};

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

    if (std::optional<UrlCredentials> login = SplitUrlCredentials(strUrl))
    {
        strUser = std::move(login->strUser);
        strPassword = std::move(login->strPassword);
    }
    const UrlAuthority url = SplitUrlAuthority(strUrl);
    if (!url.rest.starts_with('/'))
        return true;
    strHost = url.host;
    strPath = url.rest.substr(1);
    if (!strHost.empty())
        strPort = url.port.value_or(strDefaultPort);
    return true;
}

std::string EncodeHttp(const std::string& strUrl)
{
    return strUrl;
}

} // namespace NS_TA
