#pragma once

// The log of placed, received, missed and forwarded calls. NS_CALLLOG::CCallLogModel documents what lies behind these
// functions. GUI thread only, but for the searches.

#include <string>

struct CallLogAddItemData;
struct CallLogSearchListData;
struct CallLogUpdateData;
struct SuperSearchListData;

/// Reads the log and begins to follow configuration changes.
bool CallLog_RegisterMessage();
/// Writes the changes that still wait for their delayed save. False if they could not be written.
bool CallLog_UnInit();

/// Copies the record into the log. 0, or -1 if such calls are not logged.
int CallLog_AddLog(CallLogAddItemData* pData);
/// Gives the calls with a contact's numbers that contact's name.
bool CallLog_UpdateLog(CallLogUpdateData* pData);
/// Makes every call show its number.
bool CallLog_ResetLogContactName();

/// The number last called; empty if there is none.
std::string CallLog_GetLastOutCall();
/// The account it was called on; -1 if there is none.
int CallLog_GetLastOutCallAccountID();
/// The number that called last, whatever became of the call.
std::string CallLog_GetLastNewInCall();

bool CallLog_Search(CallLogSearchListData* pPage, const std::string& strKey);
bool CallLog_SearchRecentOutCall(CallLogSearchListData* pPage);
bool CallLog_SuperSearchRecentOutCall(SuperSearchListData* pPage);

/// Mark the calls from one number as seen.
void RemoveMissedDirtyByNumber(const char* pNumber);
void RemoveForwardDirtyByNumber(const char* pNumber);

/// The hosted call log: its title, empty unless one was set, and, twice over, whether it has any list.
std::string CallLog_GetBSCallLogDisplayName();
bool CallLog_IsBroadSoftCallLogConfigured();
bool CallLog_IsOtherLocalCallLogConfigured();

enum ECallLogDefaultIconType : int
{
    CALLLOG_ICON_DIALED = 0,
    CALLLOG_ICON_MISSED = 1,
    CALLLOG_ICON_RECEIVED = 2,
    CALLLOG_ICON_FORWARDED = 3,
};

void CallLog_SetDefaultIcon(ECallLogDefaultIconType eType, const std::string& strPath);
/// Empty if none was set.
std::string CallLog_GetDefaultIcon(ECallLogDefaultIconType eType);
