#pragma once

// The phone's directories: local contacts, remote phone books and the hosted directory. GUI thread only.

#include <contacts/ContactData.h>

#include <string>

struct RemoteSearchListData;

namespace NS_TA
{
class CTaskActionCallbackBase;
}

/// Loads the local contacts and the hosted directory's settings.
bool Directory_PreLoadConfigureFile();
bool Directory_RegisterMessage();
/// Saves groups and contacts. False if either file could not be written.
bool Directory_UnInit();
/// Reads groups and contacts again, at once. False unless both files were taken whole.
bool Directory_ReloadConfigureFile();

enum EDirectoryDefaultIconType : int
{
    DIRECTORY_ICON_CONTACT = 0,
    DIRECTORY_ICON_GROUP = 1,
    DIRECTORY_ICON_PHOTO = 2,
};

void Directory_SetDefaultIcon(EDirectoryDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string Directory_GetDefaultIcon(EDirectoryDefaultIconType eType);
std::string Directory_GetGroupGeneralImage();
std::string Directory_GetContactGeneralImage();

/// Look-ups by exact number; the server is not compared. A name or ring is empty when nobody has the number.
std::string Directory_GetContactNameByNumber(const char* pNumber);
/// The contact's own ring, or else its group's.
std::string Directory_GetContactRingByNumber(const char* pNumber, const char* pServer);
/// Falls back to the default contact image.
std::string Directory_GetContactImageByNumber(const char* pNumber, const char* pServer);
bool Directory_GetContactDataByNumber(ContactGeneralItemData* pData, const char* pNumber);
bool Directory_GetContactDataByName(ContactGeneralItemData* pData, const char* pName);
bool Directory_IsBlackContact(const char* pNumber);

/// Counts "All Contacts" and "Blacklist" too.
int Directory_GetLocalGroupCount();
/// Empty where there is none.
std::string Directory_GetGroupNameByIndex(int nIndex);
/// Without the blacklist.
bool Directory_GetGroupList(ContactGroupListData* pPage);
bool Directory_IsBlacklistIndex(int nIndex);
/// -1 for an unknown name.
int Directory_GetGIdByGName(const std::string& strName);

/// Searches a local group for the window that `pPage` names. The receiver gets a CLocalContactSearchAction.
bool Directory_SearchWithMutlNumberAsync(ContactGeneralSearchItemListData* pPage, const char* pGroupName,
                                         const char* pKey, NS_TA::CTaskActionCallbackBase* pReceiver);

/// The sources of the directory's front page that are listed only while they can be used.
inline constexpr char DIR_SOURCE_REMOTE[] = "remotedirectory";
inline constexpr char DIR_SOURCE_LDAP[] = "ldap";
inline constexpr char DIR_SOURCE_HOSTED[] = "broadsoftdirectory";
inline constexpr char DIR_SOURCE_HOSTED_CALL_LOG[] = "networkcalllog";

/// The sources that favorite_setting.xml enables, by priority.
bool Directory_GetShortcutList(DirShortcutListData* pPage);
bool Directory_IsLdapContactConfigured();
/// Whether there is any directory beside the local one.
bool Directory_IsOtherLocalContactConfigured();

bool Directory_IsRemoteContactConfigured();
std::string Directory_GetRemoteDisplayName();
std::string Directory_GetRemoteGroupName(int nSlot);
/// Replaces the list by the names of the slots in use; one that has only a URL gives an empty name.
bool Directory_GetAllConfiguredItemName(std::list<std::string>* pNames);
std::string Directory_GetRemoteContactNameByNumber(const std::string& strNumber);
/// Search the loaded remote entries. A hit carries the number that matched, or all its numbers.
bool Directory_SearchRemoteWithOneNumber(RemoteSearchListData* pData);
bool Directory_SearchRemoteWithMultNumber(RemoteSearchListData* pData);

bool Directory_IsBroadSoftContactConfigured();
std::string Directory_GetBroadSoftDisplayName();
/// Whether the click action names a personal directory that the phone may edit.
bool Directory_IsBroadSoftPersonal(const std::string& strClickAction);
std::string Directory_GetBroadSoftGroupName(int nIndex);
std::string Directory_GetBroadSoftConfiguredItemNameInConfigured(int nIndex);
std::string Directory_GetBstContactNameByNumber(const std::string& strNumber);
