#pragma once

#include <prefs/PageController.h>
#include <sundry/MediaLists.h>

/// Notifications with the stored value in lParam. A new wallpaper is CU_NOTIFY_WALLPAPER_CHANGED.
inline constexpr unsigned SETTING_NOTIFY_BACKLIGHT_TIME = 1315;
inline constexpr unsigned SETTING_NOTIFY_SCREEN_SAVER_TYPE = 1316;
inline constexpr unsigned SETTING_NOTIFY_SCREEN_SAVER_INTERVAL = 1317;
/// With the theme as the text.
inline constexpr unsigned SETTING_NOTIFY_THEME = 1321;
inline constexpr unsigned SETTING_NOTIFY_VIDEO_LIST = 1323;

/// The backlight time and the screen saver's interval are clamped to 0 and this.
inline constexpr int MAX_DISPLAY_SECONDS = 1800;

enum SCREEN_SAVER_TYPE : int
{
    SCREEN_SAVER_PHOTOS = 1,
    SCREEN_SAVER_VIDEO = 2,
};

struct DisplayGeneralData
{
    int m_nActiveLevel = 0;
    int m_nInactiveLevel = 0;
    int m_nBacklightTime = 0; ///< Seconds until the inactive level; 0 for never.

    void Reset() { *this = {}; }
};

struct ScreenSaverData
{
    int m_nType = 0; ///< Anything but a SCREEN_SAVER_TYPE is not stored.
    int m_nInterval = 0;
    int m_nTimeout = 0;
};

struct VideoListData
{
    std::list<std::string> m_listData;
};

namespace NS_SETTING
{

class CDisplayModel;

/// Backlight, screen saver, theme, wallpaper, photos and videos. Paths are real ones, and removals answer a
/// MEDIA_REMOVE_RESULT.
class CDisplayController : public CPageController<CDisplayController, CDisplayModel>
{
public:
    bool GetGeneralData(DisplayGeneralData* pData) const;
    void SetGeneralData(const DisplayGeneralData& data);
    bool GetScreenSaverData(ScreenSaverData* pData) const;
    void SetScreenSaverData(const ScreenSaverData& data);
    int GetIdleShortcutSwitchValue() const;
    void SetIdleShortcutSwitchValue(int nValue);

    std::string GetCurrentTheme() const;
    void SetCurrentTheme(const std::string& strTheme);
    std::string GetDefaultTheme() const;
    bool GetThemeListData(ThemeListData* pList) const;

    std::string GetCurrentWallpaper() const;
    void SetCurrentWallpaper(const std::string& strPath);
    std::string GetDefaultWallpaper() const;
    bool GetWallpaperListData(WallPaperListData* pList) const;
    int RemoveWallpaper(const std::string& strPath);

    bool GetPhotoListData(PhotoListData* pList) const;
    int RemovePhoto(const std::string& strPath);

    /// The bare names that the video folder held when the controller was created.
    bool GetVideoListData(VideoListData* pList) const;
    /// Takes it off the list; the file stays.
    int RemoveVideo(const std::string& strName);
    bool PlayVideo(const std::string& strPath);
    bool PauseVideo();
    /// The volume of the channel in use, which is not saved.
    int GetVideoVolume() const;
    bool SetVideoVolume(int nVolume);
    bool MuteVideo();
};

class CContrastController : public CPageController<CContrastController>
{
public:
    int GetCurrentContrastLevel() const;
    void SetCurrentContrastLevel(int nLevel);
};

/// The touch panel's page has a title, but no settings.
class CCalibrationController : public CPageController<CCalibrationController>
{
};

extern template class CPageController<CDisplayController, CDisplayModel>;
extern template class CPageController<CContrastController>;
extern template class CPageController<CCalibrationController>;

} // namespace NS_SETTING
