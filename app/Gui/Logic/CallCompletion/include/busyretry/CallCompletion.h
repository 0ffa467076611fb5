#pragma once

#include <string>

// Call completion: wait for a busy party, hear when it is free, and call it back with one key.
//
// Every outgoing call asks for a subscription, and the phone keeps one at a time. It ends when the call is answered,
// abandoned or fails other than busy, when the user calls back, and with the account's registration, the cable or the
// feature's switch. GUI thread only.

enum CALL_COMPLETION_STATUS : int
{
    CC_NONE = -1,
    CC_REQUESTED = 0,  ///< Until the SIP stack confirms.
    CC_SUBSCRIBED = 1, ///< Until the call fails as busy.
    CC_BUSY = 2,       ///< Until the user chooses to wait, or the party is free.
    CC_WAITING = 3,    ///< Until the party is free.
    CC_FREE = 4,       ///< Back to CC_WAITING when the party is busy again.
};

/// Notification. wParam 1: the party is free and the phone idle, so offer the call back; 0: read the data again.
constexpr unsigned CALL_COMPLETION_CHANGED = 2423;

struct CallCompletionData
{
    std::string strDisplayName;
    std::string strUserName;
    std::string strServer; ///< Without a port.
    int nCallId = 0;
    int nStatus = CC_NONE;
};

bool CallCompletion_Init();
bool CallCompletion_Final();

/// True when the request went to the SIP stack. Texts are cut to 99 characters.
bool CallCompletion_Subscibe(int nAccountId, int nCallId, const char* pszDisplayName, const char* pszUserName,
                             const char* pszServer);

/// These two answer whether the subscription was found.
bool CallCompletion_UnsubscribeByCallId(int nCallId);
bool CallCompletion_UnsubscribeByInfo(int nAccountId, const char* pszUserName, const char* pszServer);
bool CallCompletion_UnsubscribeAll();

/// The user chooses to wait. Only from CC_BUSY.
bool CallCompletion_Wait(int nCallId);

/// Ends the subscription and calls the party. Only from CC_FREE.
bool CallCompletion_CallOut(int nCallId);

/// False without a subscription or while the feature is off.
bool CallCompletion_GetSubscribeData(CallCompletionData* pData);
