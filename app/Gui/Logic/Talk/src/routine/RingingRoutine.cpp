// A ringing call: its start and end, its SIP events and timers, answering and refusing.

#include <callcore/RingingRoutine.h>

#include "RingSelection.h"
#include "RoutineSupport.h"

#include <callcore/TalkRoutine.h>
#include <contacts/DirectoryApi.h>
#include <diversion/Forward.h>
#include <misc/Unicode.h>
#include <sundry/Bluetooth.h>

namespace
{
/// An accepted call talks after this long, even when the SIP stack has not reported it established.
constexpr int ANSWER_TIMEOUT_MS = 500;
constexpr int ESTABLISHED_REFRESH_DELAY_MS = 50;
/// lParam of PHONE_MSG_CALL_FINISHED for a call that another phone has answered.
constexpr int FINISHED_NOT_MISSED = -1;

std::string NameOfForwarder(const sipua_ext_user_info_t& caller)
{
    std::string strName = Directory_GetContactNameByNumber(caller.forwarded_by_number);
    if (strName.empty() && IsSettingOn(cfg::BSFTActive))
        strName = Directory_GetBstContactNameByNumber(caller.forwarded_by_number);

    if (!strName.empty())
        return std::string(Utf8Prefix(strName, sizeof(caller.forwarded_by_name) - 1));
    return caller.forwarded_by_name[0] != '\0' ? caller.forwarded_by_name : caller.forwarded_by_number;
}
} // namespace

CRingingRoutine::CRingingRoutine() : CRingingRoutine(RS_RINGING) {}

CRingingRoutine::CRingingRoutine(ROUTINE_STATE eState)
    : CBaseRoutine(eState), m_iLastRingVolume(voice_GetVolume(VOLUME_RING))
{
}

void CRingingRoutine::AfterRoutineCreate(void* pParam)
{
    const auto* pCaller = static_cast<const sipua_ext_user_info_t*>(pParam);

    OpenRingChannel();
    if (const int64_t iRefuseMs = SettingAsDelay(cfg::AutoRefuseTime); iRefuseMs > 0)
        m_timerAutoRefuse.Start(iRefuseMs);
    GetFWDDisplay(pCaller);
    m_bSilenced = m_iLastRingVolume == 0;
    if (pCaller != nullptr)
        FetchCallerPicture(*pCaller);
    if (ProcessAutoAnswer(pCaller))
        return;

    SetIntercomToneTimer();
    PrepareAlert(pCaller);
    SetFWDTimer();
    if (pCaller != nullptr)
        Bluetooth_CallIn(pCaller->user.user_name);
}

void CRingingRoutine::BeforeRoutineDestroy(bool)
{
    voice_StopRing();
    const bool bAnotherCallWaits =
        Sessions().IsSessionExist<CRingingRoutine>(m_pCallSession, false) && Sessions().IsNeedPlayCallWaitingTone();
    if (!bAnotherCallWaits)
        StopCallWaitingTone();

    CancelAutoAnswerTimer();
    CancelIntercomToneTimer();
    ReleaseRingDownload();
}

void CRingingRoutine::GetFWDDisplay(const sipua_ext_user_info_t* pCaller)
{
    m_dataRing.strForwardedByName.clear();
    if (pCaller == nullptr)
        return;

    m_dataRing.strForwardedByNumber = pCaller->forwarded_by_number;
    m_dataRing.strForwardedByName = NameOfForwarder(*pCaller);
}

void CRingingRoutine::FetchCallerPicture(const sipua_ext_user_info_t& caller)
{
    // A ring URL that fills the field leaves no room for a picture behind it.
    const size_t uOffset = HasRingURL(caller) ? std::strlen(caller.urls) + 1 : 0;
    if (caller.has_picture == 1 && uOffset < sizeof(caller.urls))
        TalkManager().UpdateCallerImage(m_pCallInfo->m_iCallID, caller.urls + uOffset);
}

void* CRingingRoutine::GetDataToUI()
{
    if (m_bInForward)
    {
        m_dataForward.eType = DIAL_TYPE_FORWARD;
        m_dataForward.strNumber = m_strForwardTarget;
        m_dataForward.pCallInfo = m_pCallInfo;
        return &m_dataForward;
    }
    if (m_bInCallCenterInfo)
        return &m_dataCallCenter;

    m_dataRing.bRecall = GetRoutineState() == RS_RECALL;
    m_dataRing.bSilenced = BeShowSilence();
    m_dataRing.pCallInfo = m_pCallInfo;
    return &m_dataRing;
}

/// The dialog must be the one for the record above, since the screens cannot tell the records apart.
void CRingingRoutine::UpdateDialog()
{
    m_pCallSession->ChangeUI(m_bInForward ? DLG_DIALING : m_bInCallCenterInfo ? DLG_ACD_CALL_INFO : DLG_RINGING);
}

bool CRingingRoutine::AnswerIncomingCall(bool bSwitchChannel, CALL_AV_TYPE eKind)
{
    if (m_bAnswered)
        return false;

    StopRingToAnswer(bSwitchChannel);
    if (const CAccount* pAccount = GetBindAccount())
    {
        SendActionURL(ACTION_URL_ANSWER_NEW_IN_CALL);
        m_bAnswered = true;
        Sessions().HoldAllSession(m_pCallSession);
        TalkManager().ProcessBeforeAnswerCall(m_pCallSession);
        pAccount->AcceptCall(m_pCallInfo->m_iCallID, eKind == AV_DEFAULT ? pAccount->GetDefaultCallMode() : eKind);
    }

    // An answered call is no longer unanswered, however long the stack takes to confirm it.
    m_timerAutoRefuse.Cancel();
    CancelFWDTimer();
    m_timerAnswered.Start(ANSWER_TIMEOUT_MS);
    return false;
}

void CRingingRoutine::RefuseIncomingCall(bool bLog)
{
    CAccount* pAccount = GetBindAccount();
    if (pAccount != nullptr && TalkManager().ProcessCallForward(pAccount, m_pCallInfo->m_iCallID, FWD_BUSY))
    {
        std::string strTarget;
        fwd_GetCallForwardTarget(pAccount->GetAccountId(), FWD_BUSY, strTarget);
        LogAsForwarded(strTarget);
    }
    else
    {
        const bool bInCall = Sessions().IsSessionExist<CTalkRoutine>(nullptr, false);
        SendActionURL(bInCall ? ACTION_URL_REJECT_NEW_IN_CALL : ACTION_URL_REJECT_INCOMING_CALL);
        SendRefusal();
    }

    if (!bLog)
        m_pCallInfo->m_bSaveCallLog = false;
    HangUp();
}

void CRingingRoutine::SendRefusal()
{
    if (const CAccount* pAccount = GetBindAccount())
        pAccount->PostSIPClientThreadMsg(SIP_REQ_REFUSE, m_pCallInfo->m_iCallID,
                                         configParser_GetConfigInt(cfg::NormalRefuseCode));
}

void CRingingRoutine::EndCall()
{
    if (m_bAnswered)
        CBaseRoutine::EndCall();
    else
        SendRefusal();
}

bool CRingingRoutine::OnTimer(uintptr_t uTimerId, bool& bRefresh)
{
    if (m_timerAutoRefuse.Expire(uTimerId))
        RefuseIncomingCall(false);
    else if (m_timerForward.Expire(uTimerId))
        ForwardUnanswered();
    else if (m_timerAutoAnswer.Is(uTimerId))
        OnAutoAnswerDue();
    else if (m_timerRefuse.Expire(uTimerId))
        RefuseIncomingCall(true);
    else if (m_timerIntercomTone.Is(uTimerId))
    {
        CancelIntercomToneTimer();
        PlayRing();
        bRefresh = false;
    }
    else if (m_timerAnswered.Expire(uTimerId))
        Established(msgObject());
    else
        return false;
    return true;
}

bool CRingingRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    switch (msg.message)
    {
    case PHONE_MSG_CALL_ESTABLISHED:
        bRefresh = false;
        TalkManager().DelayUpdateUI(ESTABLISHED_REFRESH_DELAY_MS);
        [[fallthrough]];
    case PHONE_MSG_CALL_ESTABLISHED_PREVIEW:
    case PHONE_MSG_CALL_SESSION_PROGRESS:
        Established(msg);
        SendActionURL(ACTION_URL_ESTABLISHED);
        return true;
    case PHONE_MSG_CALL_RINGBACK:
        OnRingback(msg);
        return true;
    case PHONE_MSG_CALL_FAIL:
        ProcessAfterCallFinished(GetCodeShowInfo(msg).c_str(), {.bFailed = true, .bHangUp = false});
        return true;
    case PHONE_MSG_CALL_FORWARDED:
        bRefresh = ReplaceRemoteInfo(m_pCallInfo, msg);
        SendActionURL(ACTION_URL_REMOTE_FORWARD);
        return bRefresh;
    case PHONE_MSG_CALL_BE_TRANSFERED:
        BeTransferred(msg);
        return true;
    case PHONE_MSG_CALL_REPLACED:
        OnReplaced(msg);
        return true;
    case PHONE_MSG_CALL_FINISHED:
        OnCallerGaveUp(msg);
        return true;
    case PHONE_MSG_CALLEE_ID:
        return ReplaceRemoteInfo(m_pCallInfo, msg);
    case PHONE_MSG_CLICK_TO_DIAL:
        if (m_bAllowRemoteAnswer && msg.lParam == 0 && !m_bAnswered)
        {
            ExitPreFWD();
            AnswerIncomingCall(true, AV_DEFAULT);
        }
        return true;
    default:
        return false;
    }
}

void CRingingRoutine::Established(const msgObject& msg)
{
    voice_StopTone(TONE_ANY);
    voice_StopRing();
    StartTalkBySIPMsgParam(msg, m_pCallInfo);
    SwitchTo(RS_TALKING);
}

void CRingingRoutine::OnRingback(const msgObject& msg)
{
    if (msg.lParam == RINGBACK_EARLY_MEDIA)
    {
        Established(msg);
        return;
    }
    m_pCallInfo->m_bEarlyMedia = false;
    SwitchTo(RS_RINGBACK);
}

void CRingingRoutine::OnReplaced(const msgObject& msg)
{
    const auto caller = ReadExtraRecord<sipua_ext_user_info_t>(msg, sizeof(sipua_user_info_t));
    m_pCallInfo->m_iCallID = msg.SignedLParam();
    ReplaceRemoteInfo(m_pCallInfo, msg);
    GetFWDDisplay(PointerTo(caller));
    ProcessAutoAnswer(PointerTo(caller));
}

void CRingingRoutine::OnCallerGaveUp(const msgObject& msg)
{
    if (msg.SignedLParam() == FINISHED_NOT_MISSED)
        m_pCallInfo->m_bSaveCallLog = false;
    SendActionURL(ACTION_URL_CALL_REMOTE_CANCELED);
    m_pCallInfo->m_eCallType = CALL_TYPE_MISSED;
    Close();
}
