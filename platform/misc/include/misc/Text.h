// Everyday work on UTF-8 text. Only ASCII letters have a case. Any thread may call these.
#pragma once

#include <list>
#include <string>
#include <string_view>

enum StringConvertType
{
    SCT_TO_UPPER = 0,
    SCT_TO_LOWER = 1,
};

enum StringTrimType
{
    STT_LEADING = 1,
    STT_TRAILING = 2,
    STT_BOTH = STT_LEADING | STT_TRAILING,
};

enum StringMatchType
{
    SMT_WHOLE = 0,    ///< the text is the key
    SMT_CONTAINS = 1, ///< the key occurs anywhere, so whatever matches a key also matches its beginnings
};

std::string CommonAPI_FormatString(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

std::string CommonAPI_StringConvert(std::string_view text, StringConvertType eType);

/// Takes off any of `characters` at the chosen ends.
std::string CommonAPI_TrimString(std::string_view text, std::string_view characters, StringTrimType eType = STT_BOTH);
std::string CommonAPI_TrimWhitespaceFromString(std::string_view text, StringTrimType eType = STT_BOTH);

/// Replaces every `from`, left to right, and does not look at what it put in. An empty `from` changes nothing.
std::string CommonAPI_TranslateString(std::string_view text, std::string_view from, std::string_view to);

/// Appends the entries of a list such as "112, 911" without the white space around them, leaving out empty ones.
/// False when there was none.
bool CommonAPI_ParseStringBySeparator(std::string_view text, char separator, std::list<std::string>& entries);

/// The one test of every directory and history search.
bool CommonAPI_StringMatch(std::string_view text, std::string_view key, bool bCaseSensitive = false,
                           StringMatchType eType = SMT_CONTAINS);

/// True for a key that is not empty and holds only what the keypad types directly: digits, '*' and '#'.
bool CommonAPI_IsSearchByT9(std::string_view key);

/// Below, equal to or above 0, like strcasecmp.
int CompareNoCase(std::string_view first, std::string_view second);

inline bool EqualsNoCase(std::string_view first, std::string_view second)
{
    return first.size() == second.size() && CompareNoCase(first, second) == 0;
}

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

inline bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

/// For a text that may be null.
inline std::string_view TextOrEmpty(const char* pszText)
{
    return pszText != nullptr ? pszText : "";
}
