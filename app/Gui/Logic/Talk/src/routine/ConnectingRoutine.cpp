#include <callcore/ConnectingRoutine.h>

#include "RoutineSupport.h"

#include <busyretry/CallCompletion.h>
#include <misc/Text.h>
#include <protocol/SipEvents.h>

void CConnectingRoutine::AfterRoutineCreate(void*)
{
    if (voice_GetCurrentChannel() == CHANNEL_RING)
    {
        voice_StopRing();
        voice_SwitchChannel(CHANNEL_AUTO);
    }
    else
    {
        voice_SwitchEHSStatus();
    }

    m_pCallInfo->SetOriginalRemoteInfo();
    const SipUserInfo& remote = m_pCallInfo->m_tRemoteInfo;
    if (remote.strName.empty() || remote.strName == remote.strNumber)
        TalkManager().SearchFromLDAP(m_pCallSession);
}

bool CConnectingRoutine::IsConsultation() const
{
    return m_pCallSession->GetSponsorSession(SPONSOR_TRAN) != nullptr;
}

SESSION_STATE CConnectingRoutine::GetHostSessionState()
{
    return IsConsultation() ? SESSION_TRAN_CONNECTING : SESSION_CONNECTING;
}

void* CConnectingRoutine::GetDataToUI()
{
    m_data = {IsConsultation(), m_pCallInfo, m_pCallInfo->IsTLSEncrypt(), GetHostSessionState()};
    return &m_data;
}

bool CConnectingRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    switch (msg.message)
    {
    case PHONE_MSG_CALL_ESTABLISHED_PREVIEW:
        bRefresh = false;
        return OnPreview(msg);
    case PHONE_MSG_CALL_RINGBACK:
        OnRingback(msg);
        return true;
    case PHONE_MSG_CALL_ESTABLISHED:
    case PHONE_MSG_CALL_SESSION_PROGRESS:
        OnAnswered(msg);
        return true;
    case PHONE_MSG_CALL_REMOTE_HOLD:
        if (msg.lParam == 1)
            OnAnsweredOnHold();
        return true;
    case PHONE_MSG_CALL_FAIL:
        OnFailed(msg);
        return true;
    case PHONE_MSG_CALL_FORWARDED: {
        const bool bChanged = ReplaceRemoteInfo(m_pCallInfo, msg);
        SendActionURL(ACTION_URL_REMOTE_FORWARD);
        return bChanged;
    }
    case PHONE_MSG_CALL_REPLACED:
        OnReplaced(msg);
        return true;
    case PHONE_MSG_CALL_FINISHED:
        ProcessAfterCallFinished(msg.GetExtraSize() > 0 ? msg.ExtraText().c_str() : nullptr, {});
        return true;
    case PHONE_MSG_CALLEE_ID:
        return OnCalleeId(msg, bRefresh);
    default:
        return false;
    }
}

bool CConnectingRoutine::OnPreview(const msgObject& msg)
{
    // Encrypted media waits for the answer, which settles the keys.
    const auto media = msg.ExtraRecord<VOICE_PARAM>();
    if (!media || (media->audio_srtp_encode[0] != '\0' && media->audio_srtp_decode[0] != '\0'))
        return false;
    if (m_pCallInfo->m_bEarlyMedia || m_pCallSession->GetHostSession() != nullptr)
        return false;

    StartTalkBySIPMsgParam(msg, m_pCallInfo);
    m_pCallInfo->m_bEarlyMediaTalk = true;
    return true;
}

void CConnectingRoutine::OnRingback(const msgObject& msg)
{
    if (msg.lParam == RINGBACK_ALTERNATIVE_TONE)
        m_pCallInfo->m_bAltRingback = true;
    else
        m_pCallInfo->m_bEarlyMedia = msg.lParam != RINGBACK_LOCAL;

    if (msg.lParam != RINGBACK_LOCAL && msg.lParam != RINGBACK_ALTERNATIVE_TONE)
        TakeMediaOf(msg);
    SwitchTo(RS_RINGBACK);
}

void CConnectingRoutine::OnAnswered(const msgObject& msg)
{
    if (m_pCallInfo->m_bTalkStarted && RepeatsEarlyMedia(msg))
    {
        m_pCallInfo->m_bEarlyMedia = false;
    }
    else
    {
        ProcessBeforeEnterTalk();
        if (m_pCallInfo->m_bLocalHold)
        {
            m_pCallInfo->SendHoldMsg(true);
        }
        else
        {
            m_pCallSession->OnSubSessionChanged(m_pCallSession);
            StartTalkBySIPMsgParam(msg, m_pCallInfo);
        }
    }

    SwitchTo(RS_TALKING);
    SendActionURL(ACTION_URL_ESTABLISHED);

    const auto* pFocused = dynamic_cast<const CSingleSession*>(Sessions().GetFocusedSession());
    if (pFocused != nullptr && (pFocused->IsRingingSession() || pFocused->BeMulticastPage()))
        TakeFocus();
    TalkManager().ExitOtherModule();
}

void CConnectingRoutine::OnAnsweredOnHold()
{
    m_pCallInfo->m_bRemoteHold = true;
    SwitchTo(RS_TALKING);
    TalkManager().ExitOtherModule();
}

void CConnectingRoutine::OnFailed(msgObject& msg)
{
    if (msg.lParam == SIP_BUSY_HERE)
        SendActionURL(ACTION_URL_REMOTE_BUSY);
    ProcessAfterCallFinished(GetCodeShowInfo(msg).c_str(), {.bFailed = true, .bBusyTone = true});
}

void CConnectingRoutine::OnReplaced(const msgObject& msg)
{
    ReplaceRemoteInfo(m_pCallInfo, msg);
    StopTalk(m_pCallInfo);
    m_pCallInfo->m_iCallID = msg.SignedLParam();
    StartTalk(m_pCallInfo);
}

bool CConnectingRoutine::OnCalleeId(const msgObject& msg, bool& bRefresh)
{
    const auto party = msg.ExtraRecord<sipua_user_info_t>();
    if (!party)
        return false;

    if (IsSettingOn(cfg::ContactDisplayFirst) || party->display_name[0] == '\0')
    {
        bRefresh = ReplaceRemoteInfo(m_pCallInfo, msg);
        return bRefresh;
    }

    const std::string strName = CommonAPI_TrimString(CommonAPI_TrimString(party->display_name, "\""), "\t");
    m_pCallInfo->m_tRemoteInfo = {party->user_name, strName, party->server_name};
    return true;
}

bool CConnectingRoutine::OnActionEvent(DataUI2Logic* pAction, bool&)
{
    if (pAction->eAction != TALK_ACTION_CANCEL)
        return false;

    SendActionURL(ACTION_URL_CANCEL_CALL_OUT);
    CallCompletion_UnsubscribeByCallId(m_pCallInfo->m_iCallID);
    HangUp();
    return true;
}

bool CConnectingRoutine::ProcessNoBindDsskey(CDssKey*, bool& bRefresh)
{
    return Decline(bRefresh);
}

bool CConnectingRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;
    if (!IsCallKey(pKey->GetDsskeyType()))
        return Decline(bRefresh);

    HangUp();
    return true;
}
