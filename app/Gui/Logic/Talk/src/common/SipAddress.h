#pragma once

#include <callcore/CallTypes.h>

#include <optional>
#include <string>
#include <string_view>

/// The longest user or host of a URI that a request from outside may carry; the number may have MAX_NUMBER_LENGTH.
inline constexpr size_t MAX_URI_PART_LENGTH = 99;

inline constexpr std::string_view SIP_SCHEME = "sip:";

struct SipAddress
{
    std::string strUser;
    std::string strHost;

    /// Reads "[sip:]user@host", where the host ends at white space. A part that is not there stays empty.
    static SipAddress Split(std::string_view text);
    /// Nothing unless both parts are there.
    static std::optional<SipAddress> Parse(std::string_view text);
    /// As Parse, but "sip:" is required.
    static std::optional<SipAddress> ParseURI(std::string_view text);

    std::string ToURI() const { return std::string(SIP_SCHEME) + strUser + '@' + strHost; }
};

/// The first run of characters without white space.
std::string FirstWord(std::string_view text);

/// A number or URI as it may be logged under password dialling.
std::string MaskForLog(const std::string& strNumber);
/// The same for a text that was made from a dialled number, and may have its password anywhere.
std::string MaskForLog(std::string strDerived, const std::string& strDialed);
