/*
 * Judges address texts by letting inet_pton parse them, so a host name fails here.
 */
#include <board/Network.h>

#include <charconv>
#include <cstdint>

#include <arpa/inet.h>

namespace
{

bool IsAddress(int nFamily, std::string_view text)
{
    in6_addr address = {};
    return inet_pton(nFamily, std::string(text).c_str(), &address) == 1;
}

bool IsHost(std::string_view text)
{
    if (text.starts_with('[') && text.ends_with(']'))
        return IsAddress(AF_INET6, text.substr(1, text.size() - 2));
    return IsAddress(AF_INET, text);
}

bool IsPort(std::string_view text)
{
    uint16_t uPort = 0;
    // Digits must fill the whole text and fit 16 bits: "", "80x" and "70000" fail, while "0"
    // passes.
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), uPort);
    return error == std::errc() && pEnd == text.data() + text.size();
}

} // namespace

bool netIsValidIPV6(const char* pszText)
{
    return pszText != nullptr && IsAddress(AF_INET6, pszText);
}

bool netIsValidIP(const char* pszText)
{
    if (pszText == nullptr)
        return false;
    // A bare IPv6 text is taken whole: in "2001:db8::1:5060" the last group belongs to the
    // address, since a port needs brackets around an IPv6 host.
    if (IsHost(pszText) || netIsValidIPV6(pszText))
        return true;

    const std::string_view text = pszText;
    const size_t nColon = text.rfind(':');
    return nColon != std::string_view::npos && IsHost(text.substr(0, nColon)) && IsPort(text.substr(nColon + 1));
}
