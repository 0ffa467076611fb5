#include <misc/Numbers.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

int LeadingNumber(std::string_view text, int nDefault)
{
    const std::string strTerminated(text);
    char* pEnd = nullptr;
    const long long nValue = std::strtoll(strTerminated.c_str(), &pEnd, 10);
    if (pEnd == strTerminated.c_str())
        return nDefault;
    return static_cast<int>(std::clamp<long long>(nValue, INT_MIN, INT_MAX));
}

bool IsAllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}
