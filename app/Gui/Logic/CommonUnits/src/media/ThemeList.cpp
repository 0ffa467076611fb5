#include <misc/FileList.h>
#include <sundry/MediaLists.h>

#include <algorithm>

namespace
{

constexpr char THEME_ROOT[] = "/phone/resource/theme/";

std::list<std::string> LoadThemes()
{
    std::list<std::string> listTheme;
    CommonAPI_FindDirectoryInDirectory(&listTheme, THEME_ROOT, true);
    std::stable_partition(listTheme.begin(), listTheme.end(),
                          [](const std::string& strPath) { return strPath == CommonUnits_GetDefThemePath(); });
    return listTheme;
}

/// Themes come with the firmware, so one look is enough.
const std::list<std::string>& Themes()
{
    static const std::list<std::string> s_listTheme = LoadThemes();
    return s_listTheme;
}

} // namespace

bool CommonUnits_GetThemeList(ThemeListData* pList)
{
    if (pList == nullptr)
        return false;

    pList->m_listData.insert(pList->m_listData.end(), Themes().begin(), Themes().end());
    return true;
}

std::string CommonUnits_GetThemePathByIndex(int nIndex)
{
    if (nIndex < 0 || nIndex >= std::ssize(Themes()))
        return {};
    return *std::next(Themes().begin(), nIndex);
}

std::string CommonUnits_GetDefThemePath()
{
    return std::string(THEME_ROOT) + "default";
}
