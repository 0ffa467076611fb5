#include <keypanel/DssKeyCallPark.h>

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>
#include <callcore/RingingRoutine.h>
#include <callcore/SingleSession.h>
#include <callcore/TalkRoutine.h>
#include <callcore/TalklogicManager.h>
#include <keypanelview/DssKeyUI.h>
#include <lines/Account.h>
#include <protocol/SipRequests.h>

namespace
{

/// The session's call when it talks on an account and neither end holds it.
const CCallInfo* GetActiveCall(const CBaseSession* pSession)
{
    const CTalkRoutine* pTalk = RoutineOf<CTalkRoutine>(pSession);
    const CCallInfo* pCall = pTalk != nullptr ? pTalk->GetCallInfo() : nullptr;
    const bool bActive =
        pCall != nullptr && pCall->m_pSipAccount != nullptr && pCall->m_eTalkState == TALK_STATE_TALKING;
    return bActive ? pCall : nullptr;
}

/// Two accounts that register the same name with the same server share their orbits.
bool IsSameSubscriber(const CAccount& account, int nOtherId)
{
    const CAccount* pOther = FindAccount(nOtherId);
    return account.GetAccountId() == nOtherId ||
           (pOther != nullptr &&
            account.GetRegisterName() + account.GetServerName() == pOther->GetRegisterName() + pOther->GetServerName());
}

} // namespace

void CDssKeyCallPark::FillDisplayData(DssKeyLogicData& data)
{
    CDssKeyBindSession::FillDisplayData(data);
    data.iStatus = GetScreenStatus();
}

Dsskey_Status CDssKeyCallPark::GetScreenStatus() const
{
    return GetRemoteStatus() == CN_BLF_STATUS_UNKOWN ? DS_PARK_UNKNOWN : DS_PARK_KNOWN;
}

void CDssKeyCallPark::UpdateRemoteStatus(uint8_t uStatus)
{
    KEY_DEBUG("UpdateRemoteStatus %d->%d\n", m_cRemoteStatus, uStatus);
    if (uStatus == m_cRemoteStatus || m_strValue.empty())
        return;

    m_cRemoteStatus = uStatus;
    ForceUpdate();
}

void CDssKeyCallPark::ForceUpdate()
{
    KEY_INFO("CDssKeyCallPark::UpdateRemoteStatus GetDsskeyID():%d, %d\n", GetDsskeyID(), GetRemoteStatus());
    switch (GetRemoteStatus())
    {
    case CN_BLF_STATUS_IDLE:
        LightCtrl(IsSettingOn(cfg::BLFLedOffInIdle) ? DL_OFF : DL_GREEN, false);
        UnmarkPageButton();
        break;
    case CN_BLF_STATUS_RINGING:
        LightCtrl(DL_RED_FLASH, false);
        UnmarkPageButton();
        break;
    case CN_BLF_STATUS_TALKING:
        LightCtrl(HavingParkCall() ? DL_GREEN_SLOW : DL_RED, false);
        if (!HavingParkCall())
            MarkPageButton(DSS_COLOR_RED, DSS_FLUSH_STEADY, DSS_PRIORITY_FEATURE);
        break;
    case CN_BLF_STATUS_UNKOWN:
        LightCtrl(DL_OFF, false);
        UnmarkPageButton();
        break;
    default:
        break;
    }
    UpdateStatus(GetScreenStatus());
}

bool CDssKeyCallPark::IsOrbitTaken() const
{
    return GetRemoteStatus() == CN_BLF_STATUS_RINGING || GetRemoteStatus() == CN_BLF_STATUS_TALKING;
}

bool CDssKeyCallPark::OnKeyPress()
{
    m_CallOutParam.iBLFIndex = NO_BLF_INDEX;
    if (m_strValue.empty())
        return false;
    if (HavingParkCall())
        return CallOutByDsskey();
    if (!IsCallParkUsable())
        return CanFetchPark() && FetchPark();

    SetCallPark();
    return true;
}

bool CDssKeyCallPark::IsCallParkUsable()
{
    const CBaseSession* pFocused = GetFocusedSession();
    if (const CCallInfo* pCall = GetActiveCall(pFocused))
        return !IsOrbitTaken() && IsSameSubscriber(*pCall->m_pSipAccount, m_iLineId);

    const CRingingRoutine* pRinging = RoutineOf<CRingingRoutine>(pFocused);
    return pRinging != nullptr && pRinging->GetCallInfo()->GetAccountID() == m_iLineId;
}

bool CDssKeyCallPark::CanFetchPark()
{
    if (!talkLogic_SessionExist())
        return true;
    if (GetRemoteStatus() > CN_BLF_STATUS_UNKOWN)
        return false;

    const CBaseRoutine* pRoutine = RoutineOf<CBaseRoutine>(GetFocusedSession());
    if (pRoutine == nullptr || pRoutine->GetCallInfo()->GetAccountID() != m_iLineId)
        return true;

    const ROUTINE_STATE eState = pRoutine->GetRoutineState();
    return eState == RS_TALKING || eState == RS_DIALING || eState == RS_PREDIAL;
}

bool CDssKeyCallPark::FetchPark()
{
    if (IsOrbitTaken())
    {
        // The first press during a call only holds it; the next one fetches.
        if (!ParkInTalking())
            return true;
        if (GetPickupStatus() != 0 && UsesDialogPickup(m_iLineId))
            m_CallOutParam.iBLFIndex = m_dsskeyInfo.GetAbsoluteIndex();
    }
    return CallOutByDsskey();
}

bool CDssKeyCallPark::ParkInTalking()
{
    const CBaseSession* pFocused = GetFocusedSession();
    CTalkRoutine* pTalk = RoutineOf<CTalkRoutine>(pFocused);
    if (GetActiveCall(pFocused) == nullptr || pTalk->GetRoutineState() != RS_TALKING)
        return true;

    pTalk->HoldRoutine(true);
    pTalk->AlertForTransFailed(true);
    CTalklogicManager::GetInstance()->UpdateWnd();
    return false;
}

void CDssKeyCallPark::SetCallPark()
{
    auto* pSession = static_cast<CSingleSession*>(GetFocusedSession());
    if (GetActiveCall(pSession) == nullptr)
    {
        // A call that still rings has its own way with this key.
        CallOutByDsskey();
        return;
    }

    BlindTransferForCallpark(pSession, m_strValue);
    ShowCalls();
}

void CDssKeyCallPark::BlindTransferForCallpark(CSingleSession* pSession, std::string strOrbit)
{
    const CCallInfo& call = *pSession->GetCallInfo();
    RemoveInvalidChar(strOrbit);
    const std::string strTarget = call.m_pSipAccount->MakeSipUri(strOrbit);
    call.m_pSipAccount->PostSIPClientThreadMsgEx(SIP_REQ_TRANSFER, static_cast<uintptr_t>(call.m_iCallID), NO_CALL_ID,
                                                 static_cast<int>(strTarget.size() + 1), strTarget.c_str());
    pSession->ExitSession(false, true);
}
