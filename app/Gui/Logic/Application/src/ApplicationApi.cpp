#include <extras/ApplicationApi.h>

#include "DoorPhoneManager.h"

#include <extras/DoorPhoneController.h>
#include <misc/DefaultIcons.h>

namespace
{
CDefaultIconTable g_applicationIcons;
}

const DoorPhoneData* application_FindDoorPhoneByNumber(const char* pNumber)
{
    if (pNumber == nullptr)
        return nullptr;

    // It is the controller that keeps the list up to date.
    NS_DOORPHONE::CDoorPhoneController::GetInstance();
    return NS_DOORPHONE::CDoorPhoneManager::GetInstance()->FindDoorPhoneByNumber(pNumber);
}

const char* application_GetDoorPhonePhoto()
{
    static const std::string s_strPhoto = application_GetDefaultIcon(APPLICATION_ICON_DOOR_PHONE);
    return s_strPhoto.c_str();
}

void application_SetDefaultIcon(EApplicationDefaultIconType eType, const std::string& strPath)
{
    g_applicationIcons.Set(eType, strPath);
}

std::string application_GetDefaultIcon(EApplicationDefaultIconType eType)
{
    return g_applicationIcons.Get(eType);
}
