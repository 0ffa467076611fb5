#include <prefs/DisplayController.h>

#include "DisplayModel.h"

#include <audiopath/Voice.h>

namespace NS_SETTING
{

bool CDisplayController::GetGeneralData(DisplayGeneralData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetActiveLevel(), m_pModel->GetInactiveLevel(), m_pModel->GetBackLightTime()};
    return true;
}

void CDisplayController::SetGeneralData(const DisplayGeneralData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetActiveLevel(data.m_nActiveLevel);
    m_pModel->SetInactiveLevel(data.m_nInactiveLevel);
    m_pModel->SetBackLightTime(data.m_nBacklightTime);
}

bool CDisplayController::GetScreenSaverData(ScreenSaverData* pData) const
{
    return CanFill(pData) && m_pModel->GetScreenData(pData);
}

void CDisplayController::SetScreenSaverData(const ScreenSaverData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetScreenSaverType(data.m_nType);
    m_pModel->SetScreenSaverInterval(data.m_nInterval);
    m_pModel->SetScreenTimeout(data.m_nTimeout);
}

int CDisplayController::GetIdleShortcutSwitchValue() const
{
    return m_pModel ? m_pModel->GetIdleShortcutSwitchValue() : 0;
}

void CDisplayController::SetIdleShortcutSwitchValue(int nValue)
{
    if (m_pModel)
        m_pModel->SetIdleShortcutSwitchValue(nValue);
}

std::string CDisplayController::GetCurrentTheme() const
{
    return m_pModel ? m_pModel->GetCurrentTheme() : "";
}

void CDisplayController::SetCurrentTheme(const std::string& strTheme)
{
    if (m_pModel)
        m_pModel->SetCurrentTheme(strTheme);
}

std::string CDisplayController::GetDefaultTheme() const
{
    return CommonUnits_GetDefThemePath();
}

bool CDisplayController::GetThemeListData(ThemeListData* pList) const
{
    return CanFill(pList) && CommonUnits_GetThemeList(pList);
}

std::string CDisplayController::GetCurrentWallpaper() const
{
    return m_pModel ? m_pModel->GetCurrentWallpaper() : "";
}

void CDisplayController::SetCurrentWallpaper(const std::string& strPath)
{
    if (m_pModel)
        m_pModel->SetCurrentWallpaper(strPath);
}

std::string CDisplayController::GetDefaultWallpaper() const
{
    return CommonUnits_GetDefaultWallpaper();
}

bool CDisplayController::GetWallpaperListData(WallPaperListData* pList) const
{
    return CanFill(pList) && CommonUnits_GetWallpaperList(pList);
}

int CDisplayController::RemoveWallpaper(const std::string& strPath)
{
    return CommonUnits_RemoveWallpaper(strPath);
}

bool CDisplayController::GetPhotoListData(PhotoListData* pList) const
{
    return CanFill(pList) && CommonUnits_GetPhotoList(pList);
}

int CDisplayController::RemovePhoto(const std::string& strPath)
{
    return CommonUnits_RemovePhoto(strPath);
}

bool CDisplayController::GetVideoListData(VideoListData* pList) const
{
    if (!CanFill(pList))
        return false;

    const std::list<std::string>& listVideos = m_pModel->GetVideoList();
    pList->m_listData.insert(pList->m_listData.end(), listVideos.begin(), listVideos.end());
    return true;
}

int CDisplayController::RemoveVideo(const std::string& strName)
{
    return m_pModel && m_pModel->RemoveVideo(strName) ? MEDIA_REMOVED : MEDIA_REMOVE_FAILED;
}

bool CDisplayController::PlayVideo(const std::string& strPath)
{
    voice_PlayVideo(strPath);
    return true;
}

bool CDisplayController::PauseVideo()
{
    voice_PauseVideo();
    return true;
}

int CDisplayController::GetVideoVolume() const
{
    return voice_GetVolume(VOLUME_BY_CHANNEL);
}

bool CDisplayController::SetVideoVolume(int nVolume)
{
    voice_SetVolume(nVolume, VOLUME_BY_CHANNEL, false);
    return true;
}

bool CDisplayController::MuteVideo()
{
    return SetVideoVolume(MIN_VOLUME);
}

int CContrastController::GetCurrentContrastLevel() const
{
    return configParser_GetConfigInt(cfg::ContrastLevel);
}

void CContrastController::SetCurrentContrastLevel(int nLevel)
{
    configParser_SetConfigInt(cfg::ContrastLevel, nLevel);
}

template class CPageController<CDisplayController, CDisplayModel>;
template class CPageController<CContrastController>;
template class CPageController<CCalibrationController>;

} // namespace NS_SETTING
