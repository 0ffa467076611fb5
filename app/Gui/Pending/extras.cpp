#include <extras/ApplicationApi.h>
#include <extras/DoorPhoneData.h>

const DoorPhoneData* application_FindDoorPhoneByNumber(const char*)
{
    return nullptr;
}

const char* application_GetDoorPhonePhoto()
{
    return "";
}
