// Putting values into URLs, reading them, and keeping secrets out of logs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Writes every byte as %XX except letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view value, std::string_view keep = {});

/// The sparing form, for peers that expect most punctuation as it is: writes as %XX only blanks, control bytes,
/// bytes outside ASCII and those in `encode`.
std::string PercentEncodeOnly(std::string_view value, std::string_view encode);

/// Such a text must not enter a request line, header or command: a line end would start another.
bool HasControlCharacters(std::string_view text);

/// How the phone reads a URL: the one reading behind every request, its login, and what logs and screens show of it.
/// It is the standard's, with the transfer library's guess for a text that names no scheme:
/// - The scheme is a run of letters, digits, '+', '-' and '.' before a ':' and one to three '/' ("http://"). A text
///   without one starts with its authority, which the request then asks by HTTP; so "ann:pw@host/a" has a login.
/// - The authority runs from there to the first '/', '?' or '#'. What follows is path, query and fragment, whatever
///   '@' or ':' they hold.
/// - The user information is what stands before the authority's last '@': "user:password", percent-encoded.
/// - The rest of the authority is the host, then after a ':' the port; an IPv6 address stands in brackets. The
///   authority is a valid one when it names a host, its brackets close and hold no '@', no fourth '/' follows the
///   scheme, and it has no port or a port that is a number from 1 to 65535: "host:" and "host:0" are not. Only a
///   text that starts with neither scheme nor authority, as a file's path does, may go without a host. A missing
///   host and an '@' between brackets are refused because the transfer library would read another host there:
///   without its login, "http://u:p@/other/f" is "http:///other/f", host "other", and the library asks "::1" for
///   "http://x@[::1%25@other]/", where this reading sees the host "other]".
///
/// The request takes the login out of a valid authority only. Logs and screens show scheme, host and port as read,
/// and never the user information. They show "scheme://******" and nothing more where the authority is not a valid
/// one, or where what follows it may be the rest of a login whose password holds an unencoded '/', '?' or '#': that
/// is so when an '@' stands in the path, or in a query or fragment that follows the authority with no path between.
/// So "http://bob:SeCrEt?b@host/" (host "bob", port "SeCrEt"), "http://bob:12345?b@host/" and
/// "http://bob:1234/5678@host/" are masked, though the last two go to a port of "bob", with no login. An '@' in a
/// query after a path is taken for an address, as in "http://host:8080/in?from=sip:1002@pbx", whose log names
/// "host:8080". An empty port is not valid either, though the transfer library then asks the default port: in
/// "http://bob:?b@host/" the ':' starts the password "?b", which a screen would otherwise show.
struct UrlAuthority
{
    std::string_view prefix;                  ///< "scheme://" as written; empty without a scheme
    std::optional<std::string_view> userInfo; ///< "user:password", without its '@'
    std::string_view hostAndPort;
    std::string_view host;                ///< an IPv6 address with its brackets
    std::optional<std::string_view> port; ///< what follows the ':' after the host
    std::string_view rest;                ///< from the '/', '?' or '#' that ends the authority on
    bool bValid = false;
};

UrlAuthority SplitUrlAuthority(std::string_view url);

struct UrlCredentials
{
    std::string strUser;
    std::string strPassword;
    std::string strUrl; ///< without the other two
};

/// Takes "user:password@" out of a valid authority. The user and the password are percent-decoded, once, so that
/// "pw%40x" is the password "pw@x"; a '%' without two hex digits after it stays as it is. Nothing when the URL has
/// no password there.
std::optional<UrlCredentials> SplitUrlCredentials(std::string_view url);

/// True when logs and screens show "scheme://******" for the URL: a log that names its host, port or path on their
/// own must then leave them out.
bool UrlHostMayBeLogin(std::string_view url);

/// A URL as a log may show it: scheme, host, port and path, but no login, query or fragment, where queries carry PINs.
/// "http://ann:pw@host:80/a?pin=1" gives "http://host:80/a".
std::string UrlForLog(std::string_view url);

/// A URL as a screen shows it to the phone's user: whole, but with "******" for the user information.
/// "http://ann:pw@host/a?pin=1" gives "http://******@host/a?pin=1".
std::string UrlForScreen(std::string_view url);

/// What a log shows in place of a secret: nothing of it, not even its length, only whether there is one.
std::string MaskSecret(std::string_view secret);
