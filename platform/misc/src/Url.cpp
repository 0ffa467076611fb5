#include <misc/Url.h>

#include <misc/Numbers.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace
{

constexpr std::string_view kMask = "******";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kAuthorityEnd = "/?#";
constexpr std::string_view kQueryOrFragment = "?#";
/// The transfer library reads a longer run as the start of a host.
constexpr size_t kMaxSchemeLength = 40;
/// The transfer library refuses a URL with more '/' after the scheme.
constexpr size_t kMaxSchemeSlashes = 3;
constexpr int kHighestPort = UINT16_MAX;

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

bool IsLetterOrDigit(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

bool IsUnreserved(char ch)
{
    return IsLetterOrDigit(ch) || IsAmong(ch, "-._~");
}

bool IsSchemeCharacter(char ch)
{
    return IsLetterOrDigit(ch) || IsAmong(ch, "+-.");
}

/// "scheme:" and its '/', or nothing when the text does not start with a scheme.
std::string_view SchemePrefix(std::string_view url)
{
    const size_t uColon = std::find_if_not(url.begin(), url.end(), IsSchemeCharacter) - url.begin();
    if (uColon == 0 || uColon > kMaxSchemeLength || url.substr(uColon, 2) != ":/")
        return {};
    const size_t uSlashes = url.substr(uColon + 1, kMaxSchemeSlashes).find_first_not_of('/');
    return url.substr(0, uColon + 1 + std::min(uSlashes, kMaxSchemeSlashes));
}

/// Splits "user:password@host:port". The colons of an IPv6 address stand inside brackets.
void SplitAuthority(std::string_view authority, UrlAuthority& parts)
{
    const size_t uAt = authority.rfind('@');
    if (uAt != authority.npos)
        parts.userInfo = authority.substr(0, uAt);
    const std::string_view text = parts.hostAndPort = authority.substr(parts.userInfo ? uAt + 1 : 0);
    const size_t uColon = text.find(':', text.starts_with('[') ? text.find(']') : 0);
    parts.host = text.substr(0, uColon);
    if (uColon != text.npos)
        parts.port = text.substr(uColon + 1);
}

bool IsValidPort(std::string_view port)
{
    const std::optional<int> number = IsAllDigits(port) ? ParseNumber(port) : std::nullopt;
    return number && *number >= 1 && *number <= kHighestPort;
}

/// An '@' after a '[' that no ']' has closed yet.
bool HasAtInsideBrackets(std::string_view authority)
{
    bool bInside = false;
    for (const char ch : authority)
    {
        if (ch == '@' && bInside)
            return true;
        if (ch == '[' || ch == ']')
            bInside = ch == '[';
    }
    return false;
}

bool IsValidAuthority(const UrlAuthority& parts, std::string_view authority)
{
    const bool bNamesHost = !parts.host.empty() || (authority.empty() && parts.prefix.empty());
    const bool bBracketsClose = !parts.host.starts_with('[') || parts.host.ends_with(']');
    return bNamesHost && bBracketsClose && !HasAtInsideBrackets(authority) && (!parts.port || IsValidPort(*parts.port));
}

/// An '@' in the path, or in a query or fragment straight after the authority, may end a login whose password
/// holds a '/', '?' or '#'.
bool MayHoldRestOfLogin(std::string_view rest)
{
    const size_t uEnd = rest.starts_with('/') ? rest.find_first_of(kQueryOrFragment) : rest.npos;
    return rest.substr(0, uEnd).find('@') != rest.npos;
}

bool IsShownMasked(const UrlAuthority& parts)
{
    return !parts.bValid || MayHoldRestOfLogin(parts.rest);
}

/// What logs and screens show for a URL that may hold a login where this reading does not see one.
std::string Masked(const UrlAuthority& parts)
{
    const std::string_view scheme = parts.prefix.substr(0, parts.prefix.find(':'));
    return scheme.empty() ? std::string(kMask) : std::string(scheme).append("://").append(kMask);
}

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
    UrlAuthority parts;
    parts.prefix = SchemePrefix(url);
    const std::string_view afterPrefix = url.substr(parts.prefix.size());
    const std::string_view authority = afterPrefix.substr(0, afterPrefix.find_first_of(kAuthorityEnd));
    parts.rest = afterPrefix.substr(authority.size());
    SplitAuthority(authority, parts);
    // The transfer library refuses more '/' after the scheme than it takes.
    parts.bValid = IsValidAuthority(parts, authority) && (parts.prefix.empty() || !afterPrefix.starts_with('/'));
    return parts;
}

std::optional<UrlCredentials> SplitUrlCredentials(std::string_view url)
{
    const UrlAuthority parts = SplitUrlAuthority(url);
    const size_t uColon = parts.bValid && parts.userInfo ? parts.userInfo->find(':') : std::string_view::npos;
    if (uColon == std::string_view::npos)
        return std::nullopt;

    return UrlCredentials{PercentDecode(parts.userInfo->substr(0, uColon)),
                          PercentDecode(parts.userInfo->substr(uColon + 1)),
                          std::string(parts.prefix).append(parts.hostAndPort).append(parts.rest)};
}

bool UrlHostMayBeLogin(std::string_view url)
{
    return IsShownMasked(SplitUrlAuthority(url));
}

std::string UrlForLog(std::string_view url)
{
    const UrlAuthority parts = SplitUrlAuthority(url);
    if (IsShownMasked(parts))
        return Masked(parts);
    const std::string_view path = parts.rest.substr(0, parts.rest.find_first_of(kQueryOrFragment));
    return std::string(parts.prefix).append(parts.hostAndPort).append(path);
}

std::string UrlForScreen(std::string_view url)
{
    const UrlAuthority parts = SplitUrlAuthority(url);
    if (IsShownMasked(parts))
        return Masked(parts);
    std::string shown(parts.prefix);
    if (parts.userInfo)
        shown.append(kMask).append("@");
    return shown.append(parts.hostAndPort).append(parts.rest);
}

std::string MaskSecret(std::string_view secret)
{
    return secret.empty() ? std::string() : std::string(kMask);
}
