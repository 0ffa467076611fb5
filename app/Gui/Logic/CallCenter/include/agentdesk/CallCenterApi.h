#pragma once

// The call center agent (ACD) and hoteling. The first call starts the library. GUI thread only.

#include <string>

/// Notification of the agent's state as the server reports it: wParam the account, lParam an ACD_STATUS, text the
/// reason.
inline constexpr unsigned ACD_NOTIFY_SERVER_STATUS = 2536;
/// Notifications of a new state: wParam the account, lParam an ACD_STATUS or a HOTELING_STATUS.
inline constexpr unsigned ACD_NOTIFY_STATUS_CHANGED = 2535;
inline constexpr unsigned HOTELING_NOTIFY_STATUS_CHANGED = 2546;

/// The agent state to ask the server for.
enum ACD_ACTION : int
{
    ACD_ACTION_LOGGED_ON = 0,
    ACD_ACTION_READY = 1,
    ACD_ACTION_NOT_READY = 2,
    ACD_ACTION_LOGGED_OFF = 3,
    ACD_ACTION_WORKING_AFTER_CALL = 4,
};

enum ACD_TYPE : int
{
    ACD_TYPE_NONE = 0,
    ACD_TYPE_COSMOCOM = 1,
    ACD_TYPE_BROADSOFT = 2,
};

enum ACD_STATUS : int
{
    ACD_STATUS_LOGGED_OFF = 0,
    ACD_STATUS_AVAILABLE = 1,
    ACD_STATUS_UNAVAILABLE = 2,
    ACD_STATUS_WRAP_UP = 3,
};

enum HOTELING_STATUS : int
{
    HOTELING_STATUS_UNKNOWN = -1,
    HOTELING_STATUS_LOGGED_OUT = 0,
    HOTELING_STATUS_LOGGED_IN = 1,
};

enum QUEUE_STATUS : int
{
    QUEUE_STATUS_UNKNOWN = -1,
    QUEUE_STATUS_EMPTY = 0,
    QUEUE_STATUS_NORMAL = 1,
    QUEUE_STATUS_THRESHOLD_EXCEEDED = 2,
};

struct CallCenterQueueStatus
{
    std::string strUserId;
    std::string strName;
    QUEUE_STATUS eStatus = QUEUE_STATUS_UNKNOWN;

    void Reset() { *this = {}; }
};

/// Switches feature synchronisation on, since agent events travel with it.
int ACD_Sync_On();
/// Asks for the agent's configured initial state.
bool ACD_ProcessAfterLogin();
ACD_TYPE Get_ACDType();
ACD_STATUS ACD_GetAcdStatus();
/// Never null; the record stays the library's.
CallCenterQueueStatus* ACD_GetQueueStatus();

bool CallCenter_IsACDOn();
bool CallCenter_IsCallInfoOn();
bool CallCenter_IsEnableQueueStatusLightOn();

bool CallCenter_IsHotelingOn();
HOTELING_STATUS CallCenter_GetHotelingStatus();
/// -1 if no account does hoteling.
int Hoteling_GetAccountId();
/// The guest's name as the server gave it.
void Hoteling_GetDisplayName(std::string& strName);

bool ACD_ReqLogin();
bool ACD_ReqChangeACDStatus(ACD_ACTION eAction);
/// -1 if no account is an agent's.
int ACD_GetAccountId();
/// Logs the agent off, and then the guest.
bool CallCenter_Logout();

bool CallCenter_IsTraceOn();
bool CallCenter_IsDispCodeOn();
bool CallCenter_IsEmergencyEscalationOn();
/// A call id of -1 means the last call.
bool CallCenter_OriginatedTrace(int nCallId);
bool CallCenter_SendDispCode(const std::string& strCode, int nCallId);
bool CallCenter_EmergencyEscalation(const std::string& strNumber, int nCallId);
