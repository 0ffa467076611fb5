#pragma once

#include <audiopath/VoiceTypes.h>
#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>
#include <lines/LineState.h>
#include <workers/TaskActionCallbackBase.h>

class CDssKeyBLFBase;
struct sipua_ext_user_info_t;

namespace NS_TA
{
class CRingFileAction;
}

/// An incoming call that waits to be answered, refused or forwarded, by the user or by the phone's own rules.
///
/// It rings while no other call is active, and sounds the call-waiting tone beside one that talks. The routine has
/// three screens: the ringing call, the entry of a forward target, and the call center's queue details.
class CRingingRoutine : public CBaseRoutine, public NS_TA::CTaskActionCallbackBase
{
public:
    CRingingRoutine();

    /// Takes the caller's sipua_ext_user_info_t, or null.
    void AfterRoutineCreate(void* pParam) override;
    void BeforeRoutineDestroy(bool bSessionGoesOn) override;
    void EndCall() override;

    void OnFocusEvent(bool bFocused) override;
    void RefreshRoutine() override { PlayRing(); }
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;
    bool ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) override;
    bool DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID) override;
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override { return SESSION_RINGING; }

    /// Answers whether the screen needs a refresh now. Here that is always false, since the screen waits for the call
    /// to be established; a recall, which talks at once, answers true.
    virtual bool AnswerIncomingCall(bool bSwitchChannel, CALL_AV_TYPE eKind);
    /// Sends the call to the busy-forward target when there is one.
    virtual void RefuseIncomingCall(bool bLog);
    /// Does nothing for an empty or barred target.
    void ForwardIncomingCall(std::string strTarget);
    /// A key that watches the caller answers the call; any other forwards it to the extension watched.
    bool ProcessBLF(CDssKeyBLFBase* pKey);

    bool IsPlayingRing() const { return m_bPlayingRing; }
    bool IsInFWD() const { return m_bInForward; }
    /// The voice service repeats the call-waiting tone by itself, so there never is such a timer.
    bool BeTimerCallWaitingTone() const { return false; }

    /// Replaces the queue details. False, with all of them unknown, for a text that is not XML.
    bool SetCallCenterInfo(const std::string& strXml);
    void SetShowCallInfo(bool bAvailable) { m_dataRing.bCallCenterInfo = bAvailable; }
    void EnterCallInfo();
    void ExitrCallInfo();

protected:
    explicit CRingingRoutine(ROUTINE_STATE eState);

    void OpenRingChannel();
    /// Chooses the ring and the call-waiting tone, and sounds the latter when it is due.
    void PrepareAlert(const sipua_ext_user_info_t* pCaller);
    void StopRingToAnswer(bool bSwitchChannel);

private:
    bool IsNeedToPlayRing();
    void PlayRing();
    void StopRing();
    void IgnoreCurrentSession();
    bool Unsilence();
    bool BeShowSilence() const;
    bool OnVolumeChange(int iVolume);
    void GetIncomingCallRing(const sipua_ext_user_info_t* pCaller);
    /// Starts the download of a ring URL, and chooses the ring that Alert-Info names. False when that gives no file.
    bool GetRingFromSIPInfo(const sipua_ext_user_info_t& caller);
    void StartRingDownload(const sipua_ext_user_info_t& caller);
    void ReleaseRingDownload();
    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override;
    void GetCallWaitingToneType(const sipua_ext_user_info_t* pCaller);
    void PlayCallWaitingTone() const;
    static void StopCallWaitingTone();

    void GetFWDDisplay(const sipua_ext_user_info_t* pCaller);
    void FetchCallerPicture(const sipua_ext_user_info_t& caller);
    void Established(const msgObject& msg);
    void OnRingback(const msgObject& msg);
    void OnReplaced(const msgObject& msg);
    void OnCallerGaveUp(const msgObject& msg);
    void OnCancel();
    void UpdateDialog();
    void SendRefusal();

    bool ProcessAutoAnswer(const sipua_ext_user_info_t* pCaller);
    bool AutoAnswerByAccount();
    bool AutoAnswerIntercom();
    bool AutoAnswerBySIPInfo(const char* pszMode);
    bool AutoAnswerAfterDelay(std::string_view word);
    bool AutoAnswerOnDevice(const char* pszMode);
    void SetAutoAnswerTimer(int64_t iMilliseconds, bool bTone);
    void CancelAutoAnswerTimer();
    void OnAutoAnswerDue();
    void SetRefuseCallTimer();
    void RefuseWhenCrowded();
    void SetIntercomToneTimer();
    void CancelIntercomToneTimer();

    void EnterPreFWD();
    void ExitPreFWD();
    bool OnTextChange(const std::string& strText);
    bool OnKeyPress(int iKey);
    bool OnForwardKey(CDssKey* pKey, bool& bRefresh);
    bool OnNumberKey(CDssKey* pKey);
    void SetFWDTimer();
    void CancelFWDTimer() { m_timerForward.Cancel(); }
    void ForwardUnanswered();
    void LogAsForwarded(const std::string& strTarget);

    DataRing m_dataRing;
    DataDial m_dataForward;
    CallCenterInfo m_dataCallCenter;
    std::string m_strForwardTarget;
    bool m_bInForward = false;
    bool m_bInCallCenterInfo = false;

    std::string m_strRingPath;
    NS_TA::CRingFileAction* m_pRingAction = nullptr; ///< The call stays silent while this download runs.
    TONE_TYPE m_eCallWaitingTone = TONE_CALL_WAITING_1;
    int m_iLastRingVolume;
    bool m_bSilenced = false;
    bool m_bPlayingRing = false;

    CHANNEL_MODE m_eAnswerChannel = CHANNEL_AUTO;
    bool m_bAnswered = false;
    bool m_bAllowRemoteAnswer = true;

    CCallTimer m_timerAutoAnswer;
    CCallTimer m_timerRefuse;
    CCallTimer m_timerAutoRefuse;
    CCallTimer m_timerForward;
    CCallTimer m_timerIntercomTone;
    CCallTimer m_timerAnswered;
};
