#include <hostedrequests/XSIServer.h>

#include <misc/Url.h>
#include <paramdb/ConfigParser.h>

XSIServer XSIServer::OfAccount(int nAccountId)
{
    const auto text = [nAccountId](const char* pszKey) { return configParser_GetAccountString(pszKey, nAccountId); };
    const int nPort = configParser_GetAccountInt(cfg::AccountBroadsoftXSIPort, nAccountId);
    return {text(cfg::AccountBroadsoftXSIUserID), text(cfg::AccountBroadsoftXSIPassword),
            text(cfg::AccountBroadsoftXSIServerType) + "://" + text(cfg::AccountBroadsoftXSIHostAddr),
            nPort != 0 ? static_cast<unsigned>(nPort) : DEFAULT_PORT};
}

std::string XSIServer::UserRoot() const
{
    std::string strRoot = strHost;
    if (strRoot.ends_with('/') || strRoot.ends_with('\\'))
        strRoot.pop_back();

    strRoot += ':' + std::to_string(uPort) + "/com.broadsoft.xsi-actions/v2.0/user/" + XSIEscapeSegment(strUserId);
    return strRoot.ends_with('/') ? strRoot : strRoot + '/';
}

std::string XSIEscapeSegment(std::string_view value)
{
    return PercentEncodeOnly(value, "%/\\?#&");
}

std::string XSIEscapeQueryValue(std::string_view value)
{
    return PercentEncodeOnly(value, "%/\\?#&+");
}
