#include "DssKeyCustom.h"

#include "../Neighbours.h"

#include <callcore/BaseRoutine.h>
#include <callcore/CallInfo.h>
#include <callcore/SessionManager.h>
#include <keyfilter/InputHook.h>

namespace
{

constexpr int DIGIT_PERIOD_MS = 180;
constexpr char DTMF_DIGITS[] = "0123456789ABCD*#";

} // namespace

CDssKeyCustom::CallStatus CDssKeyCustom::GetCallStatus()
{
    const CBaseSession* pFocused = GetFocusedSession();
    const CCallInfo* pCall = pFocused != nullptr ? pFocused->GetCallInfoAsSub() : nullptr;
    if (pCall == nullptr)
        return CallStatus::None;

    const CBaseRoutine* pRoutine = CSessionManager::GetInstance()->FindRoutineByCallInfo(pCall);
    switch (pRoutine != nullptr ? pRoutine->GetRoutineState() : RS_UNKNOWN)
    {
    case RS_CONNECT_CONF:
        return CallStatus::JoiningConference;
    case RS_NETWORK_CONF:
        return CallStatus::NetworkConference;
    case RS_TALKING:
        if (pCall->m_eTalkState == TALK_STATE_TALKING)
            return CallStatus::Talking;
        return pCall->m_eTalkState == TALK_STATE_HOLD ? CallStatus::HeldHere : CallStatus::HeldByFarEnd;
    default:
        return pCall->m_bEarlyMedia ? CallStatus::EarlyMedia : CallStatus::None;
    }
}

bool CDssKeyCustom::OnKeyPress()
{
    const CallStatus eStatus = GetCallStatus();
    if (!talkLogic_SessionExist() || m_strValue.empty() || eStatus == CallStatus::None)
        return false;

    m_eStatusAtPress = eStatus;
    m_timerStep.Start(DIGIT_PERIOD_MS);
    return true;
}

bool CDssKeyCustom::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId != m_timerStep.Id())
        return false;

    const size_t uDigit = m_strValue.find_first_of(DTMF_DIGITS, m_uNext);
    if (uDigit == std::string::npos || GetCallStatus() != m_eStatusAtPress)
    {
        m_uNext = 0;
        m_timerStep.Stop();
        return true;
    }

    m_uNext = uDigit + 1;
    inputHook_SendKey(m_strValue[uDigit], true);
    return true;
}
