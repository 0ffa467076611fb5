#include <callcore/BLAConnectingRoutine.h>

#include "RoutineSupport.h"

#include <sharedline/SharedLineApi.h>

void CBLAConnectingRoutine::AfterRoutineCreate(void* pParam)
{
    if (pParam == nullptr)
        return;

    m_param = *static_cast<const BLAConnect_Param*>(pParam);
    SetRemoteInfo();
    if (!CheckBLA())
        return;

    if (!BeNeedSeizeLine())
        CallOut(nullptr);
    else if (!m_pCallInfo->m_bLineSeized)
        bsSCA_SeizeLine(m_pCallInfo, true);
}

void CBLAConnectingRoutine::SetRemoteInfo()
{
    SipUserInfo& remote = m_pCallInfo->m_tRemoteInfo;
    remote.strNumber = HidePSW(m_param.strNumber);
    remote.strName = HidePSW(m_param.strName);
    if (remote.strName.empty())
        remote.strName = TalkManager().GetNameFromContact(m_param.strNumber.c_str(), true);
}

bool CBLAConnectingRoutine::CheckBLA()
{
    if (!NeedsSharedLine() || m_pCallInfo->m_bLineSeized)
        return true;
    if (m_pCallInfo->GetBLAType() == BLA_TYPE_APPEARANCES)
        return TakeFreeAppearance();

    bsSCA_SeizeLine(m_pCallInfo, true);
    return true;
}

bool CBLAConnectingRoutine::BeNeedSeizeLine() const
{
    return bsSCA_BeNeedToSeizeLine(m_pCallInfo->GetAccountID(), m_pCallInfo->m_iBLAIndex);
}

bool CBLAConnectingRoutine::OnTimer(uintptr_t uTimerId, bool&)
{
    if (!m_timerInvalidBLA.Is(uTimerId))
        return false;

    ShowInvalidBLA();
    return true;
}

bool CBLAConnectingRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    if (msg.message != PHONE_MSG_BLA_SEIZE_LINE || !m_pCallInfo->m_bLineSeized)
        return false;

    if (msg.lParam == 0)
        ShowInvalidBLA();
    else
        CallOut(&m_param.tCallOutParam);
    bRefresh = true;
    return true;
}

void CBLAConnectingRoutine::CallOut(CallOut_Param* pParam)
{
    if (m_param.strNumber.empty())
        return;

    std::string strError;
    if (TalkManager().CallOut(m_pCallInfo, m_param.strNumber.c_str(), m_param.strName.c_str(), strError, pParam))
    {
        SwitchTo(RS_CONNECTING);
        return;
    }

    bsSCA_SeizeLine(m_pCallInfo, false);
    TALK_WARN("[Warning] CBLAConnectingRoutine::CallOut failed!\n");
    FinishWith(strError.c_str());
}
