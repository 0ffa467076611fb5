#include "Query.h"

#include <misc/Text.h>

#include <algorithm>
#include <cctype>

namespace dirclient
{
namespace
{

constexpr char kPlaceholder = '%';

/// RFC 4515.
std::string EscapeKey(std::string_view key)
{
    std::string strEscaped;
    for (const char ch : key)
    {
        if (ch == '(' || ch == ')' || ch == '*' || ch == '\\' || ch == '\0')
            strEscaped += CommonAPI_FormatString("\\%02x", ch);
        else
            strEscaped += ch;
    }
    return strEscaped;
}

/// A wildcard is allowed after a plain '=', not after "~=", ">=" and the like, and not twice in a row.
bool TakesWildcard(std::string_view pattern, size_t uPlaceholder)
{
    const std::string_view attribute = pattern.substr(0, pattern.rfind('=', uPlaceholder));
    const bool bPlainEquality = !attribute.empty() && std::string_view("~<>:").find(attribute.back()) == pattern.npos;
    return bPlainEquality && !pattern.substr(uPlaceholder + 1).starts_with('*');
}

std::string ExpandFilter(std::string_view configured, const std::string& strEscapedKey)
{
    const std::string strPattern = CommonAPI_TrimWhitespaceFromString(configured);
    std::string strFilter;
    for (size_t uAt = 0; uAt < strPattern.size(); ++uAt)
    {
        if (strPattern[uAt] != kPlaceholder)
            strFilter += strPattern[uAt];
        else
            strFilter += TakesWildcard(strPattern, uAt) ? strEscapedKey + '*' : strEscapedKey;
    }
    return strFilter.empty() || strFilter.starts_with('(') ? strFilter : '(' + strFilter + ')';
}

std::list<std::string> AttributeNames(std::string_view list)
{
    std::list<std::string> names;
    CommonAPI_ParseStringBySeparator(CommonAPI_TranslateString(list, ",", " "), ' ', names);
    return names;
}

std::list<std::string> AllValues(std::string_view attributes, const ValueReader& valuesOf)
{
    std::list<std::string> values;
    for (const std::string& strAttribute : AttributeNames(attributes))
        values.splice(values.end(), valuesOf(strAttribute));
    return values;
}

/// Empty when none of the attributes that the format names has a value.
std::string ExpandDisplayName(std::string_view format, const ValueReader& valuesOf)
{
    std::string strName;
    bool bAnyValue = false;
    for (auto it = format.begin(); it != format.end();)
    {
        if (*it != kPlaceholder)
        {
            strName += *it++;
            continue;
        }
        const auto itStart = ++it;
        it = std::find_if_not(it, format.end(), [](unsigned char ch) { return std::isalnum(ch); });
        if (const std::list<std::string> values = valuesOf({itStart, it}); !values.empty())
        {
            strName += values.front();
            bAnyValue = true;
        }
    }
    return bAnyValue ? CommonAPI_TrimString(strName, " ,") : std::string();
}

} // namespace

std::string BuildFilter(const Settings& settings, std::string_view key)
{
    const std::string strKey = EscapeKey(key);
    const std::string strBoth =
        ExpandFilter(settings.strNameFilter, strKey) + ExpandFilter(settings.strNumberFilter, strKey);
    return strBoth.empty() ? strBoth : "(|" + strBoth + ')';
}

std::list<std::string> WantedAttributes(const Settings& settings)
{
    std::list<std::string> names = AttributeNames(settings.strNameAttributes + ' ' + settings.strNumberAttributes);
    ExpandDisplayName(settings.strDisplayName, [&names](const std::string& strAttribute) {
        names.push_back(strAttribute);
        return std::list<std::string>();
    });
    return names;
}

std::list<Hit> HitsOfEntry(const Settings& settings, const ValueReader& valuesOf)
{
    std::string strName = ExpandDisplayName(settings.strDisplayName, valuesOf);
    if (strName.empty())
    {
        const std::list<std::string> names = AllValues(settings.strNameAttributes, valuesOf);
        strName = names.empty() ? "" : names.front();
    }

    std::list<Hit> hits;
    for (const std::string& strNumber : AllValues(settings.strNumberAttributes, valuesOf))
        hits.push_back({strName, strNumber});
    if (hits.empty() && !strName.empty())
        hits.push_back({strName, ""});
    return hits;
}

} // namespace dirclient
