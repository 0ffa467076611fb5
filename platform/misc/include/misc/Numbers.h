// Reading integers from outside text, without overflow and without exceptions.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// Nothing unless the whole text is one number that fits. Blanks and '+' are not part of a number.
template <class T = int>
std::optional<T> ParseNumber(std::string_view text, int nBase = 10)
{
    T value{};
    const char* pEnd = text.data() + text.size();
    const auto [pStop, error] = std::from_chars(text.data(), pEnd, value, nBase);
    if (error != std::errc() || pStop != pEnd)
        return std::nullopt;
    return value;
}

/// The decimal number that the text starts with, after white space and a sign; `nDefault` when there is none.
/// Like atoi, except that a number too large gives the nearest int.
int LeadingNumber(std::string_view text, int nDefault = 0);

/// True for a text of one or more decimal digits.
bool IsAllDigits(std::string_view text);
