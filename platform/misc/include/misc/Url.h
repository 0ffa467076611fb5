// Putting values into URLs, and keeping secrets out of logs.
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

/// The parts of "scheme://user:password@host:port/path?query#fragment", as views into the text.
struct UrlAuthority
{
    std::string_view prefix;                  ///< "scheme://"; empty for a text that starts with the authority
    std::optional<std::string_view> userInfo; ///< "user:password", without its '@'
    std::string_view hostAndPort;
    std::string_view rest; ///< from the '/', '?' or '#' that ends the authority on
};

/// The one reading of a URL's authority for requests and credentials: it follows "scheme://" (or starts the text when
/// there is none) and ends at the first '/', '?' or '#'; its user information is what stands before its last '@'.
/// An '@' or ':' in the path, query or fragment therefore never names the host or a login.
UrlAuthority SplitUrlAuthority(std::string_view url);

struct UrlCredentials
{
    std::string strUser;
    std::string strPassword;
    std::string strUrl; ///< without the other two
};

/// Takes "user:password@" out of the authority. The user and the password are percent-decoded, once, so that
/// "pw%40x" is the password "pw@x"; a '%' without two hex digits after it stays as it is. Nothing when the URL has
/// no password there.
std::optional<UrlCredentials> SplitUrlCredentials(std::string_view url);

/// True when an '@' that may end a login (see UrlForLog()) stands after the end of the authority. A writer may leave
/// a '/', '?' or '#' of a password unencoded, so that what SplitUrlAuthority() reads as host and port is then the user
/// and the password: such a URL must not have its host or port logged or shown.
bool UrlHostMayBeLogin(std::string_view url);

/// A URL as a log may show it: without query and fragment, and without everything from "://" to the last '@' that
/// may end a login, since a writer may leave a '/', '?' or '#' unencoded in a password. "http://ann:pa/ss@host/a?pin=1"
/// gives "http://host/a". An '@' after a '?' or '#' may end a login only when a ':' stands before them, where a
/// password may begin; then what comes after it may be the query as well as the host, and all of it gives way to
/// "******": "http://ann:pa?ss@host/a" and "http://host:80/a?to=sip:u@pbx" give "http://******", while
/// "http://host/a?to=sip:u@pbx" gives "http://host/a". A text without "://" loses only what follows a '?'.
std::string UrlForLog(std::string_view url);

/// A URL as a screen shows it to the phone's user: whole, but for everything from "://" to the same '@', which becomes
/// "******@". "http://ann:pa/ss@host/a?pin=1" gives "http://******@host/a?pin=1".
std::string UrlForScreen(std::string_view url);

/// What a log shows in place of a secret: nothing of it, not even its length, only whether there is one.
std::string MaskSecret(std::string_view secret);
