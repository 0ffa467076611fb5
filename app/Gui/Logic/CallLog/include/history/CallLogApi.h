#pragma once

// The log of placed, received, missed and forwarded calls. GUI thread only.

#include <string>

struct CallLogAddItemData;

bool CallLog_RegisterMessage();

/// Copies the record into the log. 0, or -1 if such calls are not logged.
int CallLog_AddLog(CallLogAddItemData* pData);
/// The number last called; empty if there is none.
std::string CallLog_GetLastOutCall();
/// The account it was called on; -1 if there is none.
int CallLog_GetLastOutCallAccountID();

enum ECallLogDefaultIconType : int
{
    CALLLOG_ICON_DIALED = 0,
    CALLLOG_ICON_MISSED = 1,
    CALLLOG_ICON_RECEIVED = 2,
    CALLLOG_ICON_FORWARDED = 3,
};

void CallLog_SetDefaultIcon(ECallLogDefaultIconType eType, const std::string& strPath);
