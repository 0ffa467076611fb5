#pragma once

#include <callcore/CallTimer.h>
#include <callcore/CallTypes.h>
#include <callcore/DeleteManager.h>
#include <callcore/RoutineState.h>
#include <kva/Message.h>

#include <cstdint>
#include <string>

class CAccount;
class CCallInfo;
class CDssKey;
class CDssKeyBindSession;
class CSingleSession;
struct DataUI2Logic;

/// The behaviour of one call leg in one state. The leg's session passes it every event that concerns the leg.
///
/// A handler answers true when the event was its own. Its `bRefresh` comes in true, and is cleared when nothing that
/// the screen shows has changed.
///
/// A routine always has its session and its call. It may replace itself or end the session from inside a handler: all
/// three objects are freed only after the current message.
class CBaseRoutine : public CBaseDeleteLater
{
public:
    void SetSession(CSingleSession* pSession) { m_pCallSession = pSession; }
    void SetCallInfo(CCallInfo* pCallInfo) { m_pCallInfo = pCallInfo; }
    CCallInfo* GetCallInfo() const { return m_pCallInfo; }
    ROUTINE_STATE GetRoutineState() const { return m_eState; }
    CAccount* GetBindAccount() const;
    bool BeHaveThisCallID(int iCallID) const;

    /// Retires the routine; it is freed after the current message.
    void Delete() { deleteLater(); }

    /// Starts the routine. Each class says what it takes as parameter.
    virtual void AfterRoutineCreate(void* pParam) = 0;
    virtual void BeforeRoutineDestroy(bool /*bSessionGoesOn*/) {}
    virtual void BeforeExit() {}
    /// Tells the far end that the call is over.
    virtual void EndCall();
    /// Gives up the call's shared-line appearance and frees its record.
    virtual void DestroyCallInfo();

    virtual void OnFocusEvent(bool bFocused) = 0;
    virtual void RefreshRoutine() {}
    virtual bool OnTimer(uintptr_t uTimerId, bool& bRefresh) = 0;
    virtual bool OnSIPMsg(msgObject& msg, bool& bRefresh) = 0;
    virtual bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) = 0;

    /// A hook, hands-free or headset key, which the audio path has already applied.
    virtual bool ProcessChannelKey(int iKey, bool& bRefresh);
    /// Any key of the call screen. `bPassOn` is cleared when the screen is not to use the key as well.
    virtual bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn);

    /// A free programmable key was pressed while this session has the focus.
    virtual bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) = 0;
    /// This session's own key was pressed, while it has the focus or while another session has.
    virtual bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) = 0;
    virtual bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh);

    /// Asked of the focused routine before a call is placed elsewhere; false stops that call.
    virtual bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) = 0;
    /// True when the routine uses the number itself, so that no new session is needed.
    virtual bool DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID);

    /// The record for the routine's screen (RoutineData.h).
    virtual void* GetDataToUI() { return m_pCallInfo; }
    virtual SESSION_STATE GetHostSessionState() = 0;
    /// False for a state that ends when the user turns to another call.
    virtual bool CanBeSetAsNoFocused() { return true; }
    /// Whether the call can take part in an attended transfer.
    virtual bool BeAllowTransferTo() { return false; }

    /// Sends a dial-pad key in the way that the account asks for. Other keys, and keys before the voice has started,
    /// are dropped.
    void SendDTMF(int iKey);
    /// Blocks for a short pause after each digit.
    void SendDTMF(const std::string& strDigits);

    /// Holds every other call, ends those that are still being dialled, and starts or renews this call's voice.
    void StartTalk(CCallInfo* pCall);
    /// With `bHold`, the phone's only call keeps its voice channel unless `bForceStop` is set too.
    void StopTalk(CCallInfo* pCall, bool bHold = false, bool bForceStop = false);
    /// Stops the page and the voice of that call id, whatever its record says.
    static void StopTalk(int iCallID);
    void StopTalkBeforeDelete();

protected:
    explicit CBaseRoutine(ROUTINE_STATE eState) : m_eState(eState) {}

    /// Why a call ended, which decides what follows it.
    struct CallEnd
    {
        bool bFailed = false;   ///< It may be redialled automatically.
        bool bBusyTone = false; ///< The tone can be forced although the finished screen is switched off.
        bool bHangUp = true;    ///< The far end is told when the session ends without a screen.
    };

    /// Moves on to auto redial or to the finished screen with the text, or ends the session. The text may be null.
    void ProcessAfterCallFinished(const char* pszText, CallEnd end);
    void StartTalkBySIPMsgParam(const msgObject& msg, CCallInfo* pCall);
    void ProcessRingbackSIPMsg(const msgObject& msg);
    void BeTransferred(const msgObject& msg);
    /// Takes the far party from the event; true when it changed.
    static bool ReplaceRemoteInfo(CCallInfo* pCall, const msgObject& msg);
    /// Stores the event's media description; false when it has none.
    bool TakeMediaOf(const msgObject& msg);
    /// Whether the event describes the early media that already plays.
    bool RepeatsEarlyMedia(const msgObject& msg) const;

    /// DestroyCallInfo for a call that the server may not know yet, and whose appearance it would never release.
    void ReleaseLineAndCallInfo();

    /// Shows "Share line unavailable" a moment later, for a routine that is still starting and cannot be replaced yet.
    void SetInvalidBLATimer();
    void CancelInvalidBLATimer() { m_timerInvalidBLA.Cancel(); }
    void ShowInvalidBLA();
    bool NeedsSharedLine() const;
    /// Chooses a free appearance for the call. When there is none it starts the timer above and gives false.
    bool TakeFreeAppearance();

    void SwitchTo(ROUTINE_STATE eState, void* pParam = nullptr);
    void FinishWith(const char* pszReason);
    /// The three ways to end the session: with its call, without, and without letting the phone fall idle in between.
    void HangUp();
    void Close();
    void CloseForNewCall();
    /// After a channel key has ended this call, the others need a path again.
    static void RestoreChannelOfOtherCalls();

    /// Holds all calls and adds a session for a further one; null when the phone has no room for it.
    static CSingleSession* OpenNewSession();
    /// A new record for a call on this call's account. The session that it is given to owns it.
    CCallInfo* NewCallOnSameAccount() const;
    /// Starts the call or page that a free key stands for.
    static bool StartCallOfKey(CDssKey* pKey, bool& bRefresh);

    bool HasFocus() const;
    void TakeFocus() { FocusOn(m_pCallSession); }
    /// Does nothing for a session that has ended, is hidden or has the focus already.
    static void FocusOn(CSingleSession* pSession);
    void SendActionURL(int iEvent);
    void SendDTMFWithPauses(const std::string& strDigits, int iPauseMs);

    CSingleSession* m_pCallSession = nullptr;
    CCallInfo* m_pCallInfo = nullptr;
    CCallTimer m_timerInvalidBLA;

private:
    void StartVoice(CCallInfo* pCall);
    bool SkipsFinishedScreen(bool bBusyTone) const;

    const ROUTINE_STATE m_eState;
};
