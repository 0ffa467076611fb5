#pragma once

// The door phones, as the call logic sees them. GUI thread only.

#include <extras/DoorPhoneData.h>

/// Null if no door phone has exactly this number. The entry lasts until the list is reloaded.
const DoorPhoneData* application_FindDoorPhoneByNumber(const char* pNumber);
/// The path of the picture shown for a door phone's call: its default icon, as that was at the first call.
const char* application_GetDoorPhonePhoto();

enum EApplicationDefaultIconType : int
{
    APPLICATION_ICON_DOOR_PHONE = 0,
};

void application_SetDefaultIcon(EApplicationDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string application_GetDefaultIcon(EApplicationDefaultIconType eType);
