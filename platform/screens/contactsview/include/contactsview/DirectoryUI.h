#pragma once

#include <string>

// The contact screens. GUI thread only.

/// Receives the contact that the user picks while the directories are in select mode.
class CMenuCallback
{
public:
    virtual ~CMenuCallback() = default;
    virtual void OnContactPicked(const std::string& strName, const std::string& strNumber) = 0;
};

void DM_InitData();

/// Open a directory: with `bEnterGroup` the group at `nGroup`, otherwise the choice of groups. `bFromIdle` is false
/// during a call. They answer whether a page came up.
bool DM_EnterLocalDir(int nGroup, bool bEnterGroup, bool bFromIdle);
bool DM_EnterRemoteDir(int nGroup, bool bEnterGroup, bool bFromIdle);
bool DM_EnterBroadSoftUI(int nGroup, bool bEnterGroup, bool bFromIdle);
bool DM_EnterLDAPDir(int nGroup, bool bEnterGroup, bool bFromIdle);
bool DM_EnterLocalBlacklist(bool bFromIdle);
/// The front page: the directories and call logs that favorite_setting.xml lists.
bool DM_EnterSources(bool bFromIdle);

/// Opens the form for a new local contact with these filled in.
void DM_AddContact(const std::string& strName, const std::string& strNumber, bool bToBlacklist);

/// In select mode a chosen contact goes to the callback, which stays the caller's, instead of being dialled.
/// It ends with the pick, or when the user leaves the directory.
void DM_SetSelectMode(bool bOn, CMenuCallback* pCallback);
/// Closes the contact screens.
void DM_ExitDirectory();
