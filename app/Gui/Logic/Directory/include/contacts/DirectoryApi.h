#pragma once

// The phone's directories: local contacts, remote phone books and the hosted directory. GUI thread only.

#include <string>

/// Loads the local contacts and the hosted directory's settings.
bool Directory_PreLoadConfigureFile();
bool Directory_RegisterMessage();
/// Saves groups and contacts. False if either file could not be written.
bool Directory_UnInit();

enum EDirectoryDefaultIconType : int
{
    DIRECTORY_ICON_CONTACT = 0,
    DIRECTORY_ICON_GROUP = 1,
    DIRECTORY_ICON_PHOTO = 2,
};

void Directory_SetDefaultIcon(EDirectoryDefaultIconType eType, const std::string& strPath);

/// Look-ups by exact number. A name or ring is empty when nobody has the number.
std::string Directory_GetContactNameByNumber(const char* pNumber);
std::string Directory_GetRemoteContactNameByNumber(const std::string& strNumber);
std::string Directory_GetBstContactNameByNumber(const std::string& strNumber);
/// The contact's own ring, or else its group's.
std::string Directory_GetContactRingByNumber(const char* pNumber, const char* pName);
/// Falls back to the default contact image.
std::string Directory_GetContactImageByNumber(const char* pNumber, const char* pName);
bool Directory_IsBlackContact(const char* pNumber);

bool Directory_IsLdapContactConfigured();

/// Counts "All Contacts" and "Blacklist" too.
int Directory_GetLocalGroupCount();
/// Names by position; empty where there is none.
std::string Directory_GetGroupNameByIndex(int nIndex);
std::string Directory_GetRemoteGroupName(int nSlot);
std::string Directory_GetBroadSoftConfiguredItemNameInConfigured(int nIndex);
