// What a call leg passes on to its routine, and what it tells about its call.

#include <callcore/SingleSession.h>

#include <callcore/CallInfo.h>
#include <callcore/LocalConfSession.h>
#include <callcore/MulticastPage.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkRoutine.h>
#include <callcore/TalklogicManager.h>

#include <audiopath/Voice.h>
#include <paramdb/ConfigParser.h>

bool CSingleSession::OnActionEvent(DataUI2Logic* pData, bool& bRefresh)
{
    return m_pRoutine != nullptr && pData != nullptr && m_pRoutine->OnActionEvent(pData, bRefresh);
}

bool CSingleSession::OnTimer(uintptr_t uTimerID, bool& bRefresh)
{
    return m_pRoutine != nullptr && m_pRoutine->OnTimer(uTimerID, bRefresh);
}

bool CSingleSession::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    return m_pRoutine != nullptr && m_pRoutine->OnSIPMsg(msg, bRefresh);
}

bool CSingleSession::ProcessChannelKey(int iKey, bool& bRefresh)
{
    return m_pRoutine != nullptr && m_pRoutine->ProcessChannelKey(iKey, bRefresh);
}

bool CSingleSession::ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn)
{
    return m_pRoutine != nullptr && m_pRoutine->ProcessFuncKey(iKey, strText, bRefresh, bPassOn);
}

bool CSingleSession::TakesDsskeys() const
{
    return m_pRoutine != nullptr && GetHostSession() == nullptr && !IsHide();
}

bool CSingleSession::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    return TakesDsskeys() && m_pRoutine->ProcessNoBindDsskey(pKey, bRefresh);
}

bool CSingleSession::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    return TakesDsskeys() && m_pRoutine->ProcessFocusSessionInDsskey(pKey, bRefresh);
}

bool CSingleSession::ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    return TakesDsskeys() && m_pRoutine->ProcessUnFocusSessionInDsskey(pKey, bRefresh);
}

void CSingleSession::RefreshSession()
{
    if (m_pRoutine != nullptr)
        m_pRoutine->RefreshRoutine();
}

bool CSingleSession::DialByCurrentSession(const std::string& strNumber, const std::string& strName, int iAccountID)
{
    return m_pRoutine != nullptr && m_pRoutine->DialByCurrentRoutine(strNumber, strName, iAccountID);
}

bool CSingleSession::ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount)
{
    return m_pRoutine != nullptr && m_pRoutine->ProcessBeforeCallOut(strNumber, pAccount);
}

SESSION_STATE CSingleSession::GetSessionState() const
{
    return m_pRoutine != nullptr ? m_pRoutine->GetHostSessionState() : SESSION_NONE;
}

void* CSingleSession::GetDataToUI()
{
    return m_pRoutine != nullptr ? m_pRoutine->GetDataToUI() : nullptr;
}

bool CSingleSession::CanBeSetAsNoFocused()
{
    return m_pRoutine != nullptr && m_pRoutine->CanBeSetAsNoFocused();
}

bool CSingleSession::BeAllowTransferTo()
{
    return m_pRoutine != nullptr && m_pRoutine->BeAllowTransferTo();
}

CCallInfo* CSingleSession::GetCallInfo() const
{
    return m_pRoutine != nullptr ? m_pRoutine->GetCallInfo() : nullptr;
}

bool CSingleSession::BeHaveThisCallID(int iCallID) const
{
    return m_pRoutine != nullptr && m_pRoutine->BeHaveThisCallID(iCallID);
}

CBaseSession* CSingleSession::GetSessionByCallID(int iCallID)
{
    return BeHaveThisCallID(iCallID) ? this : nullptr;
}

bool CSingleSession::IsTalkSession() const
{
    return RoutineOf<CTalkRoutine>(this) != nullptr;
}

bool CSingleSession::IsInTalking() const
{
    return IsTalkSession() && GetCallInfo()->m_bTalkStarted;
}

bool CSingleSession::IsInHold() const
{
    const CCallInfo* pCall = GetCallInfo();
    return pCall != nullptr && pCall->m_bLocalHold;
}

bool CSingleSession::IsInHeld() const
{
    const CCallInfo* pCall = GetCallInfo();
    return pCall != nullptr && pCall->m_bRemoteHold;
}

bool CSingleSession::IsAllowPlayRingTone() const
{
    return IsRingingSession() || IsTalkSession();
}

bool CSingleSession::BeMulticastPage() const
{
    const CCallInfo* pCall = GetCallInfo();
    return pCall != nullptr && pCall->m_eCallType == CALL_TYPE_PAGING;
}

bool CSingleSession::BePageOut() const
{
    return BeMulticastPage() && BeHaveThisCallID(PAGE_OUT_CALL_ID);
}

int CSingleSession::GetMulticastPriority() const
{
    const CCallInfo* pCall = GetCallInfo();
    return pCall != nullptr ? pCall->m_iCallID : 0;
}

bool CSingleSession::InLocalConf() const
{
    return dynamic_cast<const CLocalConfSession*>(GetHostSession()) != nullptr;
}

bool CSingleSession::IsFirstSubInConf() const
{
    const auto* pConference = dynamic_cast<const CLocalConfSession*>(GetHostSession());
    return pConference != nullptr && pConference->GetFirstSub() == this;
}

bool CSingleSession::IsAllowAddToConf()
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    return pTalk != nullptr && pTalk->IsAllowAddToConf();
}

void CSingleSession::HoldSession(bool bHold, HOLD_TYPE eType, bool bByHost)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    if (pTalk != nullptr && !IsEnded())
        pTalk->HoldRoutine(bHold, eType, bByHost, false);
}

bool CSingleSession::SetMute(int iMode, bool bForce)
{
    CCallInfo* pCall = GetCallInfo();
    if (pCall == nullptr)
        return false;
    if (!bForce && (IsInHold() || IsInHeld() || configParser_GetConfigInt(cfg::AllowMute) != 1))
        return false;
    return ChangeMute(iMode, pCall->m_iCallID, pCall);
}

bool CSingleSession::FarMute(int /*iCallID*/, bool bMute)
{
    CCallInfo* pCall = GetCallInfo();
    if (!IsTalkSession() || pCall->m_bFarMute == bMute)
        return false;

    pCall->m_bFarMute = bMute;
    if (pCall->m_bTalkStarted)
        voice_SetFarMute(pCall->m_iCallID, &pCall->m_tVPMParam, bMute);
    return true;
}

void CSingleSession::ReStartTalk()
{
    const CCallInfo* pCall = GetCallInfo();
    if (pCall == nullptr)
        return;

    voice_StopTalk(pCall->m_iCallID);
    voice_StartTalk(pCall->m_iCallID, &pCall->m_tVPMParam);
}

void CSingleSession::StopHoldButUnstopSession()
{
    CCallInfo* pCall = GetCallInfo();
    if (pCall != nullptr && pCall->m_bVoiceHeld)
        m_pRoutine->StopTalk(pCall, false, false);
}

void CSingleSession::SetRecord(int iKeyIndex, DssKey_Type eKeyType)
{
    if (auto* pTalk = RoutineOf<CTalkRoutine>(this))
    {
        pTalk->SetRecord(iKeyIndex, eKeyType);
        CTalklogicManager::GetInstance()->UpdateWnd();
    }
}

bool CSingleSession::ProcessURLRecord(int /*iCallID*/, bool bSucceeded, const char* pszReply)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    return pTalk != nullptr && pTalk->ProcessURLRecord(bSucceeded, pszReply, true);
}

void CSingleSession::ResetRecordStatus()
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    const bool bNothingFocused = CSessionManager::GetInstance()->GetFocusedSession() == nullptr;
    if (pTalk != nullptr && (bNothingFocused || IsThisOrTopestHostSesssionFocused()))
        pTalk->UpdateRecordStatus(false);
}

bool CSingleSession::ControlSessionVideo(bool bVideoOff)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    return pTalk != nullptr && pTalk->ControlLocalVideo(bVideoOff);
}

bool CSingleSession::ReseizeVideo(KVA_BaseHelper::chRect rcRemote, KVA_BaseHelper::chRect rcLocal)
{
    auto* pTalk = RoutineOf<CTalkRoutine>(this);
    return pTalk != nullptr && pTalk->ReseizeVideo(rcRemote, rcLocal);
}
