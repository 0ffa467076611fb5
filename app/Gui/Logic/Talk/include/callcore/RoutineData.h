#pragma once

// What the routines hand to the call screens. A record belongs to its routine and, like the call it points to, is
// valid only until the call logic runs again: a screen copies what it keeps.

#include <KVALib/_chString.h>

#include <list>
#include <string>

class CCallInfo;

/// The screens, by the record each is given.
inline constexpr char DLG_DIALING[] = "CDlgDialingUI";          ///< DataDial
inline constexpr char DLG_CONNECT[] = "CDlgConnectUI";          ///< DataConnect
inline constexpr char DLG_RINGING[] = "CDlgRingingUI";          ///< DataRing
inline constexpr char DLG_ACD_CALL_INFO[] = "CDlgACDCallInfo";  ///< CallCenterInfo
inline constexpr char DLG_TALKING[] = "CDlgTalkingUI";          ///< DataTalking2UI
inline constexpr char DLG_FINISHED[] = "CDlgFinishedUI";        ///< DataCallFinished
inline constexpr char DLG_PARK_NOTIFY[] = "CDlgParkNotifyUI";   ///< DataParkNotify
inline constexpr char DLG_CONFERENCE[] = "CDlgConferenceUI";    ///< DataLocalConf
inline constexpr char DLG_CONF_MANAGER[] = "CDlgConfManagerUI"; ///< DataLocalConf

/// Why a call could not be placed, as the finished screen shows it.
inline constexpr char REASON_INVALID_ACCOUNT[] = "Invalid account";
inline constexpr char REASON_NETWORK_UNAVAILABLE[] = "Network Unavailable";
inline constexpr char REASON_FORBIDDEN_NUMBER[] = "Forbidden Number";
inline constexpr char REASON_SHARE_LINE_UNAVAILABLE[] = "Share line unavailable";

/// What the number on a dial screen is for.
enum DIAL_TYPE : int
{
    DIAL_TYPE_NORMAL = 0,
    DIAL_TYPE_PREDIAL = 1,
    DIAL_TYPE_FORWARD = 2,
    DIAL_TYPE_TRANSFER = 3,
    DIAL_TYPE_CONFERENCE = 4,
    DIAL_TYPE_PICKUP = 5,
    DIAL_TYPE_PARK = 6,
    DIAL_TYPE_RETRIEVE_PARK = 7,
};

struct DataDial
{
    static constexpr int NO_FIRST_KEY = 255;

    DIAL_TYPE eType = DIAL_TYPE_NORMAL;
    std::string strNumber;
    CCallInfo* pCallInfo = nullptr;
    int iFirstKey = NO_FIRST_KEY; ///< The key that opened pre-dial, until its tone has sounded.
    bool bTLS = false;
    std::list<CCallInfo*> listTransferTargets; ///< The other calls that a transfer may go to.
};

struct DataConnect
{
    bool bConsultation = false; ///< The call was placed to transfer another one to it.
    CCallInfo* pCallInfo = nullptr;
    bool bTLS = false;
    int iSessionState = 0; ///< A SESSION_STATE.
};

struct DataRing
{
    bool bCallCenterInfo = false; ///< Queue details came with the call and can be shown.
    bool bRecall = false;
    bool bSilenced = false;
    std::string strForwardedByName;
    std::string strForwardedByNumber;
    CCallInfo* pCallInfo = nullptr;
};

/// The queue through which a call center routed a ringing call.
struct CallCenterInfo
{
    static constexpr int UNKNOWN = -1;

    void Reset() { *this = {}; }

    std::string strUserId;
    std::string strCallCenterName;
    int iCallsInQueue = UNKNOWN;
    int iWaitTime = UNKNOWN;
    int iLongestWaitingTime = UNKNOWN;
};

enum TRANSFER_STATE : int
{
    TRAN_STATE_NONE = 0,
    TRAN_STATE_REQUESTED = 1, ///< Waiting for the server's answer.
    TRAN_STATE_PREPARING = 2, ///< The call has a consultation leg, or is one.
    TRAN_STATE_BE_TRANSFERRED = 3,
    TRAN_STATE_NETWORK_CONF = 4,
};

enum TALK_NOTICE : int
{
    TALK_NOTICE_NONE = 0,
    TALK_NOTICE_PARK_FAILED = 1,
};

struct DataTalking2UI
{
    TRANSFER_STATE eTransferState = TRAN_STATE_NONE;
    bool bAllowTran = true;
    bool bAllowConf = true;
    bool bAllowSwap = false;
    bool bTranFailed = false;
    TALK_NOTICE eNotice = TALK_NOTICE_NONE;
    chString strNotice;
    CCallInfo* pCallInfo = nullptr;
    bool bEncrypted = false;
};

enum AUTOREDIAL_STATUS : int
{
    AUTOREDIAL_IDLE = 0,
    AUTOREDIAL_ASKING = 1,
    AUTOREDIAL_COUNTING = 2,
};

struct AUTOREDIAL_DATA
{
    int iRemainTimes = 0;
    int iInterval = 0; ///< Seconds that the screen counts down before it sends TALK_ACTION_REDIAL_NOW.
    AUTOREDIAL_STATUS eStatus = AUTOREDIAL_IDLE;
    std::string strText;
};

struct DataCallFinished
{
    bool bError = false;          ///< The text is a reason, not a talk time.
    bool bInvalidAccount = false; ///< No new call can be started from this screen.
    std::string strText;
    CCallInfo* pCallInfo = nullptr;
    bool bOfferNewCall = true;
    bool bAutoRedial = false;
    AUTOREDIAL_DATA tAutoRedial;
};

/// The party that is parked against one of our lines.
struct DataParkNotify
{
    chString strNumber;
    chString strDisplayName;
};
