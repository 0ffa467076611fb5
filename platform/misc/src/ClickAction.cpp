#include <misc/ClickAction.h>

#include <misc/Numbers.h>
#include <misc/Text.h>

bool CommonAPI_ParseActionInfo(std::string* pAction, std::string* pContent, std::string_view clickAction)
{
    const std::string strTrimmed = CommonAPI_TrimWhitespaceFromString(clickAction);
    const std::string_view text = strTrimmed;
    const size_t uOpen = text.find('(');
    if (uOpen == 0 || uOpen == text.npos || text.back() != ')')
        return false;

    if (pAction != nullptr)
        *pAction = CommonAPI_TrimWhitespaceFromString(text.substr(0, uOpen));
    if (pContent != nullptr)
        *pContent = CommonAPI_TrimWhitespaceFromString(text.substr(uOpen + 1, text.size() - uOpen - 2));
    return true;
}

int CommonAPI_ParseIdByClickAction(std::string_view clickAction, std::string_view pattern)
{
    if (!pattern.ends_with('x'))
        return -1;

    const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
    for (size_t uAt = clickAction.find(prefix); uAt != clickAction.npos; uAt = clickAction.find(prefix, uAt + 1))
    {
        const std::string_view rest = clickAction.substr(uAt + prefix.size());
        if (const std::optional<int> number = ParseNumber(rest.substr(0, rest.find_first_not_of("0123456789"))))
            return *number - 1;
    }
    return -1;
}
