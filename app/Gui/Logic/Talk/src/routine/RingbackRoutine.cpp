#include <callcore/RingbackRoutine.h>

#include "RoutineSupport.h"

#include <callcore/RingingRoutine.h>

namespace
{
constexpr int LAST_TONE_STRATEGY = 3;

/// How the voice service is to combine the tone with preview media that already plays.
int ToneStrategy()
{
    const int iStrategy = configParser_GetConfigInt(cfg::ToneStrategy);
    return iStrategy >= TONE_FLAG_PLAY && iStrategy <= LAST_TONE_STRATEGY ? iStrategy : TONE_FLAG_PLAY;
}
} // namespace

void CRingbackRoutine::BeforeRoutineDestroy(bool)
{
    StopRingbackTone();
    m_pCallInfo->m_bAltRingback = false;
}

void CRingbackRoutine::OnFocusEvent(bool bFocused)
{
    if (bFocused)
        PlayRingbackTone();
    else
        StopRingbackTone();
}

void CRingbackRoutine::PlayRingbackTone()
{
    if (m_pCallInfo->m_bEarlyMedia)
    {
        StartTalk(m_pCallInfo);
        return;
    }
    voice_PlayTone(m_pCallInfo->m_bAltRingback ? TONE_RINGBACK_ALT : TONE_RINGBACK, TONE_UNTIL_STOPPED, CHANNEL_AUTO,
                   m_pCallInfo->m_bEarlyMediaTalk ? ToneStrategy() : TONE_FLAG_PLAY);
}

void CRingbackRoutine::StopRingbackTone()
{
    if (!std::exchange(m_pCallInfo->m_bEarlyMedia, false))
        voice_StopTone(TONE_ANY);
}

bool CRingbackRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    if (msg.message != PHONE_MSG_CALL_RINGBACK)
        return CConnectingRoutine::OnSIPMsg(msg, bRefresh);

    bRefresh = false;
    ProcessRingbackSIPMsg(msg);
    return true;
}

bool CRingbackRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    if (pAction->eAction != TALK_ACTION_TRANSFER)
        return CConnectingRoutine::OnActionEvent(pAction, bRefresh);
    if (!IsConsultation())
        return false;

    m_pCallSession->TranCurrentSession();
    return true;
}

bool CRingbackRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    if (!IsChannelKeyToExit(iKey) || !IsConsultation() || !IsSettingOn(cfg::OnhookAttendTranSwitch))
        return CConnectingRoutine::ProcessChannelKey(iKey, bRefresh);

    m_pCallSession->TranCurrentSession();
    RestoreChannelOfOtherCalls();
    return true;
}

bool CRingbackRoutine::ProcessFuncKey(int iKey, const std::string&, bool& bRefresh, bool&)
{
    // Early media may be a voice menu.
    if (m_pCallInfo->m_bEarlyMedia)
        SendDTMF(iKey);
    bRefresh = false;
    return true;
}

SESSION_STATE CRingbackRoutine::GetHostSessionState()
{
    return IsConsultation() ? SESSION_TRAN_RINGBACK : SESSION_RINGBACK;
}

bool CRingbackRoutine::CanBeSetAsNoFocused()
{
    return VisibleSessionCount() == 2 && Sessions().IsSessionExist<CRingingRoutine>(nullptr, false);
}
