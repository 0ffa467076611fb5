#pragma once

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

/// Reads a text from the network piece by piece. A step that does not match takes nothing.
class CTextScanner
{
public:
    explicit CTextScanner(std::string_view text) : m_rest(text) {}

    bool Skip(std::string_view literal)
    {
        if (!m_rest.starts_with(literal))
            return false;

        m_rest.remove_prefix(literal.size());
        return true;
    }

    /// A decimal number of at most `nWidth` characters, after any blanks. One too large for an int gives the limit.
    std::optional<int> Number(size_t nWidth = std::string_view::npos)
    {
        std::string_view text = WithoutLeadingBlanks();
        if (text.starts_with('+'))
            text.remove_prefix(1);

        int iValue = 0;
        const auto result = std::from_chars(text.data(), text.data() + std::min(nWidth, text.size()), iValue);
        if (result.ec == std::errc::invalid_argument)
            return std::nullopt;
        if (result.ec == std::errc::result_out_of_range)
            iValue = text.starts_with('-') ? INT_MIN : INT_MAX;

        m_rest = text.substr(static_cast<size_t>(result.ptr - text.data()));
        return iValue;
    }

    /// The text before the first of these characters, or all that is left.
    std::string_view Until(std::string_view delimiters)
    {
        const std::string_view piece = m_rest.substr(0, m_rest.find_first_of(delimiters));
        m_rest.remove_prefix(piece.size());
        return piece;
    }

    std::string_view Word()
    {
        m_rest = WithoutLeadingBlanks();
        return Until(BLANKS);
    }

private:
    static constexpr std::string_view BLANKS = " \t\r\n\v\f";

    std::string_view WithoutLeadingBlanks() const
    {
        return m_rest.substr(std::min(m_rest.find_first_not_of(BLANKS), m_rest.size()));
    }

    std::string_view m_rest;
};
