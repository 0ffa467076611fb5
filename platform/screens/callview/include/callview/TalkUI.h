#pragma once

// The call screens, as the logic libraries see them. GUI thread only.

#include <string>

/// Registers the screens and starts the call logic.
void talkUI_Init();

/// Shows the session that a DataLogic2UI describes, or no call screen for session -1. The record is copied.
void talkUI_UpdateWnd(void* pDataLogic2UI);

/// Shows an Error_Info as a notice: its text, converted from GB2312, or the screens' own words for an error that comes
/// without one.
void talkUI_UpdateErrorInfo(void* pErrorInfo);

/// The session's screen is about to become one of another kind.
void talkUI_ChangeUI(int iSessionID);

/// The session is about to be deleted.
void talkUI_DestroyUI(int iSessionID);

/// How long the session has talked, as "00:00:00"; empty when it never has.
std::string talkUI_GetTalkTimeBySessionId(int iSessionID);

/// The text in the input field of the focused session's screen.
std::string talkUI_GetInputContent();

/// What one press of the key enters under the named input method.
std::string talkUI_GetInputChar(const std::string& strInputMethod, int iKey);

void talkUI_UpdateChannelIcon();

/// The list of ringing extensions that can be picked up.
void talkUI_EnterPickupMenu();
void talkUI_UpdatePickupMenu();
void talkUI_ExitPickupMenu();

/// The status menu of a shared line. The record stays the caller's.
void talkUI_EnterSCAMenu(void* pStatus);
bool talkUI_IsExistSCAMenu();
void talkUI_ExitSCAMenu();

/// Opens the list of favourite directories and answers whether it came up; with false it closes the directory.
bool TalkUI_OpenPool(bool bShow);
