#include "Words.h"

#include <misc/Numbers.h>

#include <algorithm>

std::optional<int> TakeNumberAfter(std::string_view prefix, std::string_view& text)
{
    if (!text.starts_with(prefix))
        return std::nullopt;

    const auto skip = [&](size_t uFrom, const char* pszCharacters) {
        return std::min(text.find_first_not_of(pszCharacters, uFrom), text.size());
    };
    size_t uDigits = skip(prefix.size(), " \t\r\n");
    if (uDigits < text.size() && (text[uDigits] == '+' || text[uDigits] == '-'))
        ++uDigits;
    const size_t uEnd = skip(uDigits, "0123456789");
    if (uEnd == uDigits)
        return std::nullopt;

    const int nNumber = LeadingNumber(text.substr(prefix.size()));
    text.remove_prefix(uEnd);
    return nNumber;
}
