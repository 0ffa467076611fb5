#pragma once

#include "Page.h"

#include <prefs/DisplayController.h>

namespace NS_SETTING
{

class CDisplayModel
{
public:
    CDisplayModel() { MyLoadVideoList(); }

    int GetActiveLevel() const { return configParser_GetConfigInt(cfg::ActiveLevel); }
    void SetActiveLevel(int nLevel) { configParser_SetConfigInt(cfg::ActiveLevel, nLevel); }
    int GetInactiveLevel() const { return configParser_GetConfigInt(cfg::InactiveLevel); }
    void SetInactiveLevel(int nLevel) { configParser_SetConfigInt(cfg::InactiveLevel, nLevel); }
    int GetBackLightTime() const { return configParser_GetConfigInt(cfg::BacklightTime); }
    void SetBackLightTime(int nSeconds);

    bool GetScreenData(ScreenSaverData* pData) const;
    void SetScreenSaverType(int nType);
    void SetScreenSaverInterval(int nSeconds);
    int GetScreenTimeout() const { return configParser_GetConfigInt(cfg::ScreenSaverTimeout); }
    void SetScreenTimeout(int nTimeout) { configParser_SetConfigInt(cfg::ScreenSaverTimeout, nTimeout); }

    int GetIdleShortcutSwitchValue() const { return configParser_GetConfigInt(cfg::EnableIdleShortCuts); }
    void SetIdleShortcutSwitchValue(int nValue) { configParser_SetConfigInt(cfg::EnableIdleShortCuts, nValue); }

    std::string GetCurrentTheme() const { return configParser_GetConfigString(cfg::CurrentTheme); }
    void SetCurrentTheme(const std::string& strTheme);
    /// Callers see real paths; the setting holds the alias.
    std::string GetCurrentWallpaper() const;
    void SetCurrentWallpaper(const std::string& strPath);

    const std::list<std::string>& GetVideoList() const { return m_listVideos; }
    bool RemoveVideo(const std::string& strName);

private:
    void MyLoadVideoList();

    std::list<std::string> m_listVideos;
};

} // namespace NS_SETTING
