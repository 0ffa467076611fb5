/*
 * Splits SIP addresses into user and host, and hides dialled passwords before a number reaches the
 * log. ParseURI insists on the scheme and hands over to Parse, which refuses what Split leaves
 * without a host. Both MaskForLog forms work on text without scheme, cleaned, because HidePSW
 * judges the bare number.
 */
#include "common/SipAddress.h"

#include <callcore/CallFunctions.h>

#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace
{

std::string_view WithoutScheme(std::string_view text)
{
    return text.starts_with(SIP_SCHEME) ? text.substr(SIP_SCHEME.size()) : text;
}

std::string Cleaned(std::string_view text)
{
    std::string strCleaned(text);
    RemoveInvalidChar(strCleaned);
    return strCleaned;
}

/// The characters of a number that password dialling hides; empty when it hides none.
std::string PasswordOf(const std::string& strNumber)
{
    if (HidePSW(strNumber) == strNumber)
        return {};
    return strNumber.substr(configParser_GetConfigString(cfg::PSWDialPrefix).size(),
                            static_cast<size_t>(configParser_GetConfigInt(cfg::PSWDialLength)));
}

} // namespace

SipAddress SipAddress::Split(std::string_view text)
{
    text = WithoutScheme(text);
    const size_t uAt = text.find('@');
    // A text that starts with '@' loses its host as well, so that Parse refuses it.
    if (uAt == 0)
        return {};
    if (uAt == std::string_view::npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, uAt)), FirstWord(text.substr(uAt + 1))};
}

std::optional<SipAddress> SipAddress::Parse(std::string_view text)
{
    SipAddress address = Split(text);
    if (address.strHost.empty())
        return std::nullopt;
    return address;
}

std::optional<SipAddress> SipAddress::ParseURI(std::string_view text)
{
    return text.starts_with(SIP_SCHEME) ? Parse(text) : std::nullopt;
}

std::string FirstWord(std::string_view text)
{
    constexpr char WHITE_SPACE[] = " \t\n\v\f\r";
    // For blank text the search gives npos, and the clamp to the size keeps remove_prefix within
    // the view.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return std::string(text.substr(0, text.find_first_of(WHITE_SPACE)));
}

std::string MaskForLog(const std::string& strNumber)
{
    const std::string_view rest = WithoutScheme(strNumber);
    const std::string strCleaned = Cleaned(rest);
    const std::string strMasked = HidePSW(strCleaned);
    // The size difference is the length of the scheme: 10 characters with 6 left after it keep the
    // first 4.
    return strMasked == strCleaned ? strNumber : strNumber.substr(0, strNumber.size() - rest.size()) + strMasked;
}

std::string MaskForLog(std::string strDerived, const std::string& strDialed)
{
    const std::string strMasked = MaskForLog(strDerived);
    const std::string strPassword = PasswordOf(Cleaned(WithoutScheme(strDialed)));
    if (strMasked != strDerived || strPassword.empty())
        return strMasked;

    // The password was cut from cleaned text, so this text must be cleaned too before the two can
    // match.
    RemoveInvalidChar(strDerived);
    ReplaceSubString(strDerived, strPassword, std::string(strPassword.size(), '*'));
    return strDerived;
}
