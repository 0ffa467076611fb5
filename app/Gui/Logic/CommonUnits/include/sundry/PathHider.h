#pragma once

// Settings and data files name a media file by an alias ("Resource:Ring1.wav") instead of its folder, so that they
// survive a change of the file system layout. Safe on any thread.

#include <string>

enum PHFileType : int
{
    PH_CONTACT_IMAGE = 1,
    PH_PHOTO = 2,
    PH_RING = 3,
    PH_WALLPAPER = 4,
};

enum MEDIA_AREA : int
{
    MEDIA_AREA_NONE = 0,
    MEDIA_AREA_RESOURCE = 1,
    MEDIA_AREA_BOOKED = 2,
    MEDIA_AREA_CONFIG = 3,
};

/// Both convert strPath in place and return a copy. A path that has no other form stays as it is.
std::string CommonUnits_Real2Hide(std::string& strPath, PHFileType eType);
std::string CommonUnits_Hide2Real(std::string& strPath, PHFileType eType);

/// The MEDIA_AREA of a real path.
int CommonUnits_GetImageType(const std::string& strPath);
