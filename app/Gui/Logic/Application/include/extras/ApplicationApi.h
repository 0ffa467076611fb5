#pragma once

// The door phones, as the call logic sees them. GUI thread only.

#include <extras/DoorPhoneData.h>

/// Null if no door phone has exactly this number. The entry lasts until the list is reloaded.
const DoorPhoneData* application_FindDoorPhoneByNumber(const char* pNumber);
/// The path of the picture shown for a door phone's call.
const char* application_GetDoorPhonePhoto();
