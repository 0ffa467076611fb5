#pragma once

#include <idleview/CustomNotify.h>

// The idle screen and its pop-ups. Every call returns at once, and a pop-up opens only while the idle screen is on top.
// GUI thread only.

template <typename T>
class ZVList;

inline constexpr char DLG_IDLE_SCREEN[] = "CDlgIdleScreen";

void Idle_RegisterDlgClass();

void IdleScreenUI_PopupNetWorkMessage();
void IdleScreenUI_PopupMissCall();
void IdleScreenUI_PopupVoiceMailMessageBox();
void IdleScreenUI_PopupNewMessage();
void IdleScreenUI_PopupCallForward();
void IdleScreenUI_PopupRemoteFailedMissionMessage();
/// Asks whether a remote host may control the phone, and tells the access gate.
void IdleScreenUI_PopupRemoteControlMessage();
/// Asks whether the accounts may be cleared for a guest.
void IdleScreenUI_PopupHoteDeskBaseMessage();

/// Replaces the status lines of the XML browser with a copy of these; an empty list removes them.
void IdleScreenUI_UpdateXMLBrowser(ZVList<CustomNotify>& listLines);
