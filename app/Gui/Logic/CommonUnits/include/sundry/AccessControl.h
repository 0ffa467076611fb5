#pragma once

// The gate for remote control. While AURIShowMsgBoxEnable is on, a call request or action URI command from outside is
// held and the user is asked on the idle screen. Allowing it turns the question off for good. GUI thread only.

/// Takes the received msgObject. True: execute it now. False: it was held for the question, or dropped because a
/// question is already showing or a call exists.
bool accessCtr_Process(void* pMsg);
/// The user's answer. Allowing posts the held request again; either answer then forgets it.
void accessCtr_SetPermissions(bool bAllow);
/// True from the moment a request is held until accessCtr_ClearDelayNotifyFlag.
bool accessCtr_NeedRequest();
void accessCtr_ClearDelayNotifyFlag();
