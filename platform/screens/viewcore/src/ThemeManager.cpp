/*
 * Remembers one theme folder for the whole program; a path that is not a folder leaves the earlier
 * one in place.
 */
#include <viewcore/ThemeManager.h>

#include <kva/DeviceFiles.h>

bool CThemeManager::LoadTheme(const std::string& strFolder)
{
    if (!DeviceFiles::IsFolder(strFolder))
        return false;

    m_strFolder = strFolder;
    return true;
}

CThemeManager* GetThemeManager()
{
    static CThemeManager s_manager;
    return &s_manager;
}
