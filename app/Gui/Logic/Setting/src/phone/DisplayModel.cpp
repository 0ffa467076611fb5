#include "DisplayModel.h"

#include <misc/FileList.h>
#include <sundry/PathHider.h>

#include <algorithm>

namespace NS_SETTING
{
namespace
{

constexpr char VIDEO_FOLDER[] = "/phone/resource/sysdata/AD/";

} // namespace

void CDisplayModel::SetBackLightTime(int nSeconds)
{
    StoreAndNotify(cfg::BacklightTime, std::clamp(nSeconds, 0, MAX_DISPLAY_SECONDS), SETTING_NOTIFY_BACKLIGHT_TIME);
}

bool CDisplayModel::GetScreenData(ScreenSaverData* pData) const
{
    *pData = {configParser_GetConfigInt(cfg::ScreenSaverType), configParser_GetConfigInt(cfg::ScreenSaverTime),
              GetScreenTimeout()};
    return true;
}

void CDisplayModel::SetScreenSaverType(int nType)
{
    if (nType == SCREEN_SAVER_PHOTOS || nType == SCREEN_SAVER_VIDEO)
        StoreAndNotify(cfg::ScreenSaverType, nType, SETTING_NOTIFY_SCREEN_SAVER_TYPE);
}

void CDisplayModel::SetScreenSaverInterval(int nSeconds)
{
    StoreAndNotify(cfg::ScreenSaverTime, std::clamp(nSeconds, 0, MAX_DISPLAY_SECONDS),
                   SETTING_NOTIFY_SCREEN_SAVER_INTERVAL);
}

void CDisplayModel::SetCurrentTheme(const std::string& strTheme)
{
    NotifyIfChanged(cfg::CurrentTheme, strTheme, SETTING_NOTIFY_THEME);
}

std::string CDisplayModel::GetCurrentWallpaper() const
{
    std::string strAlias = configParser_GetConfigString(cfg::CurrentWallpaper);
    return CommonUnits_Hide2Real(strAlias, PH_WALLPAPER);
}

void CDisplayModel::SetCurrentWallpaper(const std::string& strPath)
{
    std::string strAlias = strPath;
    if (configParser_SetConfigString(cfg::CurrentWallpaper, CommonUnits_Real2Hide(strAlias, PH_WALLPAPER)))
        KvaMsgHandler_NotifyAppText(false, CU_NOTIFY_WALLPAPER_CHANGED, 0, 0, strPath);
}

bool CDisplayModel::RemoveVideo(const std::string& strName)
{
    if (m_listVideos.remove(strName) == 0)
        return false;

    KvaMsgHandler_NotifyApp(false, SETTING_NOTIFY_VIDEO_LIST, 0, 0);
    return true;
}

void CDisplayModel::MyLoadVideoList()
{
    CommonAPI_FindFilesInDirectory(&m_listVideos, VIDEO_FOLDER, "", false, false);
}

} // namespace NS_SETTING
