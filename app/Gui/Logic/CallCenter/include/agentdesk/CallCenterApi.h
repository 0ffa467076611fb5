#pragma once

// The call center agent (ACD) and hoteling. The first call starts the library. GUI thread only.

#include <list>
#include <map>
#include <string>

/// Notification of the agent's state as the server reports it: wParam the account, lParam an ACD_STATUS, text the
/// reason.
inline constexpr unsigned ACD_NOTIFY_SERVER_STATUS = 2536;
/// Notifications of a new state: wParam the account, lParam an ACD_STATUS or a HOTELING_STATUS, and as
/// unterminated text the reason's or the guest's name.
inline constexpr unsigned ACD_NOTIFY_STATUS_CHANGED = 2535;
inline constexpr unsigned HOTELING_NOTIFY_STATUS_CHANGED = 2546;
/// wParam the account, lParam a QUEUE_STATUS.
inline constexpr unsigned ACD_NOTIFY_QUEUE_STATUS = 2537;
/// For ACD_TYPE_COSMOCOM, with the account in wParam: the new state, and whatever else the SIP stack reports.
inline constexpr unsigned ACD_NOTIFY_COSMOCOM_STATUS = 2538;
inline constexpr unsigned ACD_NOTIFY_COSMOCOM_UPDATE = 2539;
/// The server has not answered an agent's request, or a guest's login, in five seconds.
inline constexpr unsigned ACD_NOTIFY_TIMEOUT = 2540;
inline constexpr unsigned HOTELING_NOTIFY_TIMEOUT = 2547;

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

struct Supervisor
{
    std::string strName;
    std::string strNumber;
};

struct DispCode
{
    std::string strCode;
    std::string strName;
};

struct ACDLogin
{
    std::string strUserId;
    std::string strPassword; ///< for a guest, empty means the remembered one
    bool bRemember = false;
    bool bACD = false; ///< an agent's login, as opposed to a guest's
};

// Requests answer whether they went to the SIP stack. A state changes only when the server reports it.

/// A guest whose account is also an agent's is then logged on as that agent.
bool CallCenter_Login(ACDLogin& login);
/// Logs the agent off, and then the guest. Always true.
bool CallCenter_Logout();

// The agent: the first usable account with ACD switched on.

/// Switches feature synchronisation on, since agent events travel with it. Gives the setting when it was on already,
/// else 1 when every queue took the change and 0 when one did not.
int ACD_Sync_On();
bool CallCenter_IsACDOn();
/// -1 if no account is an agent's.
int ACD_GetAccountId();
ACD_TYPE Get_ACDType();
ACD_STATUS ACD_GetAcdStatus();
/// Without a password, so never for ACD_TYPE_COSMOCOM.
bool ACD_ReqLogin();
bool ACD_ReqChangeACDStatus(ACD_ACTION eAction);

// The switches of the agent's account; all off without one.

bool CallCenter_IsEnableQueueStatus();
bool CallCenter_IsEnableQueueStatusLightOn();
bool CallCenter_IsCallInfoOn();
int CallCenter_GetCallInfoShowTime();
bool CallCenter_IsEmergencyEscalationOn();
bool CallCenter_IsDispCodeOn();
bool CallCenter_IsTraceOn();

// Only for ACD_TYPE_BROADSOFT. With another type these do nothing, and answer false, empty or -1.

/// Asks for the agent's configured initial state.
bool ACD_ProcessAfterLogin();
ACD_STATUS ACD_GetInitStatus();
bool ACD_SetInitStatus(ACD_STATUS eStatus);
/// Never null; the record stays the library's.
CallCenterQueueStatus* ACD_GetQueueStatus();
int ACD_GetCallInfoCallId();

bool CallCenter_IsUnavailReasonCodeOn();
/// Reads the names of the reasons, by code, from the account's file. Until then no reason has a name.
const std::map<std::string, std::string>& ACD_GetReasonMap();
/// The code that goes with the next ACD_ACTION_NOT_READY.
void ACD_SetCurReason(const std::string& strCode);
/// The name of the current reason.
void ACD_GetUnavailCode(std::string& strName);
/// These append.
void ACD_GetSupervisorList(std::list<Supervisor>& listSupervisors);
void ACD_GetDispCodeList(std::list<DispCode>& listCodes);

/// With a call id of -1 the first two are about the last call, and place a call of their own to say so.
bool CallCenter_OriginatedTrace(int nCallId);
bool CallCenter_SendDispCode(const std::string& strCode, int nCallId);
bool CallCenter_EmergencyEscalation(const std::string& strNumber, int nCallId);

// The guest: on the first usable account with hoteling switched on.

bool CallCenter_IsHotelingOn();
HOTELING_STATUS CallCenter_GetHotelingStatus();
/// -1 if no account does hoteling.
int Hoteling_GetAccountId();
/// The guest's name as the server gave it.
void Hoteling_GetDisplayName(std::string& strName);
/// Of the last login.
void Hoteling_GetUserId(std::string& strUserId);
bool Hoteling_IsAutoLogin();
