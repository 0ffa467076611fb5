#pragma once

#include <callcore/CallTypes.h>
#include <callcore/DeleteManager.h>
#include <callcore/ScreenExchange.h>

#include <KVALib/_chRect.h>
#include <kva/Message.h>

#include <cstdint>
#include <string>

class CAccount;
class CCallInfo;
class CDssKey;
class CDssKeyBindSession;
enum DssKey_Type : int;

/// One entry of the call screen: a single call, a local conference, or the two legs of a call being transferred.
///
/// A conference or a pair is the host of the sessions it joins, which are hidden meanwhile. Sessions belong to
/// CSessionManager from AddSession on. A session ends at once in DeleteSession, often from inside one of its own
/// handlers; its memory lasts until the current message has been handled, and IsEnded() tells the difference.
/// Keep a session's id, not its address, for longer than that.
///
/// Handlers answer true when the event was theirs. `bRefresh` comes in true; a handler clears it when nothing on the
/// screen changed. GUI thread only.
class CBaseSession : public CBaseDeleteLater
{
public:
    /// Ids run from 1 to 300, then 0, and start again whenever the last session has gone.
    static int MyGetSessionID();
    static void MyResetSessionID();

    int GetSessionID() const { return m_iSessionID; }
    /// The session that had the focus before this one.
    int GetLastSessionID() const { return m_iLastSessionID; }
    void SetLastSessionID(const CBaseSession* pSession);
    /// True once the session has begun to end; it can be neither ended again nor revived.
    bool IsEnded() const { return m_bEnded; }

    bool IsHide() const { return m_bHide; }
    void SetHide(bool bHide);
    CBaseSession* GetHostSession() const { return m_pHostSession; }
    /// A host hides the session; null shows it again.
    void SetHostSession(CBaseSession* pHost);
    /// Null for a session without a host.
    CBaseSession* GetTopestHostSession() const;
    /// The other session when there are exactly two, else null.
    CBaseSession* GetAnotherSession() const;

    bool IsAllowToSetAsFocused() const;
    bool IsFocusedSession() const;
    /// For a session without a host this is true while nothing has the focus.
    bool IsTopestHostSessionFocused() const;
    bool IsThisOrTopestHostSesssionFocused() const;

    /// Whether this is a single session in that family of routines.
    bool IsDialSession() const;
    bool IsConnectSession() const;
    bool IsRingingSession() const;

    /// Switches the session to another dialog and tells the screens.
    void ChangeUI(const char* pszUIName);
    void SetDataLogicToUI(DataLogic2UI& data);
    /// The talk time that the screens count, as "hh:mm:ss" or in seconds.
    std::string GetTalkDuration() const;
    int GetTalkDurationSec() const;

    /// Answers or refuses the first ringing call, whichever session that is. False when none rings.
    bool ProcessIncomingCall(bool bAnswer);
    /// The end of a URL-record request for the call `iCallID`, whose answer was saved in that file.
    bool OnURLRecrdMsg(int iCallID, bool bSucceeded, const std::string& strReplyFile);

    // Events.
    virtual void OnFocusEvent(bool /*bFocused*/) {}
    virtual bool OnActionEvent(DataUI2Logic* pData, bool& bRefresh) = 0;
    virtual bool OnTimer(uintptr_t uTimerID, bool& bRefresh) = 0;
    virtual bool OnSIPMsg(msgObject& msg, bool& bRefresh) = 0;
    virtual void OnSubSessionExit(CBaseSession* pSub) = 0;
    virtual void OnSubSessionChanged(CBaseSession* pSub);

    // Keys. ProcessFuncKey clears bPassOn for a key that it uses up.
    virtual bool ProcessChannelKey(int iKey, bool& bRefresh) = 0;
    virtual bool ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn) = 0;
    /// A programmable key that belongs to no session, while this one has the focus.
    virtual bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) = 0;
    /// This session's own key, while it has the focus and while it has not.
    virtual bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) = 0;
    virtual bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) = 0;

    // Questions.
    virtual SESSION_STATE GetSessionState() const { return m_eSessionState; }
    virtual void* GetDataToUI() = 0;
    /// This session or one of its sub-sessions when it carries the call, else null.
    virtual CBaseSession* GetSessionByCallID(int iCallID) = 0;
    /// The call that stands for this session; may be null.
    virtual CCallInfo* GetCallInfoAsSub() const = 0;
    /// False for a session that ends when it loses the focus, as a dial screen does.
    virtual bool CanBeSetAsNoFocused() { return true; }
    virtual bool BeAllowTransferTo() { return false; }
    virtual bool IsTalkSession() const = 0;
    virtual bool IsInTalking() const = 0;
    virtual bool IsInHold() const = 0;
    virtual bool IsInHeld() const = 0;
    virtual bool IsAllowPlayRingTone() const = 0;
    virtual bool IsAllowSubsessionEstablishTalk() const { return true; }
    virtual bool IsAllowAddToConf() = 0;

    // Requests.
    /// With bResetIdle the audio path, the lamps and the backlight go idle when this was the last visible session.
    virtual void ExitSession(bool bEndCall, bool bResetIdle) = 0;
    virtual void RefreshSession() {}
    /// bByHost: the request comes from the session's conference or pair.
    virtual void HoldSession(bool bHold, HOLD_TYPE eType, bool bByHost) = 0;
    /// True when the session dials the number itself.
    virtual bool DialByCurrentSession(const std::string& strNumber, const std::string& strName, int iAccountID);
    /// Makes way for a new outgoing call; false forbids it.
    virtual bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) = 0;
    /// iMode is a MUTE_MODE. Unless forced, a call on hold cannot be muted. True when the state changed.
    virtual bool SetMute(int iMode, bool bForce) = 0;
    virtual bool FarMute(int iCallID, bool bMute) = 0;
    virtual void ReStartTalk() {}
    virtual void SetRecord(int iKeyIndex, DssKey_Type eKeyType) = 0;
    virtual bool ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply) = 0;
    virtual void ResetRecordStatus() {}
    virtual bool ControlSessionVideo(bool bVideoOff) = 0;
    virtual bool ReseizeVideo(KVA_BaseHelper::chRect rcRemote, KVA_BaseHelper::chRect rcLocal);

protected:
    explicit CBaseSession(SESSION_STATE eState = SESSION_NONE, const char* pszUIName = "");

    /// The two halves of a session's end, both run by DeleteSession while the session is still listed: the first
    /// tells the host and the screens, the second lets go of keys, timers, routine and call.
    virtual void BeforeDelSession();
    virtual void ReleaseSession();

    /// Mutes or unmutes the phone and reports it with that call, if any. False when it was so already.
    bool ChangeMute(int iMode, int iVoiceCallID, CCallInfo* pReportedCall);

    std::string m_strUIName;

private:
    friend class CSessionManager;

    static int m_iIncreasedID;

    const int m_iSessionID;
    const SESSION_STATE m_eSessionState;
    int m_iLastSessionID = NO_SESSION_ID;
    CBaseSession* m_pHostSession = nullptr;
    bool m_bHide = false;
    bool m_bEnded = false;
};
