#include <misc/Url.h>

#include <algorithm>
#include <cstdint>

namespace
{

constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kMask = "******";

template <class Predicate>
std::string Encode(std::string_view value, Predicate isKept)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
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

bool IsUnreserved(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || IsAmong(ch, "-._~");
}

/// The positions in "scheme://user:password@host".
struct UserInfoMarks
{
    size_t uStart;
    size_t uColon;
    size_t uAt;
};

std::optional<UserInfoMarks> FindUserInfo(std::string_view url)
{
    const size_t uSchemeEnd = url.find(kSchemeEnd);
    const size_t uStart = uSchemeEnd != url.npos ? uSchemeEnd + kSchemeEnd.size() : 0;
    const size_t uAt = url.substr(0, url.find('/', uStart)).rfind('@');
    const size_t uColon = url.find(':', uStart);
    if (uAt == url.npos || uColon > uAt)
        return std::nullopt;
    return UserInfoMarks{uStart, uColon, uAt};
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

std::optional<UrlCredentials> SplitUrlCredentials(std::string_view url)
{
    const std::optional<UserInfoMarks> marks = FindUserInfo(url);
    if (!marks)
        return std::nullopt;

    const auto [uStart, uColon, uAt] = *marks;
    return UrlCredentials{std::string(url.substr(uStart, uColon - uStart)),
                          std::string(url.substr(uColon + 1, uAt - uColon - 1)),
                          std::string(url.substr(0, uStart)).append(url.substr(uAt + 1))};
}

std::string MaskUrlPassword(std::string_view url)
{
    const std::optional<UserInfoMarks> marks = FindUserInfo(url);
    if (!marks)
        return std::string(url);
    return std::string(url.substr(0, marks->uColon + 1)).append(kMask).append(url.substr(marks->uAt));
}

std::string UrlForLog(std::string_view url)
{
    const size_t uQuery = url.find('?');
    const size_t uSchemeEnd = url.substr(0, uQuery).find(kSchemeEnd);
    if (uSchemeEnd == url.npos)
        return std::string(url.substr(0, uQuery));

    const size_t uStart = uSchemeEnd + kSchemeEnd.size();
    const size_t uAt = url.substr(0, url.find('/', uStart)).rfind('@');
    const size_t uHost = uAt != url.npos && uAt >= uStart ? uAt + 1 : uStart;
    // A '?' before the '@' is inside a password or starts the query, so neither side is safe to show.
    const size_t uEnd = std::max(uQuery, uHost);
    return std::string(url.substr(0, uStart)).append(url.substr(uHost, uEnd - uHost));
}

std::string MaskSecret(std::string_view secret)
{
    return secret.empty() ? std::string() : std::string(kMask);
}
