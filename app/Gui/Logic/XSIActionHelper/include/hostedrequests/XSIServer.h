#pragma once

#include <string>
#include <string_view>

/// Where a user's hosted services are, and the login for them.
struct XSIServer
{
    static constexpr unsigned DEFAULT_PORT = 80;

    /// From the account's settings. A port of 0 stands for the default one, whatever the scheme.
    static XSIServer OfAccount(int nAccountId);

    /// The URL under which all of the user's resources lie. It ends in '/'.
    std::string UserRoot() const;

    std::string strUserId;
    std::string strPassword;
    std::string strHost; ///< with the scheme
    unsigned uPort = DEFAULT_PORT;
};

/// Make a value safe as a path segment or in a query. '@', ':' and '*' stay, since ids and feature codes have them.
std::string XSIEscapeSegment(std::string_view value);
std::string XSIEscapeQueryValue(std::string_view value);
