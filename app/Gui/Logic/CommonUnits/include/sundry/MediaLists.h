#pragma once

// The ring tones, wallpapers, photos, contact images and themes that the user can choose from. Each list is read on
// first use, and is ordered by folder and then by path. Paths are real device paths, never aliases. GUI thread only.
//
// Get...List appends to the caller's record and is false for null. Get...ByIndex counts from 0 and is empty out of
// range. Add... returns the new position, or -1 for an empty or listed path. Remove... deletes the file and returns a
// MEDIA_REMOVE_RESULT.

#include <list>
#include <string>

enum MEDIA_REMOVE_RESULT : int
{
    MEDIA_REMOVED = 0,
    MEDIA_REMOVE_REFUSED = 1, ///< Not listed, the default, or in a read-only folder.
    MEDIA_REMOVE_FAILED = 2,
    MEDIA_REMOVE_BAD_PATH = 3, ///< In none of the list's folders; for wallpapers and photos also an empty path.
};

struct RingFileListData
{
    std::list<std::string> m_listData;
};

struct WallPaperListData
{
    std::list<std::string> m_listData;
};

struct PhotoListData
{
    std::list<std::string> m_listData;
};

struct ThemeListData
{
    std::list<std::string> m_listData;
};

struct ContactImageListData
{
    std::list<std::string> m_listData;
    int m_nIndexFrom = 0;
    int m_nCountToGet = 0; ///< 0 asks for all.
};

extern "C" bool CommonUnits_GetRingFileList(RingFileListData* pList);
std::string CommonUnits_GetRingFileByIndex(int nIndex);
int CommonUnits_AddRing(const std::string& strPath);
extern "C" int CommonUnits_RemoveRing(const std::string& strPath);
bool CommonUnits_IsRingCanRemove(const std::string& strPath);
/// Listed, and present on disk.
bool CommonUnits_IsRingExist(const std::string& strPath);
std::string CommonUnits_GetDefaultRingPath();
/// Lasts until the phone restarts.
extern "C" void CommonUnits_SetDefaultRingPath(int nIndex);
/// The first read-only folder.
std::string CommonUnits_GetDefaultRingFolder();
std::string CommonUnits_GetUserUploadRingFolder();

/// Notification whose text is the real path of the wallpaper to show.
inline constexpr unsigned CU_NOTIFY_WALLPAPER_CHANGED = 1319;

/// The default wallpaper comes first.
bool CommonUnits_GetWallpaperList(WallPaperListData* pList);
std::string CommonUnits_GetWallpaperByIndex(int nIndex);
int CommonUnits_AddWallpaper(const std::string& strPath);
int CommonUnits_RemoveWallpaper(const std::string& strPath);
bool CommonUnits_IsWallpaperCanRemove(const std::string& strPath);
std::string CommonUnits_GetDefaultWallpaper();

bool CommonUnits_GetPhotoList(PhotoListData* pList);
std::string CommonUnits_GetPhotoPathByIndex(int nIndex);
int CommonUnits_AddPhoto(const std::string& strPath);
int CommonUnits_RemovePhoto(const std::string& strPath);

/// One page of the list, whose first entry is the default image.
bool CommonUnits_GetContactImageList(ContactImageListData* pList);
/// Position 0 means "no picture chosen" and gives an empty path.
std::string CommonUnits_GetImagePathByIndex(int nIndex);
/// Unlike the other lists, answers 0 for a path that is already listed.
int CommonUnits_AddContactImage(const std::string& strPath);
int CommonUnits_RemoveContactImage(const std::string& strPath);
bool CommonUnits_IsContactImageCanRemove(const std::string& strPath);
bool CommonUnits_IsContactImageExist(const std::string& strPath);
std::string CommonUnits_GetDefaultContactImage();

/// The theme folders, the default one first.
bool CommonUnits_GetThemeList(ThemeListData* pList);
std::string CommonUnits_GetThemePathByIndex(int nIndex);
std::string CommonUnits_GetDefThemePath();
