// A talking call: hold, resume and the hold reminder.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <KVALib/_chTrace.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/MulticastPage.h>

namespace
{
/// Keeps a re-INVITE from overtaking the one before it.
constexpr int HOLD_GUARD_MS = 300;
constexpr int DEFAULT_REMINDER_INTERVAL_MS = 30000;
constexpr int REMINDER_TONE_MS = 300;
} // namespace

bool CTalkRoutine::HoldRoutine(bool bHold, HOLD_TYPE eType, bool bForConf, bool bForceStop)
{
    if (!MayChangeHold(bHold))
        return false;
    if (!bHold && !bForConf)
        Sessions().HoldAllSession(m_pCallSession);
    if (m_pCallSession->BeMulticastPage())
        return HoldPagingTalk(bHold);

    SignalHold(bHold, eType);
    m_pCallInfo->m_bLocalHold = bHold;
    SetTalkState();
    if (bHold)
        HoldVoice(bForceStop);
    else
        ResumeVoice();

    AnnounceHold(bForConf);
    return true;
}

void CTalkRoutine::AnnounceHold(bool bForConf)
{
    const bool bOnHold = m_pCallInfo->m_bLocalHold;
    // One reminder is enough for a conference.
    if (!bOnHold)
        CancelHoldAlertTimer();
    else if (!bForConf || m_pCallSession->IsFirstSubInConf())
        SetHoldAlertTimer();

    SendActionURL(bOnHold ? ACTION_URL_HOLD : ACTION_URL_UNHOLD);
    if (!bForConf)
        CDsskeyBindManager::GetInstance()->ProcessAfterBind(m_pCallSession);
    TalkManager().SetLight(nullptr);
}

bool CTalkRoutine::MayChangeHold(bool bHold)
{
    // Holding again is how a call that kept its voice channel gives it up.
    const bool bReleasesVoice = bHold && m_pCallInfo->m_bVoiceHeld;
    if (bHold == m_pCallInfo->m_bLocalHold && !bReleasesVoice)
    {
        TALK_TRACE("[TALK] Current Routine is already hold or unhold!");
        return false;
    }

    if (!m_pCallInfo->m_bLocalHold || m_pCallSession->InLocalConf())
        return true;
    if (m_timerHoldGuard.IsRunning())
        return false;

    m_timerHoldGuard.Start(HOLD_GUARD_MS);
    return true;
}

void CTalkRoutine::SignalHold(bool bHold, HOLD_TYPE eType)
{
    const bool bSharedLineHold = eType == HOLD_PUBLIC || eType == HOLD_PRIVATE;
    if (bSharedLineHold && m_pCallInfo->GetBLAType() == BLA_TYPE_APPEARANCES)
    {
        const std::string strAppearance = "appearance-index=" + std::to_string(m_pCallInfo->m_iBLAIndex);
        TALK_INFO("[TALK] HoldRoutine:[hold:%d] [str:%s]\n", bHold, strAppearance.c_str());
        GetBindAccount()->PostSIPClientThreadMsgEx(eType == HOLD_PUBLIC ? SIP_REQ_PUBLIC_HOLD : SIP_REQ_PRIVATE_HOLD,
                                                   m_pCallInfo->m_iCallID, bHold,
                                                   static_cast<int>(strAppearance.size() + 1), strAppearance.c_str());
    }
    else if (eType == HOLD_NORMAL && m_pCallInfo->m_bRemoteHold && TalkManager().GetCallInIntercom() &&
             IsSettingOn(cfg::NotHoldByIntercomCall))
    {
        TalkManager().SetCallInIntercom(false);
    }
    else if (eType == HOLD_NORMAL || bSharedLineHold)
    {
        m_pCallInfo->SendHoldMsg(bHold);
    }
}

void CTalkRoutine::HoldVoice(bool bForceStop)
{
    // A conference stops the voice of its members itself, with the mixer.
    if (m_pCallSession->InLocalConf())
        m_pCallInfo->m_bTalkStarted = false;
    else
        StopTalk(m_pCallInfo, true, bForceStop);
}

void CTalkRoutine::ResumeVoice()
{
    CCallInfo& call = *m_pCallInfo;
    if (call.m_bRemoteHold || IsVideoIntercom())
        return;

    StopTalk(m_pCallInfo);
    call.SetVPMParam();
    // An encrypted call waits for the new keys, which come with the answer to the resume.
    if (call.m_tVPMParam.audio_srtp_encode[0] == '\0' && call.m_tVPMParam.audio_srtp_decode[0] == '\0')
    {
        voice_StartTalk(call.m_iCallID, &call.m_tVPMParam, !call.m_bLocalVideo, call.GetAccountID());
        call.m_bTalkStarted = true;
    }
    TalkManager().ProcessBeforeAnswerCall(m_pCallSession);
}

bool CTalkRoutine::HoldPagingTalk(bool bHold)
{
    if (!m_pCallSession->BeMulticastPage())
    {
        TALK_INFO("[TALK] Not Paging Talking !\n");
        return false;
    }

    CCallInfo& call = *m_pCallInfo;
    call.m_bLocalHold = bHold;
    SetTalkState();
    if (bHold)
    {
        call.m_eStopPage = STOPPAGE_HOLD;
        StopTalk(m_pCallInfo);
        call.m_eStopPage = STOPPAGE_LEAVE;
    }
    else
    {
        StopTalk(m_pCallInfo);
        CMulticastPage::GetInstance()->PagingTalkSwitch(m_pCallSession, true);
        voice_StartTalk(call.m_iCallID, &call.m_tVPMParam);
        call.m_bTalkStarted = true;
        TalkManager().ProcessBeforeAnswerCall(m_pCallSession);
    }

    AnnounceHold(false);
    return true;
}

void CTalkRoutine::SetHoldAlertTimer()
{
    if (IsSettingOn(cfg::PlayHoldToneSwitch))
        m_timerHoldAlert.Start(IsSettingOn(cfg::PlayHoldToneDelay) ? SettingAsDelay(cfg::PlayHoldToneDelay)
                                                                   : DEFAULT_REMINDER_INTERVAL_MS);
}

bool CTalkRoutine::IsPlayHoldAlert() const
{
    const CBaseSession* pHost = m_pCallSession->GetHostSession();
    const CBaseSession* pShown = pHost != nullptr ? pHost : m_pCallSession;
    return pShown->IsFocusedSession() && !pShown->IsHide();
}

void CTalkRoutine::OnHoldAlertDue()
{
    if (IsTranFailed())
        CancelHoldAlertTimer();
    else if (IsPlayHoldAlert())
        voice_PlayToneInTalk(TONE_HOLD_REMINDER, REMINDER_TONE_MS, CHANNEL_HANDFREE);
}
