/*
 * Builds and inspects hosted directory URLs as plain strings. The checks for personal, common and
 * custom directories go through DirectoryKindOf, so they look at a single path segment where the
 * URL has one. AddParameters turns search criteria into a query, and leaves the separator and the
 * encoding to AddUrlParameter.
 */
#include "HostedUrl.h"

#include <contacts/ContactBroadSoftModel.h>
#include <misc/Text.h>
#include <misc/Url.h>

namespace NS_DIRECTORY
{

// The query is cut off first, so that a "/directories/" inside a parameter is not found, and the
// last match in the path counts. "/user/x/directories/CustomContact/Sales?start=1" gives
// "CustomContact". The result points into the given text, which must outlive it.
std::string_view DirectoryKindOf(std::string_view url)
{
    const std::string_view path = url.substr(0, url.find('?'));
    const size_t uDirectories = path.rfind(kDirectoriesPath);
    if (uDirectories == std::string_view::npos)
        return url;
    const std::string_view rest = path.substr(uDirectories + kDirectoriesPath.size());
    return rest.substr(0, rest.find('/'));
}

bool IsCustomUrl(std::string_view url)
{
    return DirectoryKindOf(url).find(kCustomDirectory) != std::string_view::npos;
}

std::string AppendPathSegment(const std::string& strUrl, const std::string& strName)
{
    // Dots need no encoding, except in the two names that a path gives a meaning of its own.
    const bool bClimbs = strName == "." || strName == "..";
    return strUrl + '/' + (bClimbs ? CommonAPI_TranslateString(strName, ".", "%2E") : PercentEncode(strName));
}

std::string WithoutLastSegment(const std::string& strUrl)
{
    // Without a slash, rfind gives npos and the whole text comes back. A slash in a query counts
    // too, so this expects a URL without parameters.
    return strUrl.substr(0, strUrl.rfind('/'));
}

std::string IntToString(int nNumber)
{
    return std::to_string(nNumber);
}

bool CContactBroadSoftModel::IsCommonDir(const std::string& strUrl)
{
    return CommonAPI_StringMatch(DirectoryKindOf(strUrl), "common");
}

bool CContactBroadSoftModel::IsPersonal(const std::string& strUrl)
{
    return CommonAPI_StringMatch(DirectoryKindOf(strUrl), "personal");
}

bool CContactBroadSoftModel::IsV1_0(const std::string& strUrl)
{
    return CommonAPI_StringMatch(strUrl, "v1.0");
}

void CContactBroadSoftModel::AddUrlParameter(std::string& strUrl, const std::string& strKey,
                                             const std::string& strValue, bool bWildcard, bool bCaseSensitive)
{
    if (strUrl.empty())
        return;
    const char* pszWildcard = bWildcard ? "*" : "";
    strUrl += strUrl.find('?') == std::string::npos ? '?' : '&';
    strUrl += strKey + '=' + pszWildcard + PercentEncode(strValue) + pszWildcard + (bCaseSensitive ? "" : "/i");
}

void CContactBroadSoftModel::SetSearchCriteriaModeOr(std::string& strUrl, bool bOn)
{
    if (bOn)
        AddUrlParameter(strUrl, "searchCriteriaModeOr", "True", false, true);
}

void CContactBroadSoftModel::FilterParameters(std::string& strUrl)
{
    // Parameters behind "start" go as well: "?name=x&start=1&results=50" leaves "?name=x". With
    // neither form present, npos makes substr keep everything.
    const size_t uFirst = strUrl.find("?start=");
    strUrl = strUrl.substr(0, uFirst != std::string::npos ? uFirst : strUrl.find("&start="));
}

void CContactBroadSoftModel::AddParameters(std::string& strUrl, const ContactBroadSoftItemData& criteria)
{
    const auto add = [&](const char* pszKey, const std::string& strValue, bool bWildcard, bool bCaseSensitive) {
        if (!strValue.empty())
            AddUrlParameter(strUrl, pszKey, strValue, bWildcard, bCaseSensitive);
    };

    if (IsPersonal(strUrl) || IsCommonDir(strUrl))
    {
        add("name", CommonAPI_TrimString(criteria.strName, ","), true, false);
    }
    else if (const size_t uComma = criteria.strName.find(','); uComma != std::string::npos)
    {
        // "Ann,Lee" searches for the first name "Ann" and the last name "Lee". An empty half is
        // skipped by the lambda, so "Ann," sends no lastName.
        add("firstName", criteria.strName.substr(0, uComma), true, false);
        add("lastName", criteria.strName.substr(uComma + 1), true, false);
    }
    add("number", criteria.strNumber, true, false);
    add("mobile", criteria.strMobile, false, false);
    add("extension", criteria.strExtension, true, false);
    add("department", criteria.strDepartment, false, true);
    add("emailAddress", criteria.strEmailAddress, true, false);
}

} // namespace NS_DIRECTORY
