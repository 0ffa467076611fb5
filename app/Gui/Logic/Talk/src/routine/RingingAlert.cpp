// A ringing call: when its ring and its call-waiting tone sound.

#include <callcore/RingingRoutine.h>

#include "RingSelection.h"
#include "RoutineSupport.h"

void CRingingRoutine::OpenRingChannel()
{
    if (!Sessions().IsAllSessionRinging())
        return;

    voice_StopTone(TONE_ANY);
    voice_SwitchChannel(CHANNEL_RING);
}

void CRingingRoutine::PrepareAlert(const sipua_ext_user_info_t* pCaller)
{
    GetIncomingCallRing(pCaller);
    GetCallWaitingToneType(pCaller);
    if (Sessions().IsNeedPlayCallWaitingTone())
        PlayCallWaitingTone();
}

void CRingingRoutine::GetIncomingCallRing(const sipua_ext_user_info_t* pCaller)
{
    if (pCaller != nullptr)
    {
        m_strRingPath = GetRingOfContact(pCaller->user.user_name);
        if (!m_strRingPath.empty() || GetRingFromSIPInfo(*pCaller))
            return;
    }

    m_strRingPath = GetRingOfAccount(m_pCallInfo->GetAccountRing());
    if (m_strRingPath.empty())
        m_strRingPath = GetRingOfPhone();
}

bool CRingingRoutine::GetRingFromSIPInfo(const sipua_ext_user_info_t& caller)
{
    if (HasRingURL(caller))
        StartRingDownload(caller);
    m_strRingPath = GetRingOfAlertInfo(caller);
    return !m_strRingPath.empty();
}

void CRingingRoutine::GetCallWaitingToneType(const sipua_ext_user_info_t* pCaller)
{
    m_eCallWaitingTone = GetToneOfRingName(pCaller != nullptr ? pCaller->ring_name : "");
}

void CRingingRoutine::PlayCallWaitingTone() const
{
    voice_StopToneInTalk(TONE_ANY);
    voice_PlayToneInTalk(m_eCallWaitingTone);
}

void CRingingRoutine::StopCallWaitingTone()
{
    for (const TONE_TYPE eTone : {TONE_CALL_WAITING_1, TONE_CALL_WAITING_2, TONE_CALL_WAITING_3, TONE_CALL_WAITING_4,
                                  TONE_CALL_WAITING_ALERT_INFO})
        voice_StopToneInTalk(eTone);
}

bool CRingingRoutine::IsNeedToPlayRing()
{
    const bool bHeldBack =
        m_timerAutoAnswer.IsRunning() || m_timerIntercomTone.IsRunning() || m_pRingAction != nullptr || m_bAnswered;
    const int iSessionID = m_pCallSession->GetSessionID();
    m_bPlayingRing = !bHeldBack && (Sessions().IsAllSessionRinging() || Sessions().IsAllOtherSessionHold(iSessionID) ||
                                    Sessions().IsAnotherSessionParkNotify(iSessionID));
    return m_bPlayingRing;
}

void CRingingRoutine::PlayRing()
{
    if (IsNeedToPlayRing() && !m_bSilenced)
        voice_PlayRing(m_strRingPath);
}

void CRingingRoutine::StopRing()
{
    const bool bOthersRingOn = !m_bSilenced && VisibleSessionCount() > 1 && Sessions().IsAllSessionRinging();
    if (!bOthersRingOn)
        voice_StopRing();
}

void CRingingRoutine::StopRingToAnswer(bool bSwitchChannel)
{
    voice_StopRing();
    if (bSwitchChannel && Sessions().IsAllSessionRinging())
        voice_SwitchChannel(m_eAnswerChannel);
}

void CRingingRoutine::OnFocusEvent(bool bFocused)
{
    if (bFocused)
        StopCallWaitingTone();
    else
        ExitPreFWD();

    if (bFocused && !m_bSilenced)
        PlayRing();
    else
        StopRing();
}

void CRingingRoutine::IgnoreCurrentSession()
{
    if (!Sessions().IsAllSessionRinging() && !m_bPlayingRing)
        return;

    m_bSilenced = true;
    voice_StopRing();
}

bool CRingingRoutine::Unsilence()
{
    if (!m_bSilenced || voice_GetVolume(VOLUME_RING) <= 0)
        return false;

    m_bSilenced = false;
    PlayRing();
    return true;
}

bool CRingingRoutine::BeShowSilence() const
{
    return m_bSilenced || voice_GetVolume(VOLUME_RING) == 0;
}

bool CRingingRoutine::OnVolumeChange(int iVolume)
{
    const int iBefore = std::exchange(m_iLastRingVolume, iVolume);
    if (!IsNeedToPlayRing())
        return false;

    if (std::exchange(m_bSilenced, false))
    {
        PlayRing();
        return true;
    }
    // The screen marks a volume of zero as silenced.
    return (iBefore == 0) != (iVolume == 0);
}
