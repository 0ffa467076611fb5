#pragma once

/// The call logic as the rest of the phone uses it. A function that changes something refreshes the call screen
/// itself, unless it says otherwise. GUI thread only, except for talkLogic_SessionExist(false).

#include <callcore/CallOutParam.h>
#include <callcore/ScreenExchange.h>

#include <string>
#include <vector>

class CCallInfo;
class CDssKeyBindSession;

// Placing calls. A call that cannot go out still counts as placed: the finished screen tells the user why.

/// False for an empty or over-long number and when the phone holds all the calls it can. `pParam` may be null.
bool talkLogic_CallOut(const std::string& strNumber, const std::string& strName = "",
                       int iAccountID = DEFAULT_ACCOUNT_ID, const CallOut_Param* pParam = nullptr);
/// Calls the key's own number. Blocks for 100 ms.
bool talkLogic_CallOut(CDssKeyBindSession* pKey);
/// Calls the last caller back.
void talkLogic_CallReturn();
/// Joins, or takes over, the call on an appearance of a shared line.
bool talkLogic_CallOutBySCALine(int iAccountID, int iIndex);

// Opening screens.

/// Of a "sip:" URI only the user part is filled in.
void talkLogic_EnterDialUI(const std::string& strNumber, int iAccountID = DEFAULT_ACCOUNT_ID,
                           TALK_CALLOUT_TYPE eType = TALK_CALLOUT_NORMAL);
void talkLogic_EnterDialUI(CDssKeyBindSession* pKey);
/// For a digit pressed on the idle screen. The call logic picks the account whatever `iAccountID` says. The key comes
/// first here, the account first in CTalklogicManager::EnterPredialUI.
void talkLogic_EnterPredialUI(int iKey, int iAccountID = DEFAULT_ACCOUNT_ID);
/// With a code the call parked there is retrieved at once; without, the screen asks for one.
void talkLogic_EnterRetrieveParkUI(const std::string& strParkCode, int iAccountID);

// Acting on calls.

/// An action of a call screen. True only for a key press that was used up.
bool talkLogic_UIEvent(int iSessionID, TALK_ACTION_TYPE eAction, uintptr_t wParam = 0, intptr_t lParam = 0,
                       void* pData = nullptr);
/// Sees every key press after the audio path. True when the key opened a dial screen and goes no further.
bool talkLogic_OnKeyPress(int iKey);
/// Answers the focused call if it rings, without refreshing the screen.
bool talkLogic_AcceptIncomingCall();
void talkLogic_ExitFocusSession();
/// These transfer the focused call if it is talking. The attended form does not refresh the screen itself.
void talkLogic_AttendedTransfer(const std::string& strNumber);
void talkLogic_BlindTransfer(const std::string& strNumber);
/// Moves the focus to the next or the previous visible session, round the ends.
void talkLogic_SwitchFocusSession(bool bNext);
bool talkLogic_SetFocusSessionByID(int iSessionID);

// Multicast paging.

bool talkLogic_CallPagingOut(const std::string& strLabel, const std::string& strAddress, CDssKeyBindSession* pKey);
bool talkLogic_PagingTalkSwitch(int iCallID, bool bStart);
/// Offers the pages again that had to wait, for instance behind DND.
bool talkLogic_RestartWaitPaging();

// Questions.

/// Whether there is any visible session. With true, none is when every one of them waits to redial. With false it may
/// be asked from any thread.
bool talkLogic_SessionExist(bool bIgnoreAutoRedial = false);
int talkLogic_GetFocusedSessionID();
SESSION_STATE talkLogic_GetSessionStateBySessionID(int iSessionID);
/// Some visible single call is talking.
bool talkLogic_IsInTalk();
/// The focused session is talking; a conference and a transfer pair always are. Also true when visible sessions exist
/// and none has the focus.
bool talkLogic_IsSessionInTalking();
/// The focused session rings; and its ring can be heard.
bool talkLogic_IsSessionCallIncoming();
bool talkLogic_IsSessionPlayingRing();
bool talkLogic_IsAllSessionRinging();
bool talkLogic_GetMuteStatus();
/// Whether the focused dial screen sounds this key.
bool talkLogic_IsPlayKeyDTMF(int iKey);
/// The sessions that the focused call could be transferred to.
int talklogic_GetNumberOfAllowTranTo();
/// The name, or else the number, of the first caller that rings.
bool talkLogic_GetIncomingCallNum(std::string& strName);
/// False for a call inside a conference or a transfer pair.
bool talkLogic_GetRemoteInfoByCallID(int iCallID, std::string& strNumber, std::string& strServer);
/// The record's session id stays NO_SESSION_ID when no call is on that appearance.
void talkLogic_GetDataByAccountBlaIndex(int iAccountID, int iIndex, DataLogic2UI& data);
/// What the volume keys act on: a talk, or ringback that the far end plays. Start both at false.
void talkLogic_GetTalkAndColorRingbackStatus(bool& bTalk, bool& bColorRingback);

// Start.

/// Deletes the callers' pictures and the URL-record answers in /tmp that an earlier run left, as a phone that is killed
/// does. For the phone's start only, before any call: no other program names files so, and a second phone on the same
/// root is refused before it gets here.
void talkLogic_RemoveFilesOfEarlierRun();

// For the call screens.

/// One session as the call screens list it beside the one they show, and as they time it.
struct SessionBrief
{
    int iSessionID = NO_SESSION_ID;
    SESSION_STATE eState = SESSION_NONE;
    /// Joined in a conference or a transfer pair, or kept out of sight while a server takes it over.
    bool bHidden = false;
    bool bDialing = false;
    bool bConnecting = false;
    bool bRinging = false; ///< an incoming call, or a recall
    bool bTalking = false; ///< held or not; a conference and a transfer pair always talk
    bool bOnHold = false;
    const CCallInfo* pCallInfo = nullptr; ///< the call that stands for the session; null for one that has none yet
};

/// Hands the focused session's record to the call screens again; during a hold-back it comes at the end of it.
void talkLogic_RefreshScreen();
/// The record that the next refresh would hand over. It is left as given when no visible session has the focus.
void talkLogic_GetFocusedSessionData(DataLogic2UI& data);
/// Every session in list order, hidden ones too, but none that has begun to end. The calls that the briefs point to
/// are good until the call logic runs again.
std::vector<SessionBrief> talkLogic_GetSessions();
