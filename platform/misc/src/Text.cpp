#include <misc/Text.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char kCaseBit = 'a' - 'A';

char ToLower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char ToUpper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool SameLetter(char first, char second)
{
    return ToLower(first) == ToLower(second);
}

/// Every directory search calls this for every entry, so the key's first character is looked for with one
/// comparison a byte: a letter and its capital differ only in the bit that folding sets.
bool ContainsNoCase(std::string_view text, std::string_view key)
{
    if (key.size() > text.size())
        return false;
    const auto restMatchesAt = [&](size_t uAt) {
        for (size_t i = 1; i < key.size(); ++i)
        {
            if (!SameLetter(text[uAt + i], key[i]))
                return false;
        }
        return true;
    };
    const char first = ToLower(key.front());
    const char fold = first >= 'a' && first <= 'z' ? kCaseBit : 0;
    for (size_t uAt = 0; uAt + key.size() <= text.size(); ++uAt)
    {
        if (static_cast<char>(text[uAt] | fold) == first && restMatchesAt(uAt))
            return true;
    }
    return false;
}

} // namespace

std::string CommonAPI_FormatString(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, args);
    va_end(args);
    if (nLength <= 0)
        return {};

    std::string result(static_cast<size_t>(nLength), '\0');
    va_start(args, pszFormat);
    std::vsnprintf(result.data(), result.size() + 1, pszFormat, args);
    va_end(args);
    return result;
}

std::string CommonAPI_StringConvert(std::string_view text, StringConvertType eType)
{
    std::string result(text);
    for (char& ch : result)
        ch = eType == SCT_TO_LOWER ? ToLower(ch) : ToUpper(ch);
    return result;
}

std::string CommonAPI_TrimString(std::string_view text, std::string_view characters, StringTrimType eType)
{
    if (eType & STT_LEADING)
        text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    if (eType & STT_TRAILING)
        text = text.substr(0, text.find_last_not_of(characters) + 1);
    return std::string(text);
}

std::string CommonAPI_TrimWhitespaceFromString(std::string_view text, StringTrimType eType)
{
    return CommonAPI_TrimString(text, kWhiteSpace, eType);
}

std::string CommonAPI_TranslateString(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t uFound = 0; !from.empty() && (uFound = text.find(from)) != text.npos;)
    {
        result.append(text.substr(0, uFound)).append(to);
        text.remove_prefix(uFound + from.size());
    }
    return result.append(text);
}

bool CommonAPI_ParseStringBySeparator(std::string_view text, char separator, std::list<std::string>& entries)
{
    const size_t uBefore = entries.size();
    while (!text.empty())
    {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (std::string entry = CommonAPI_TrimWhitespaceFromString(piece); !entry.empty())
            entries.push_back(std::move(entry));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return entries.size() > uBefore;
}

bool CommonAPI_StringMatch(std::string_view text, std::string_view key, bool bCaseSensitive, StringMatchType eType)
{
    if (eType == SMT_WHOLE)
        return bCaseSensitive ? text == key : EqualsNoCase(text, key);
    if (bCaseSensitive || key.empty())
        return text.find(key) != text.npos;
    return ContainsNoCase(text, key);
}

bool CommonAPI_IsSearchByT9(std::string_view key)
{
    return !key.empty() && key.find_first_not_of("0123456789*#") == key.npos;
}

int CompareNoCase(std::string_view first, std::string_view second)
{
    const auto [itFirst, itSecond] =
        std::mismatch(first.begin(), first.end(), second.begin(), second.end(), SameLetter);
    if (itFirst == first.end() || itSecond == second.end())
        return int{itFirst != first.end()} - int{itSecond != second.end()};
    return static_cast<unsigned char>(ToLower(*itFirst)) - static_cast<unsigned char>(ToLower(*itSecond));
}
