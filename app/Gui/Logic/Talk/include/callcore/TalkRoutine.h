#pragma once

#include <KVALib/_chRect.h>
#include <callcore/BaseRoutine.h>
#include <callcore/RoutineData.h>
#include <callcore/TalkAction.h>

enum DssKey_Type : int;
enum URL_RECORD_RESULT : int;
struct VOICE_PARAM;

/// The data of TALK_ACTION_VIDEO_LAYOUT for a single call.
struct DataVideoLayout
{
    KVA_BaseHelper::chRect rcRemote;
    KVA_BaseHelper::chRect rcLocal;
};

/// An established call: talking, on hold, or held by the far end. Further calls, transfers, conferences, parking and
/// recording all start from here.
class CTalkRoutine : public CBaseRoutine
{
public:
    CTalkRoutine() : CTalkRoutine(RS_TALKING) {}

    void AfterRoutineCreate(void* pParam) override;
    void BeforeRoutineDestroy(bool bSessionGoesOn) override;

    void OnFocusEvent(bool bFocused) override;
    bool OnTimer(uintptr_t uTimerId, bool& bRefresh) override;
    bool OnSIPMsg(msgObject& msg, bool& bRefresh) override;
    bool OnActionEvent(DataUI2Logic* pAction, bool& bRefresh) override;
    bool ProcessChannelKey(int iKey, bool& bRefresh) override;
    bool ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn) override;
    bool ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh) override;
    bool ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh) override;

    bool ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount) override;
    void* GetDataToUI() override;
    SESSION_STATE GetHostSessionState() override;
    bool BeAllowTransferTo() override;

    /// Holds or resumes. False when the call already is so, or when it was last resumed under 300 ms ago.
    /// `bForConf`: the host of this call moves all its members together. `bForceStop`: give up the voice channel.
    bool HoldRoutine(bool bHold, HOLD_TYPE eType = HOLD_NORMAL, bool bForConf = false, bool bForceStop = false);

    virtual bool IsAllowTran();
    /// Places the consultation call of an attended transfer.
    void EstablishAttendedSession(const std::string& strNumber);
    /// Blocks for a second, so that the hold reaches the server first. The session then waits hidden for the result.
    void BlindTransfer(const std::string& strNumber);
    /// Hand this call over to a consultation call that talks, or that still rings. The consultation session ends.
    void AttendedTransfer(CSingleSession* pConsultation);
    void SemiAttendedTransfer(CSingleSession* pConsultation);
    /// Sounds until the user reacts, or briefly for a park. Only on the focused call, and never over a ringing one.
    void AlertForTransFailed(bool bPark);

    virtual bool IsAllowAddToConf();
    virtual bool IsAllowConf();

    /// Holds the call and shows the reason.
    void ParkFailed(const chString& strReason);

    /// A record or URL-record key was pressed.
    void SetRecord(int iKeyIndex, DssKey_Type eType);
    /// Takes the recording server's reply. False when there is none.
    bool ProcessURLRecord(bool bSuccess, const char* pszReply, bool bUpdateKey);
    /// Lights or darkens the keys of this call's running recordings.
    void UpdateRecordStatus(bool bOn);

    /// These answer whether anything changed.
    bool ReseizeVideo(KVA_BaseHelper::chRect rcRemote, KVA_BaseHelper::chRect rcLocal);
    virtual bool ControlLocalVideo(bool bMute);

protected:
    explicit CTalkRoutine(ROUTINE_STATE eState) : CBaseRoutine(eState) {}

    void SetTalkState();
    DataTalking2UI* FillRecord(TRANSFER_STATE eTransferState);

private:
    void SetPreDTMFDelayTimer();
    void CancelPreDTMFDelayTimer() { m_timerPreDTMF.Cancel(); }
    void SendAutoDTMF();
    /// With the short pause that a door phone expects, whatever the account's DTMF type.
    void SendDTMFString(const char* pszDigits);
    bool IsVideoIntercom() const;
    /// False when the voice already runs with this description, or the event has none.
    bool ReStartTalk(const VOICE_PARAM& param);
    bool ReStartTalk(const msgObject& msg);
    bool OnCallEvent(msgObject& msg, bool& bRefresh);
    bool OnMediaChange(const msgObject& msg, bool& bRefresh);
    void OnRemoteHold(const msgObject& msg);
    bool OnRemoteIdentity(const msgObject& msg);
    void OnReplaced(const msgObject& msg, bool& bRefresh);
    void OnFarEndHungUp();
    bool OnHoldRequest(bool bHold);

    bool MayChangeHold(bool bHold);
    void SignalHold(bool bHold, HOLD_TYPE eType);
    void ResumeVoice();
    void HoldVoice(bool bForceStop);
    /// False for a call that is not a page.
    bool HoldPagingTalk(bool bHold);
    void AnnounceHold(bool bForConf);
    void SetHoldAlertTimer();
    void CancelHoldAlertTimer() { m_timerHoldAlert.Cancel(); }
    bool IsPlayHoldAlert() const;
    void OnHoldAlertDue();

    bool OnHoldAction(bool bHold, HOLD_TYPE eType, bool& bRefresh);
    bool OnCancel(const DataUI2Logic& action);
    bool OnDeviceAction(const DataUI2Logic& action, bool& bRefresh);
    void OnHandfreeKey();
    bool OnOwnLineKey();
    bool CallConferenceKey(CDssKey* pKey);

    bool OnTransferAction(bool& bRefresh);
    bool OnTransferKey(CDssKey* pKey, bool& bRefresh);
    /// Completes the transfer that is being prepared, or else asks for a target.
    void EstablishTran();
    void EnterPreTran();
    void SendTranDTMF();
    bool TransferViaDSSkey(CDssKey* pKey);
    bool TransferToSession(int iSessionID);
    void RequestTransferTo(CSingleSession* pConsultation);
    bool OnTransferResult(bool bSuccess, bool& bRefresh);
    void EnterRecall();
    bool IsTranFailed() const { return m_timerFailureAlert.IsRunning(); }
    bool OnFailureAlertDue();
    void ExitTransFailedAlert();

    bool IsAllowSwap();
    bool IsAllowNetworkConf() const;
    CSingleSession* GetOtherCall() const;
    void EstablishConf();
    void EstablishNewDial(bool bForConf);
    void EstablishNetworkConf(CSingleSession* pOther);
    void SwapToAnother();

    bool EstablishPark();
    void ExitPrePark();
    bool OnParkAction(const char* pszNumber);
    void ParkOn(std::string strNumber);
    bool OnTextChange(const std::string& strText);
    bool OnKeyPress(int iKey);
    void ExitParkFailed();

    void ToggleRecord(int iKeyIndex);
    void RequestURLRecord(int iKeyIndex);
    void ShowRecordNotice(URL_RECORD_RESULT eResult);
    void OnURLRecordRunning(bool bUpdateKey);
    void OnURLRecordStopped();

    void OpenDoor();
    void SetMobotixControl(MOBOTIX_DEVICE_CTRL_TYPE eControl);

    DataTalking2UI m_data;
    DataDial m_dataPark;
    bool m_bInPark = false;
    bool m_bRangBack = false; ///< The far end has made this call ring back, as some do while they pass it on.
    bool m_bTranRequested = false;
    bool m_bAlertForPark = false;

    CCallTimer m_timerNotice;
    CCallTimer m_timerHoldAlert;
    CCallTimer m_timerHoldGuard;
    CCallTimer m_timerFailureAlert;
    CCallTimer m_timerBlindTransfer;
    CCallTimer m_timerPreDTMF;
};
