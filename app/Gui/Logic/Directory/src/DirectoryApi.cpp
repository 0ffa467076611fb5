#include <contacts/DirectoryApi.h>

#include "DirectoryShortcut.h"

#include <contacts/ContactBroadSoftModel.h>
#include <contacts/ContactGeneralModel.h>
#include <contacts/ContactGroupController.h>
#include <dirquery/LdapApi.h>
#include <kva/DeviceFiles.h>
#include <misc/DefaultIcons.h>
#include <sundry/MediaLists.h>

using NS_DIRECTORY::CContactGeneralModel;
using NS_DIRECTORY::CContactGroupController;

namespace
{

CDefaultIconTable g_directoryIcons;

} // namespace

bool Directory_PreLoadConfigureFile()
{
    NS_DIRECTORY::CContactBroadSoftModel::GetInstance();
    return CContactGeneralModel::GetInstance() != nullptr;
}

bool Directory_UnInit()
{
    const bool bGroups = CContactGroupController::GetInstance()->SaveGroupToXml();
    const bool bContacts = CContactGeneralModel::GetInstance()->SaveContactToXml();
    return bGroups && bContacts;
}

bool Directory_ReloadConfigureFile()
{
    const bool bGroups = CContactGroupController::GetInstance()->ReloadGroupXml();
    const bool bContacts = CContactGeneralModel::GetInstance()->ReloadContactXml();
    return bGroups && bContacts;
}

void Directory_SetDefaultIcon(EDirectoryDefaultIconType eType, const std::string& strPath)
{
    g_directoryIcons.Set(eType, strPath);
}

std::string Directory_GetDefaultIcon(EDirectoryDefaultIconType eType)
{
    return g_directoryIcons.Get(eType);
}

std::string Directory_GetGroupGeneralImage()
{
    return Directory_GetDefaultIcon(DIRECTORY_ICON_GROUP);
}

std::string Directory_GetContactGeneralImage()
{
    return Directory_GetDefaultIcon(DIRECTORY_ICON_PHOTO);
}

std::string Directory_GetContactNameByNumber(const char* pNumber)
{
    return CContactGeneralModel::GetInstance()->GetContactNameByPhoneNumber(pNumber);
}

std::string Directory_GetContactRingByNumber(const char* pNumber, const char* pServer)
{
    return CContactGeneralModel::GetInstance()->GetContactRingByNumber(pNumber, pServer);
}

std::string Directory_GetContactImageByNumber(const char* pNumber, const char* pServer)
{
    const std::string strPhoto = CContactGeneralModel::GetInstance()->GetContactImageByNumber(pNumber, pServer);
    return DeviceFiles::Exists(strPhoto) ? strPhoto : CommonUnits_GetDefaultContactImage();
}

bool Directory_GetContactDataByNumber(ContactGeneralItemData* pData, const char* pNumber)
{
    return CContactGeneralModel::GetInstance()->GetContactDataByNumber(pData, pNumber);
}

bool Directory_GetContactDataByName(ContactGeneralItemData* pData, const char* pName)
{
    return pName != nullptr && CContactGeneralModel::GetInstance()->GetContactData(pData, pName);
}

bool Directory_IsBlackContact(const char* pNumber)
{
    return CContactGeneralModel::GetInstance()->IsBlackContactNumber(pNumber);
}

int Directory_GetLocalGroupCount()
{
    return CContactGeneralModel::GetInstance()->GetCurrentGroupCount();
}

std::string Directory_GetGroupNameByIndex(int nIndex)
{
    return CContactGeneralModel::GetInstance()->GetGroupNameByIndex(nIndex);
}

bool Directory_GetGroupList(ContactGroupListData* pPage)
{
    return CContactGroupController::GetInstance()->GetGroupList(pPage, false);
}

bool Directory_IsBlacklistIndex(int nIndex)
{
    return CContactGroupController::GetInstance()->IsBlacklistIndex(nIndex);
}

int Directory_GetGIdByGName(const std::string& strName)
{
    return CContactGroupController::GetInstance()->GetGIdByGName(strName);
}

bool Directory_SearchWithMutlNumberAsync(ContactGeneralSearchItemListData* pPage, const char* pGroupName,
                                         const char* pKey, NS_TA::CTaskActionCallbackBase* pReceiver)
{
    if (pGroupName == nullptr || pKey == nullptr || pReceiver == nullptr)
        return false;
    return CContactGeneralModel::GetInstance()->SearchWithMutlNumberAsync(pPage, pGroupName, pKey, pReceiver);
}

bool Directory_GetShortcutList(DirShortcutListData* pPage)
{
    return NS_DIRECTORY::CDirectoryShortcut::GetInstance().GetShortcutList(pPage);
}

bool Directory_IsLdapContactConfigured()
{
    return Ldap_IsOn();
}

bool Directory_IsOtherLocalContactConfigured()
{
    return Directory_IsRemoteContactConfigured() || Directory_IsBroadSoftContactConfigured() ||
           Directory_IsLdapContactConfigured();
}
