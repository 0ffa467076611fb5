#include <sundry/CommonUnits.h>

#include <string_view>

namespace
{

/// The key that each letter from A to Z is printed on. Being a constant, it serves any thread.
constexpr std::string_view KEY_OF_LETTER = "22233344455566677778889999";

char ToKey(char c)
{
    if (c >= 'A' && c <= 'Z')
        return KEY_OF_LETTER[static_cast<size_t>(c - 'A')];
    if (c >= 'a' && c <= 'z')
        return KEY_OF_LETTER[static_cast<size_t>(c - 'a')];
    return c == ' ' ? '0' : c;
}

} // namespace

std::string CommonUnits_ToKeyString(const std::string& strText)
{
    std::string strKeys = strText;
    for (char& c : strKeys)
        c = ToKey(c);
    return strKeys;
}
