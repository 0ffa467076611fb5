#include <idleview/IdleScreenUI.h>

void Idle_RegisterDlgClass() {}
void IdleScreenUI_PopupNetWorkMessage() {}
void IdleScreenUI_PopupMissCall() {}
void IdleScreenUI_PopupVoiceMailMessageBox() {}
void IdleScreenUI_PopupNewMessage() {}
void IdleScreenUI_PopupCallForward() {}
void IdleScreenUI_PopupRemoteFailedMissionMessage() {}
void IdleScreenUI_PopupRemoteControlMessage() {}
void IdleScreenUI_PopupHoteDeskBaseMessage() {}
void IdleScreenUI_UpdateXMLBrowser(ZVList<CustomNotify>&) {}
