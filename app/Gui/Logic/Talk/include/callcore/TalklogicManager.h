#pragma once

#include <callcore/CallOutParam.h>
#include <callcore/CallTimer.h>
#include <callcore/ScreenExchange.h>

#include <audiopath/VoiceTypes.h>
#include <kva/Message.h>

#include <functional>
#include <list>
#include <optional>
#include <string>

class CAccount;
class CBaseSession;
class CCallInfo;
class CDialRoutine;
class CDssKeyBindSession;
class CSingleSession;
struct LDAPSearchInfo;
struct sipua_ext_user_info_t;
namespace NS_TA
{
struct LDAPITEMINFO;
}

/// The front door of the call logic. It receives the SIP events, timers and requests, admits and places calls, and
/// refreshes the call screens. The calls themselves are with CSessionManager.
///
/// Other libraries mostly use the functions of <callcore/TalkLogic.h>. GUI thread only.
class CTalklogicManager
{
public:
    static CTalklogicManager* GetInstance();

    /// Registers the message handlers, loads the dial rules and starts paging.
    bool Init();
    void Uninit();

    // Messages. Each answers whether the message was handled.
    bool OnSIPMsg(msgObject& msg);
    bool OnTimer(uintptr_t uTimerID);
    /// All calls end when the network cable stays out for five seconds.
    bool OnCableMSG(const msgObject& msg);
    bool OnConfigChange(const msgObject& msg);
    bool OnUpdateMsg(const msgObject& msg);

    /// The microphone is muted for the whole phone, not for one call.
    bool GetMuteStatus() const { return m_bMute; }
    void SetMuteStatus(bool bMute) { m_bMute = bMute; }
    /// Whether the newest incoming call was an intercom call.
    bool GetCallInIntercom() const { return m_bCallInIntercom; }
    void SetCallInIntercom(bool bIntercom) { m_bCallInIntercom = bIntercom; }

    // Incoming calls.
    /// The SIP stack's answer: 1 when the phone rings, 0 after a busy forward, else the code to refuse with.
    int ProcessIncomingCall(msgObject& msg);
    /// Forwards the call when the phone itself has a forward of that ForwardType for the account.
    bool ProcessCallForward(CAccount* pAccount, int iCallID, int iForwardType);
    bool RefuseCallByDNDOn(CAccount* pAccount) const;
    bool IsRefuseIntercomCall() const;
    /// Logs a call that was turned away before it had a session.
    void SaveNoTalkingCallLog(CAccount* pAccount, const sipua_ext_user_info_t* pCaller, CALL_TYPE eType, int iCallID,
                              int iForwardType);
    /// Ends the dial screens and the calls still connecting, which may not stay beside a call that is answered.
    void ProcessBeforeAnswerCall(const CSingleSession* pAnswering);
    void StopAutoRedial();
    /// Closes whatever covers the call screens.
    void ExitOtherModule();

    // Outgoing calls. One that cannot go out is no error here: its session shows the reason on the finished screen.
    /// False only for an empty or over-long number and at the party limit.
    bool EnterCallOut(const std::string& strNumber, const std::string& strName, int iAccountID, bool bConfAfterAnswer,
                      const CallOut_Param* pParam);
    /// Places the call and moves the session on: to connecting, to seizing its shared line first, or to finished.
    void ProcessCallOut(CSingleSession* pSession, CCallInfo* pCallInfo, const char* pszNumber,
                        const std::string& strName, const CallOut_Param* pParam, bool bAllowSeizure);
    /// Sends the INVITE. On false `strError` has the text to show.
    bool CallOut(CCallInfo* pCallInfo, const char* pszNumber, const char* pszName, std::string& strError,
                 const CallOut_Param* pParam);
    /// That account if it is usable, else the best one there is, starting with one on `strServer`; may be null.
    CAccount* GetUsableAccount(int iAccountID, const std::string& strServer) const;
    /// Lets the focused session make way for a new call, or forbid it.
    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount);
    bool DialByCurrentSession(const std::string& strNumber, const std::string& strName, int iAccountID);
    bool IsNetworkAvailable() const;
    /// Turns dialled text into a SIP target and gives the call its id, its far party and an account that can carry
    /// it. False when there is no such account.
    bool FormatAccountAndNumber(CCallInfo* pCallInfo, std::string& strNumber, const char* pszName, bool bDialPlan);
    /// Applies the dial plan, or else the area code. An emergency number stays as it is.
    void GetReplaceNumber(std::string& strNumber, int iAccountID) const;

    // Calls asked for by the server or by a programmable key.
    int ProcessMakeCallMessage(msgObject& msg);
    bool ProcessClickToDial(int iCallID, int iRequest, bool& bRefresh);
    /// Calls `strNumber`, or else the key's own number. bSkipCheck: do not ask the focused session first.
    bool CallOutByDsskey(CDssKeyBindSession* pKey, bool bSkipCheck, const std::string& strNumber);
    /// Calls the key's number, or opens its dial screen when it has none.
    bool DialByDsskey(CDssKeyBindSession* pKey, bool bSkipCheck);
    bool CallOutBySCALine(int iAccountID, int iIndex);

    // Screens that start without a call.
    bool EnterDialUI(int iAccountID);
    /// False also when a dial screen that was open took the number.
    bool EnterDialUI(const std::string& strNumber, int iAccountID, TALK_CALLOUT_TYPE eType);
    bool EnterDialUI(CDssKeyBindSession* pKey, const std::string& strNumber);
    /// The account comes first here, the key first in talkLogic_EnterPredialUI.
    bool EnterPredialUI(int iAccountID, int iKey);
    /// With a number the call parked there is retrieved at once; without, the screen asks for one.
    bool EnterRetrieveParkUI(const std::string& strNumber, int iAccountID);
    bool ProcessCallParkNotifyMsg(msgObject& msg);
    bool IsAccountEnableToCallout(CAccount* pAccount) const;
    bool SetNumberToCurrentSession(const std::string& strNumber);
    CDialRoutine* GetDialRoutineFromCurrentSession() const;
    bool BeDialRoutine() const { return GetDialRoutineFromCurrentSession() != nullptr; }

    // The far party's name and picture.
    /// From the local contacts, then the remote phone books (with bSearchRemote), then the hosted directories.
    std::string GetNameFromContact(const char* pszNumber, bool bSearchRemote) const;
    /// Starts a lookup whose answer renames the call later. False when LDAP is off.
    bool SearchFromLDAP(CSingleSession* pSession);
    /// Gives the call the first name that the lookup found for its number. True when that is news.
    bool ProcessLdap(const LDAPSearchInfo& search, CCallInfo& call, const std::list<NS_TA::LDAPITEMINFO>& listHits);
    /// Downloads the caller's picture from an HTTP or HTTPS URL, for a call that the phone holds.
    void UpdateCallerImage(int iCallID, const char* pszURL);

    // The call screens.
    /// Shows the focused session. During a delay the refresh is put off, and its reason is lost.
    void UpdateWnd(UPDATE_REASON eReason = UPDATE_NORMAL);
    /// Merges the refreshes of the next milliseconds into one.
    void DelayUpdateUI(int iMilliseconds);
    bool IsDelayUpdate() const;
    /// These leave the record as it is when there is no such session.
    void GetDataToUI(DataLogic2UI& data) const;
    void GetDataByAccountBlaIndex(int iAccountID, int iIndex, DataLogic2UI& data) const;
    /// True only for a key press that was used up.
    bool ProcessAction(int iSessionID, DataUI2Logic* pData);
    /// True when the session took the action.
    bool ProcessDsskeyAction(CBaseSession* pSession, TALK_ACTION_TYPE eAction, uintptr_t wParam = 0,
                             intptr_t lParam = 0, void* pData = nullptr);
    /// Shows a CONFERENCE_ERROR.
    void ShowInfo(int iErrorCode);
    /// Refreshes the lamps and the two call notifications, unless a session is given that lacks the focus.
    void SetLight(const CBaseSession* pSession);
    int GetAmountOfSession(bool bVisibleOnly) const;
    bool IsMaxSessionNum() const;
    int GetFocusedSessionIndex() const;
    std::list<DataLogic2UI>* GetSessionData(int iStart, int iCount);

private:
    CTalklogicManager() = default;

    bool DispatchSIPMsg(msgObject& msg, bool& bRefresh);
    bool OnMakeCallRequest(msgObject& msg, bool& bRefresh);
    bool OnCallInformation(const msgObject& msg);
    void PlayNewMailTone(TONE_TYPE eTone);

    bool ForwardOnArrival(CAccount& account, const sipua_ext_user_info_t& caller, int iCallID, int iForwardType);
    std::optional<int> RefuseWhenUnavailable(CAccount& account, const sipua_ext_user_info_t& caller, int iCallID);
    int AdmitIncomingCall(msgObject& msg, CAccount& account, sipua_ext_user_info_t& caller);
    void ExitFinishedSessions();

    /// Lets the focused session make way for a new call on the account, or take it itself (unless bSkipCheck),
    /// then places the call in a session of its own once `prepare` has filled in its record. False only when no
    /// session can be made.
    bool StartNewCall(const std::string& strNumber, const std::string& strName, CAccount* pAccount, bool bSkipCheck,
                      const CallOut_Param* pParam, const std::function<void(CSingleSession&, CCallInfo&)>& prepare);
    bool EnterCallParkNotify(msgObject& msg);

    bool ProcessKeyAction(CBaseSession& session, const DataUI2Logic& data);
    void NotifyCallState();

    bool m_bMute = false;
    bool m_bCallInIntercom = false;
    bool m_bInCallNotified = false;
    CCallTimer m_timerCableOut;
    CCallTimer m_timerDelayedUpdate;
};
