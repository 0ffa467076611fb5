#pragma once

#include "media/MediaFileList.h"

#include <kva/Message.h>

namespace NS_CU
{

/// The wallpapers. Sees to it that the CurrentWallpaper setting names one of them.
class CWallpaperManager final : public CMediaFileList
{
public:
    static CWallpaperManager* GetInstance();

    bool Rebuild() override;
    MEDIA_REMOVE_RESULT Remove(const std::string& strPath) override;

    /// lParam 0 means that the user has chosen another wallpaper, anything else that the files have changed.
    void OnConfigChange(const msgObject& msg);

private:
    CWallpaperManager();

    void SynDefaultWallpaper() const;
};

} // namespace NS_CU
