#include <misc/CharField.h>

#include <misc/Unicode.h>

bool CopyToField(char* pField, size_t uFieldSize, std::string_view text)
{
    if (uFieldSize == 0)
        return false;

    const std::string_view kept = Utf8Prefix(text, uFieldSize - 1);
    if (!kept.empty())
        std::memmove(pField, kept.data(), kept.size());
    std::memset(pField + kept.size(), 0, uFieldSize - kept.size());
    return kept.size() == text.size();
}
