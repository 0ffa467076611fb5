// The voice of a call: starting and stopping it, early media and DTMF.

#include <callcore/BaseRoutine.h>

#include "RoutineSupport.h"

#include <callcore/MulticastPage.h>

namespace
{
constexpr int DIGIT_PAUSE_MS = 10;
/// In-band digits are real tones, which take this long to play.
constexpr int INBAND_DIGIT_PAUSE_MS = 200;
} // namespace

void CBaseRoutine::SendDTMF(int iKey)
{
    const CAccount* pAccount = GetBindAccount();
    const bool bVoiceHasStarted = m_pCallInfo->m_iVideoCall >= 0;
    if (!IsDigitKey(iKey) || !bVoiceHasStarted || pAccount == nullptr)
        return;

    const int iCallID = m_pCallInfo->m_iCallID;
    const int iType = pAccount->GetDTMFType();
    if (iType == DTMF_SIP_INFO || m_pCallInfo->m_eVideoPhoneType != VIDEO_PHONE_NONE)
    {
        pAccount->SendDTMF(iCallID, iKey);
    }
    else if (iType == DTMF_SIP_INFO_WITH_TONE)
    {
        voice_SendRemoteDTMF(NO_CALL_ID, iKey, DTMF_DIR_LOCAL);
        pAccount->SendDTMF(iCallID, iKey);
    }
    else if (m_pCallInfo->m_bLocalHold || m_pCallInfo->m_bRemoteHold)
    {
        voice_PlayDTMF(iKey, true);
    }
    else
    {
        voice_SendRemoteDTMF(iCallID, iKey, IsSettingOn(cfg::LocalDtmfTone) ? DTMF_DIR_BOTH : DTMF_DIR_REMOTE);
    }
}

void CBaseRoutine::SendDTMF(const std::string& strDigits)
{
    const bool bInband = GetBindAccount() != nullptr && GetBindAccount()->GetDTMFType() == DTMF_INBAND;
    SendDTMFWithPauses(strDigits, bInband ? INBAND_DIGIT_PAUSE_MS : DIGIT_PAUSE_MS);
}

void CBaseRoutine::SendDTMFWithPauses(const std::string& strDigits, int iPauseMs)
{
    for (const char cDigit : strDigits)
    {
        if (!IsDigitKey(cDigit))
        {
            TALK_DEBUG("Skipped a character that has no DTMF tone\n");
            continue;
        }
        SendDTMF(cDigit);
        kvaSleep(iPauseMs);
    }
}

void CBaseRoutine::StartTalk(CCallInfo* pCall)
{
    if (pCall == nullptr || m_pCallSession->IsEnded())
        return;

    Sessions().HoldAllSession(m_pCallSession);
    StartVoice(pCall);
    pCall->m_bTalkStarted = true;

    if (pCall->m_bFarMute && m_pCallSession->InLocalConf())
        voice_SetFarMute(pCall->m_iCallID, &pCall->m_tVPMParam, true);
    else
        pCall->m_bFarMute = false;

    TalkManager().ProcessBeforeAnswerCall(m_pCallSession);
}

void CBaseRoutine::StartVoice(CCallInfo* pCall)
{
    const VOICE_PARAM& media = pCall->m_tVPMParam;
    if (std::exchange(pCall->m_bEarlyMediaTalk, false))
    {
        voice_ResetTalk(&media, pCall->m_iCallID);
        return;
    }

    pCall->m_iVideoCall = media.video_local_rtp_port != 0 || media.video_remote_rtp_port != 0 ? 1 : 0;
    if (pCall->m_bTalkStarted && !m_pCallSession->InLocalConf())
    {
        voice_ResetTalk(&media, pCall->m_iCallID);
        return;
    }

    // The mixer does not take a new description for a running call.
    if (pCall->m_bTalkStarted)
        voice_StopTalk(pCall->m_iCallID);
    voice_StartTalk(pCall->m_iCallID, &media, !pCall->m_bLocalVideo, pCall->GetAccountID());
}

void CBaseRoutine::StartTalkBySIPMsgParam(const msgObject& msg, CCallInfo* pCall)
{
    if (TakeMediaOf(msg))
        StartTalk(pCall);
}

bool CBaseRoutine::TakeMediaOf(const msgObject& msg)
{
    const auto media = msg.ExtraRecord<VOICE_PARAM>();
    if (media)
        m_pCallInfo->m_tVPMParam = *media;
    return media.has_value();
}

bool CBaseRoutine::RepeatsEarlyMedia(const msgObject& msg) const
{
    const auto media = msg.ExtraRecord<VOICE_PARAM>();
    return m_pCallInfo->m_bEarlyMedia && VoiceParamCompare(PointerTo(media), &m_pCallInfo->m_tVPMParam);
}

void CBaseRoutine::StopTalk(CCallInfo* pCall, bool bHold, bool bForceStop)
{
    if (pCall == nullptr || !pCall->m_bTalkStarted)
        return;

    pCall->m_bEarlyMediaTalk = false;
    pCall->m_bVoiceHeld =
        bHold && !bForceStop && !pCall->m_bVoiceHeld && SessionCount() == 1 && !m_pCallSession->BeMulticastPage();
    if (pCall->m_bVoiceHeld)
    {
        voice_Hold(pCall->m_iCallID);
        return;
    }

    pCall->m_bTalkStarted = false;
    CMulticastPage::GetInstance()->PagingTalkSwitch(m_pCallSession, false);
    voice_StopTalk(pCall->m_iCallID);
}

void CBaseRoutine::StopTalk(int iCallID)
{
    CMulticastPage::GetInstance()->PagingTalkSwitch(iCallID, false);
    voice_StopTalk(iCallID);
}

void CBaseRoutine::StopTalkBeforeDelete()
{
    if (std::exchange(m_pCallInfo->m_bNetworkSetup, false))
        voice_SetdownNetwork(m_pCallInfo->m_iCallID);
    StopTalk(m_pCallInfo);
}

void CBaseRoutine::ProcessRingbackSIPMsg(const msgObject& msg)
{
    const int iKind = msg.SignedLParam();
    const bool bWithMedia = iKind != RINGBACK_LOCAL && iKind != RINGBACK_ALTERNATIVE_TONE;
    if (!bWithMedia)
        m_pCallInfo->m_bAltRingback = iKind == RINGBACK_ALTERNATIVE_TONE;

    if (m_pCallInfo->m_bEarlyMedia && IsSettingOn(bWithMedia ? cfg::BeChangeSec183to180 : cfg::Deal180After183))
    {
        StopTalk(m_pCallInfo);
        m_pCallInfo->m_bEarlyMedia = false;
    }
    else if (bWithMedia)
    {
        if (!RepeatsEarlyMedia(msg))
            StartTalkBySIPMsgParam(msg, m_pCallInfo);
        m_pCallInfo->m_bEarlyMedia = true;
    }

    if (!m_pCallInfo->m_bEarlyMedia)
        voice_PlayTone(iKind == RINGBACK_ALTERNATIVE_TONE ? TONE_RINGBACK_ALT : TONE_RINGBACK);
}
