#include <misc/Url.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace
{

constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kMask = "******";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

template <class Predicate>
std::string Encode(std::string_view value, Predicate isKept)
{
    std::string result;
    for (const char ch : value)
    {
        const auto byte = static_cast<uint8_t>(ch);
        if (isKept(ch))
            result += ch;
        else
            result += {'%', kHexDigits[byte / kHexDigits.size()], kHexDigits[byte % kHexDigits.size()]};
    }
    return result;
}

bool IsAmong(char ch, std::string_view characters)
{
    return characters.find(ch) != characters.npos;
}

bool IsLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsLetterOrDigit(char ch)
{
    return IsLetter(ch) || (ch >= '0' && ch <= '9');
}

bool IsUnreserved(char ch)
{
    return IsLetterOrDigit(ch) || IsAmong(ch, "-._~");
}

constexpr std::string_view kAuthorityEnd = "/?#";
constexpr std::string_view kQueryOrFragment = "?#";

bool IsSchemeCharacter(char ch)
{
    return IsLetterOrDigit(ch) || IsAmong(ch, "+-.");
}

/// Where the authority starts: after "scheme://", or 0 when the text does not begin with a scheme.
size_t AuthorityStart(std::string_view url)
{
    const size_t uSchemeEnd = url.find(kSchemeEnd);
    const std::string_view scheme = url.substr(0, uSchemeEnd);
    const bool bScheme = uSchemeEnd != url.npos && !scheme.empty() && IsLetter(scheme.front()) &&
                         std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter);
    return bScheme ? uSchemeEnd + kSchemeEnd.size() : 0;
}

} // namespace

std::string PercentEncode(std::string_view value, std::string_view keep)
{
    return Encode(value, [keep](char ch) { return IsUnreserved(ch) || IsAmong(ch, keep); });
}

std::string PercentEncodeOnly(std::string_view value, std::string_view encode)
{
    return Encode(value, [encode](char ch) { return ch >= '!' && ch <= '~' && !IsAmong(ch, encode); });
}

bool HasControlCharacters(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<uint8_t>(ch) < ' ' || ch == '\x7F'; });
}

UrlAuthority SplitUrlAuthority(std::string_view url)
{
    const size_t uStart = AuthorityStart(url);
    const std::string_view authority = url.substr(uStart, url.find_first_of(kAuthorityEnd, uStart) - uStart);
    const size_t uAt = authority.rfind('@');
    const bool bUserInfo = uAt != authority.npos;
    return {.prefix = url.substr(0, uStart),
            .userInfo = bUserInfo ? std::optional(authority.substr(0, uAt)) : std::nullopt,
            .hostAndPort = bUserInfo ? authority.substr(uAt + 1) : authority,
            .rest = url.substr(uStart + authority.size())};
}

namespace
{

/// -1 for a character that is no hex digit.
int HexValue(char ch)
{
    const size_t uValue = kHexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    return uValue != kHexDigits.npos ? static_cast<int>(uValue) : -1;
}

std::string PercentDecode(std::string_view text)
{
    constexpr int kBase = static_cast<int>(kHexDigits.size());
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int nHigh = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int nLow = nHigh >= 0 ? HexValue(text[i + 2]) : -1;
        if (nLow < 0)
        {
            result += text[i];
            continue;
        }
        result += static_cast<char>(nHigh * kBase + nLow);
        i += 2;
    }
    return result;
}

} // namespace

std::optional<UrlCredentials> SplitUrlCredentials(std::string_view url)
{
    const UrlAuthority parts = SplitUrlAuthority(url);
    const size_t uColon = parts.userInfo ? parts.userInfo->find(':') : std::string_view::npos;
    if (uColon == std::string_view::npos)
        return std::nullopt;

    return UrlCredentials{PercentDecode(parts.userInfo->substr(0, uColon)),
                          PercentDecode(parts.userInfo->substr(uColon + 1)),
                          std::string(parts.prefix).append(parts.hostAndPort).append(parts.rest)};
}

namespace
{

/// The last '@' of the text after "scheme://" that may end a login, npos when none may. A writer may leave a '/', '?'
/// or '#' unencoded in a password, which starts at the first ':' of the login. With no ':' before the first '?' or '#',
/// a password could only begin after them, inside a user name; an '@' there belongs to the query or the fragment.
size_t LoginEnd(std::string_view afterScheme)
{
    const std::string_view beforeQuery = afterScheme.substr(0, afterScheme.find_first_of(kQueryOrFragment));
    return (beforeQuery.find(':') != beforeQuery.npos ? afterScheme : beforeQuery).rfind('@');
}

/// Where the host of a URL that a person or a log may see begins: after the '@' that may end a login. npos for a text
/// without "://" before its query.
size_t ShownHostStart(std::string_view url, size_t& uAfterScheme)
{
    const std::string_view beforeQuery = url.substr(0, url.find_first_of(kQueryOrFragment));
    const size_t uSchemeEnd = beforeQuery.find(kSchemeEnd);
    if (uSchemeEnd == url.npos)
        return url.npos;

    uAfterScheme = uSchemeEnd + kSchemeEnd.size();
    const size_t uAt = LoginEnd(url.substr(uAfterScheme));
    return uAt != url.npos ? uAfterScheme + uAt + 1 : uAfterScheme;
}

} // namespace

bool UrlHostMayBeLogin(std::string_view url)
{
    const UrlAuthority parts = SplitUrlAuthority(url);
    const std::string_view afterScheme = url.substr(parts.prefix.size());
    const size_t uAt = LoginEnd(afterScheme);
    return uAt != afterScheme.npos && uAt >= afterScheme.size() - parts.rest.size();
}

std::string UrlForScreen(std::string_view url)
{
    size_t uAfterScheme = 0;
    const size_t uHost = ShownHostStart(url, uAfterScheme);
    if (uHost == url.npos)
        return std::string(url);

    std::string shown(url.substr(0, uAfterScheme));
    if (uHost > uAfterScheme)
        shown.append(kMask).append("@");
    return shown.append(url.substr(uHost));
}

std::string UrlForLog(std::string_view url)
{
    size_t uAfterScheme = 0;
    const size_t uHost = ShownHostStart(url, uAfterScheme);
    if (uHost == url.npos)
        return std::string(url.substr(0, url.find('?')));

    const std::string_view beforeQuery = url.substr(0, url.find_first_of(kQueryOrFragment));
    const std::string shown(url.substr(0, uAfterScheme));
    // Past a '?' or '#', what follows the '@' may be the query as well as the host.
    if (uHost > beforeQuery.size())
        return shown + std::string(kMask);
    return shown + std::string(beforeQuery.substr(uHost));
}

std::string MaskSecret(std::string_view secret)
{
    return secret.empty() ? std::string() : std::string(kMask);
}
