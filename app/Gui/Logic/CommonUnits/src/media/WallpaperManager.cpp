#include "media/WallpaperManager.h"

#include "SundryLog.h"
#include "media/MediaFolders.h"

#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>

namespace NS_CU
{
namespace
{

std::string CurrentWallpaper()
{
    std::string strPath = configParser_GetConfigString(cfg::CurrentWallpaper);
    return CommonUnits_Hide2Real(strPath, PH_WALLPAPER);
}

void ShowWallpaper(const std::string& strPath)
{
    KvaMsgHandler_NotifyAppText(false, CU_NOTIFY_WALLPAPER_CHANGED, 0, 0, strPath);
}

} // namespace

CWallpaperManager* CWallpaperManager::GetInstance()
{
    static CWallpaperManager s_manager;
    return &s_manager;
}

CWallpaperManager::CWallpaperManager()
    : CMediaFileList({PH_WALLPAPER, "wallpaper_file_list.xml", "RootWallpaper", true},
                     DefaultFolder(PH_WALLPAPER) + "Default.jpg")
{
    MyInit();
}

bool CWallpaperManager::Rebuild()
{
    const bool bComplete = CMediaFileList::Rebuild();
    CU_INFO("CWallpaperManager::MyLoadWallpaperList size = %d\n", GetCount());
    SynDefaultWallpaper();
    return bComplete;
}

MEDIA_REMOVE_RESULT CWallpaperManager::Remove(const std::string& strPath)
{
    if (strPath.empty())
        return MEDIA_REMOVE_BAD_PATH;
    if (IsListed(strPath))
        return DeleteFromWritableFolder(strPath);

    SynDefaultWallpaper();
    return MEDIA_REMOVE_REFUSED;
}

void CWallpaperManager::OnConfigChange(const msgObject& msg)
{
    CU_INFO("CWallpaperManager::MyHandleConfigureMessage: MSG[%d] wParam[%d] lParam[%d]\n",
            static_cast<int>(msg.message), msg.SignedWParam(), msg.SignedLParam());
    if (msg.lParam != 0)
        Rebuild();
    else
        ShowWallpaper(CurrentWallpaper());
}

void CWallpaperManager::SynDefaultWallpaper() const
{
    if (IsListed(CurrentWallpaper()))
        return;

    std::string strAlias = m_strDefault;
    if (configParser_SetConfigString(cfg::CurrentWallpaper, CommonUnits_Real2Hide(strAlias, PH_WALLPAPER)))
        ShowWallpaper(m_strDefault);
}

} // namespace NS_CU
