// A talking call: its start and end, its timers and its SIP events.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <callcore/NetworkConfRoutine.h>
#include <misc/Url.h>
#include <sundry/Bluetooth.h>

namespace
{
constexpr int PRE_DTMF_DELAY_MS = 200;
/// A change of party often comes as several events in a row.
constexpr int IDENTITY_REFRESH_DELAY_MS = 200;
} // namespace

void CTalkRoutine::AfterRoutineCreate(void*)
{
    voice_SwitchEHSStatus();
    SetTalkState();
    m_pCallInfo->SetOriginalRemoteInfo();
    TalkManager().StopAutoRedial();
    SetPreDTMFDelayTimer();
    // The exchange clears the wish before IsAllowConf is asked, so it is dropped, not kept for
    // later, when a conference is not allowed.
    if (std::exchange(m_pCallInfo->m_bConfAfterAnswer, false) && IsAllowConf())
        EstablishConf();
    Bluetooth_AnswerCall();
}

void CTalkRoutine::BeforeRoutineDestroy(bool)
{
    // A call held by the far end is stopped as well, since OnRemoteHold may have left its voice
    // running to receive music.
    if (m_pCallInfo->m_eTalkState != TALK_STATE_HOLD)
        StopTalk(m_pCallInfo);
    if (m_bRangBack)
    {
        voice_StopTone(TONE_RINGBACK);
        voice_StopTone(TONE_RINGBACK_ALT);
    }
    // An alert that is still ringing would otherwise outlast the call.
    ExitTransFailedAlert();
}

void CTalkRoutine::OnFocusEvent(bool bFocused)
{
    TALK_INFO("[CTalkRoutine::OnFocusEvent] bFocused=%d\n", bFocused);
    UpdateRecordStatus(bFocused);
}

// Local hold wins: with both flags set the state is HOLD, and it becomes HELD only when this runs
// again after the local hold has ended. Each change of either flag therefore needs a new call of
// this method.
void CTalkRoutine::SetTalkState()
{
    CCallInfo& call = *m_pCallInfo;
    call.m_eTalkState = call.m_bLocalHold ? TALK_STATE_HOLD : call.m_bRemoteHold ? TALK_STATE_HELD : TALK_STATE_TALKING;
}

SESSION_STATE CTalkRoutine::GetHostSessionState()
{
    return m_bTranRequested ? SESSION_TRAN_TALKING : SESSION_TALKING;
}

// A call that has itself asked for a transfer cannot be the target of another.
bool CTalkRoutine::BeAllowTransferTo()
{
    return GetHostSessionState() == SESSION_TALKING;
}

bool CTalkRoutine::ProcessBeforeCallOut(const std::string&, CAccount*)
{
    // Only local hold counts: a call held by the far end is put on hold here as well before the
    // new call goes out.
    if (!m_pCallInfo->m_bLocalHold)
        HoldRoutine(true);
    return true;
}

// The type behind the pointer depends on the state: the park data while the park entry is open,
// otherwise DataTalking2UI. Both are members that later calls overwrite, so the pointer is good
// only as long as this routine lives.
void* CTalkRoutine::GetDataToUI()
{
    if (m_bInPark)
        return &m_dataPark;
    if (m_pCallSession->InTransfer())
        return FillRecord(TRAN_STATE_PREPARING);
    return FillRecord(m_bTranRequested ? TRAN_STATE_REQUESTED : TRAN_STATE_NONE);
}

DataTalking2UI* CTalkRoutine::FillRecord(TRANSFER_STATE eTransferState)
{
    m_data.eTransferState = eTransferState;
    m_data.bAllowTran = IsAllowTran();
    m_data.bAllowConf = IsAllowConf();
    m_data.bAllowSwap = IsAllowSwap();
    m_data.bTranFailed = IsTranFailed();
    m_data.pCallInfo = m_pCallInfo;
    m_data.bEncrypted = m_pCallInfo->IsSRTPEncrypt();
    return &m_data;
}

// False when the timer is not one of those handled here. Timers tested with Is are left to their
// handlers: SendAutoDTMF cancels its own, while OnFailureAlertDue lets its timer run on until the
// alert is over.
bool CTalkRoutine::OnTimer(uintptr_t uTimerId, bool& bRefresh)
{
    if (m_timerNotice.Expire(uTimerId))
        m_pCallInfo->m_iURLRecordResult = URL_RECORD_NONE;
    else if (m_timerPreDTMF.Is(uTimerId))
        SendAutoDTMF();
    else if (m_timerFailureAlert.Is(uTimerId))
        bRefresh = OnFailureAlertDue();
    else if (m_timerHoldGuard.Expire(uTimerId))
        bRefresh = false;
    else if (m_timerHoldAlert.Is(uTimerId))
    {
        OnHoldAlertDue();
        bRefresh = false;
    }
    else if (m_timerBlindTransfer.Expire(uTimerId))
    {
        // A blind transfer that brought no result within BLIND_RESULT_TIMEOUT_MS, two minutes, is
        // given up and the call ends.
        HangUp();
        bRefresh = false;
    }
    else
        return false;
    return true;
}

void CTalkRoutine::SetPreDTMFDelayTimer()
{
    m_timerPreDTMF.Start(PRE_DTMF_DELAY_MS);
}

void CTalkRoutine::SendAutoDTMF()
{
    // The timer is cancelled and the digits are taken out of the call before sending, so they go
    // out once.
    CancelPreDTMFDelayTimer();
    const std::string strDigits = std::exchange(m_pCallInfo->m_strPreDTMF, {});
    if (strDigits.empty())
        return;

    // These are usually the PIN of a conference bridge.
    TALK_INFO("SendPreDTMF(%s)\n", MaskSecret(strDigits).c_str());
    SendDTMF(strDigits);
}

bool CTalkRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    // Handled ahead of the rest because the code below clears m_bTranRequested when it ends an
    // alert, and OnTransferResult ignores results without that flag.
    if (msg.message == PHONE_MSG_TRANSFER_RESULT)
        return OnTransferResult(msg.lParam == 0, bRefresh);

    // Must be read before the alert is ended. An event that ends an alert counts as taken and asks
    // for a refresh even if OnCallEvent has no use for it, because the failure has to leave the
    // screen.
    const bool bAlertEnded = IsTranFailed();
    ExitTransFailedAlert();
    const bool bTaken = OnCallEvent(msg, bRefresh);
    bRefresh |= bAlertEnded;
    return bTaken || bAlertEnded;
}

bool CTalkRoutine::OnCallEvent(msgObject& msg, bool& bRefresh)
{
    switch (msg.message)
    {
    case PHONE_MSG_CALL_ESTABLISHED_PREVIEW:
        bRefresh = false;
        return ReStartTalk(msg);
    case PHONE_MSG_CALL_RINGBACK:
        bRefresh = false;
        // Lets BeforeRoutineDestroy know that ringback tones may still be playing.
        m_bRangBack = true;
        ProcessRingbackSIPMsg(msg);
        return true;
    case PHONE_MSG_CALL_ESTABLISHED:
    case PHONE_MSG_CALL_SESSION_PROGRESS:
        return OnMediaChange(msg, bRefresh);
    case PHONE_MSG_CALL_REMOTE_HOLD:
        OnRemoteHold(msg);
        return true;
    case PHONE_MSG_CALL_FAIL:
        ProcessAfterCallFinished(GetCodeShowInfo(msg).c_str(), {.bFailed = true, .bBusyTone = true});
        return true;
    case PHONE_MSG_CALL_FORWARDED:
    case PHONE_MSG_CALLEE_ID:
        bRefresh = false;
        return OnRemoteIdentity(msg);
    case PHONE_MSG_CALL_BE_TRANSFERED:
        BeTransferred(msg);
        return true;
    case PHONE_MSG_CALL_REPLACED:
        OnReplaced(msg, bRefresh);
        return true;
    case PHONE_MSG_CALL_FINISHED:
        OnFarEndHungUp();
        return true;
    case PHONE_MSG_CLICK_TO_DIAL:
        return OnHoldRequest(msg.lParam != 0);
    case PHONE_MSG_I_FRAME_SYNC_REQUEST:
        voice_ResendIFrame(m_pCallInfo->m_iCallID);
        return false;
    default:
        return false;
    }
}

bool CTalkRoutine::ReStartTalk(const msgObject& msg)
{
    const auto media = msg.ExtraRecord<VOICE_PARAM>();
    // An event without voice parameters restarts nothing and returns false.
    return media && ReStartTalk(*media);
}

// True when the voice was restarted. The windows are copied before the comparison, so an event
// that differs only in them leaves a running voice alone and returns false.
bool CTalkRoutine::ReStartTalk(const VOICE_PARAM& param)
{
    CCallInfo& call = *m_pCallInfo;
    // The windows are the phone's own business, and no reason to break the voice off.
    call.m_tVPMParam.remote_window = param.remote_window;
    call.m_tVPMParam.local_window = param.local_window;
    if (call.m_bTalkStarted && !call.m_bVoiceHeld && VoiceParamCompare(&param, &call.m_tVPMParam))
        return false;

    call.m_tVPMParam = param;
    if (IsVideoIntercom() && voice_SetupNetwork(call.m_iCallID, &call.m_tVPMParam))
        call.m_bNetworkSetup = true;
    StartTalk(m_pCallInfo);
    return true;
}

bool CTalkRoutine::OnMediaChange(const msgObject& msg, bool& bRefresh)
{
    const CCallInfo& call = *m_pCallInfo;
    if (call.m_eTalkState != TALK_STATE_TALKING)
    {
        // A call on hold or held by the far end does not go through ReStartTalk, which would start
        // its voice.
        TakeMediaOf(msg);
        TALK_INFO("reveived PHONE_MSG_CALL_ESTABLISHED, but not in TS_TALK!\n");
        return false;
    }

    // The lambda refers to the live call record, which ReStartTalk writes to, so calling it before
    // and after shows whether the video or the encryption sign has changed. Only then is a refresh
    // needed.
    const auto whatShows = [&call] {
        return std::pair(call.m_iVideoCall, call.IsSRTPEncrypt() || call.IsTLSEncrypt());
    };
    const auto before = whatShows();
    voice_StopTone(TONE_ANY);
    const bool bRestarted = ReStartTalk(msg);
    bRefresh = whatShows() != before;
    return bRestarted;
}

void CTalkRoutine::OnRemoteHold(const msgObject& msg)
{
    const bool bHeld = msg.lParam != 0;
    // A repeated hold or resume event ends here, before it can restart the voice.
    if (std::exchange(m_pCallInfo->m_bRemoteHold, bHeld) == bHeld)
        return;

    SetTalkState();
    TalkManager().SetLight(nullptr);
    // Leaves after a resume, and also when local hold hides the remote one.
    if (m_pCallInfo->m_eTalkState != TALK_STATE_HELD)
        return;

    if (m_pCallSession->InLocalConf())
    {
        TakeMediaOf(msg);
        return;
    }

    // The far end may play music on hold.
    VOICE_PARAM listenOnly = m_pCallInfo->m_tVPMParam;
    // Changed in a copy, not in the call: ReStartTalk compares with the call's own parameters and
    // would see no difference otherwise. Media sent with the event take precedence over this copy.
    listenOnly.audio_send_recv = MEDIA_RECEIVE_ONLY;
    ReStartTalk(msg.ExtraRecord<VOICE_PARAM>().value_or(listenOnly));
}

bool CTalkRoutine::OnRemoteIdentity(const msgObject& msg)
{
    const bool bChanged = ReplaceRemoteInfo(m_pCallInfo, msg);
    TalkManager().DelayUpdateUI(IDENTITY_REFRESH_DELAY_MS);
    if (msg.message == PHONE_MSG_CALL_FORWARDED)
        SendActionURL(ACTION_URL_REMOTE_FORWARD);
    return bChanged;
}

void CTalkRoutine::OnReplaced(const msgObject& msg, bool& bRefresh)
{
    ReplaceRemoteInfo(m_pCallInfo, msg);
    // Worked out before m_bRemoteHold is cleared below, since a call shown as held has to be
    // redrawn.
    bRefresh = msg.GetExtraSize() > 0 || m_pCallInfo->m_bRemoteHold;
    // The event carries the ID of the call from now on. If it is the present one, only the party
    // has changed and the voice can go on.
    if (msg.SignedLParam() == m_pCallInfo->m_iCallID)
        return;

    m_pCallInfo->m_bRemoteHold = false;
    // The voice is stopped while the record still has the old call ID; StartTalk below then works
    // with the new one.
    StopTalk(m_pCallInfo);
    m_pCallInfo->m_iCallID = msg.SignedLParam();
    // A locally held call takes over the new ID but stays silent.
    if (m_pCallInfo->m_bLocalHold)
        return;

    m_pCallSession->OnSubSessionChanged(m_pCallSession);
    SetTalkState();
    StartTalk(m_pCallInfo);
}

void CTalkRoutine::OnFarEndHungUp()
{
    // Once a transfer was requested, a hang-up by the far end is reported as its success, and this
    // call is ended as well.
    if (m_bTranRequested)
    {
        SendActionURL(ACTION_URL_TRANSFER_FINISHED);
        HangUp();
        return;
    }

    ProcessAfterCallFinished(m_pCallSession->GetTalkDuration().c_str(), {.bHangUp = !m_pCallInfo->m_bInNetworkConf});

    // The server ends a call once it has taken it into the conference, which was on hold meanwhile.
    if (auto* pConference = RoutineOf<CNetworkConfRoutine>(Sessions().GetFocusedSession()))
        pConference->HoldRoutine(false);
}

bool CTalkRoutine::OnHoldRequest(bool bHold)
{
    // Held by the far end does not count as on hold: with the state HELD a hold request goes
    // through, while a resume request is refused.
    if (bHold == (m_pCallInfo->m_eTalkState == TALK_STATE_HOLD))
        return false;

    HoldRoutine(bHold);
    return true;
}
