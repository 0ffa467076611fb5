#include <callcore/BaseRoutine.h>

#include "RoutineSupport.h"

#include <callcore/AutoRedialManager.h>
#include <callcore/BeTransferredSession.h>
#include <callcore/MulticastPage.h>
#include <sharedline/SharedLineApi.h>

CAccount* CBaseRoutine::GetBindAccount() const
{
    return m_pCallInfo->m_pSipAccount;
}

bool CBaseRoutine::BeHaveThisCallID(int iCallID) const
{
    return m_pCallInfo->m_iCallID == iCallID;
}

void CBaseRoutine::EndCall()
{
    if (GetBindAccount() != nullptr && m_pCallInfo->m_iCallID != NO_CALL_ID)
        GetBindAccount()->CallHangUp(m_pCallInfo->m_iCallID);
}

void CBaseRoutine::DestroyCallInfo()
{
    if (IsSettingOn(cfg::AutoReleaseLineBySrv))
        m_pCallInfo->deleteLater();
    else
        ReleaseLineAndCallInfo();
}

void CBaseRoutine::ReleaseLineAndCallInfo()
{
    bsSCA_SeizeLine(m_pCallInfo, false);
    m_pCallInfo->deleteLater();
}

bool CBaseRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    if (IsChannelKeyToExit(iKey))
    {
        HangUp();
        RestoreChannelOfOtherCalls();
        return true;
    }

    // An agent who switches the speaker off is still on the call, through the headset.
    if (voice_IsCallCenterMode() && iKey == PHONE_KEY_HANDFREE && !voice_GetHandfreeStatus())
        voice_SwitchChannel(voice_GetHandsetStatus() ? CHANNEL_TWO_HEADSET : CHANNEL_HEADSET);
    return Decline(bRefresh);
}

bool CBaseRoutine::ProcessFuncKey(int, const std::string&, bool&, bool&)
{
    return false;
}

bool CBaseRoutine::DialByCurrentRoutine(const std::string&, const std::string&, int)
{
    return false;
}

bool CBaseRoutine::SkipsFinishedScreen(bool bBusyTone) const
{
    const bool bScreenWanted = IsSettingOn(cfg::BusytoneDelay) || (bBusyTone && IsSettingOn(cfg::ForceToPlayBusytone));
    return !bScreenWanted || m_pCallInfo->m_bSilentAnswer || m_pCallInfo->m_bInNetworkConf ||
           m_pCallSession->GetHostSession() != nullptr;
}

void CBaseRoutine::ProcessAfterCallFinished(const char* pszText, CallEnd end)
{
    // A hidden leg could never show either screen, nor be closed from it.
    const bool bHidden = m_pCallSession->IsHide();
    const bool bSkipScreen = bHidden || SkipsFinishedScreen(end.bBusyTone);
    m_pCallSession->CancelSponsor(SPONSOR_ALL);
    StopTalk(m_pCallInfo);

    CAutoRedialManager* pRedial = GetAutoRedialManagerInstance();
    const bool bRedial = end.bFailed && !bHidden && pRedial->BeAllowAutoRedial() && VisibleSessionCount() < 2;
    if (bRedial ? pRedial->BeCountDownFinished() : bSkipScreen)
        m_pCallSession->ExitSession(end.bHangUp, true);
    else if (bRedial)
        SwitchTo(RS_AUTO_REDIAL);
    else
        FinishWith(pszText);
}

void CBaseRoutine::BeTransferred(const msgObject& msg)
{
    CSingleSession* pNewLeg = Sessions().CreateSingleSession(m_pCallSession);
    if (pNewLeg == nullptr)
        return;

    CCallInfo* pNewCall = NewCallOnSameAccount();
    pNewCall->m_iCallID = msg.SignedLParam();
    pNewCall->m_bLocalHold = m_pCallInfo->m_bLocalHold;
    pNewCall->m_bLocalVideo = m_pCallInfo->m_bLocalVideo;
    pNewCall->m_bSaveCallLog = false;
    ReplaceRemoteInfo(pNewCall, msg);
    pNewLeg->EnterRoutine(RS_CONNECTING, pNewCall);

    CBeTransferredSession::Pair(*m_pCallSession, *pNewLeg);
}

bool CBaseRoutine::ReplaceRemoteInfo(CCallInfo* pCall, const msgObject& msg)
{
    const auto party = msg.ExtraRecord<sipua_user_info_t>();
    return party && pCall->SetRemoteInfo(&*party, false);
}

void CBaseRoutine::SetInvalidBLATimer()
{
    m_timerInvalidBLA.Start(NEXT_PASS_MS);
}

void CBaseRoutine::ShowInvalidBLA()
{
    CancelInvalidBLATimer();
    FinishWith(REASON_SHARE_LINE_UNAVAILABLE);
}

bool CBaseRoutine::NeedsSharedLine() const
{
    const int iType = m_pCallInfo->GetBLAType();
    return (iType == BLA_TYPE_APPEARANCES || iType == BLA_TYPE_BRIDGED) && m_pCallInfo->m_bNeedSeizeLine;
}

bool CBaseRoutine::TakeFreeAppearance()
{
    m_pCallInfo->m_iBLAIndex = bsSCA_GetFirstFreeIndex(m_pCallInfo->GetAccountID());
    TALK_INFO("first free index (%d)\n", m_pCallInfo->m_iBLAIndex);
    if (m_pCallInfo->m_iBLAIndex != 0)
        return true;

    SetInvalidBLATimer();
    return false;
}

void CBaseRoutine::SwitchTo(ROUTINE_STATE eState, void* pParam)
{
    m_pCallSession->EnterRoutine(eState, m_pCallInfo, pParam);
}

void CBaseRoutine::FinishWith(const char* pszReason)
{
    SwitchTo(RS_FINISHED, const_cast<char*>(pszReason));
}

void CBaseRoutine::HangUp()
{
    m_pCallSession->ExitSession(true, true);
}

void CBaseRoutine::Close()
{
    m_pCallSession->ExitSession(false, true);
}

void CBaseRoutine::CloseForNewCall()
{
    m_pCallSession->ExitSession(false, false);
}

void CBaseRoutine::RestoreChannelOfOtherCalls()
{
    if (VisibleSessionCount() > 0)
        voice_SwitchChannel(CHANNEL_AUTO);
}

CSingleSession* CBaseRoutine::OpenNewSession()
{
    Sessions().HoldAllSession(nullptr);
    return Sessions().CreateSingleSession();
}

CCallInfo* CBaseRoutine::NewCallOnSameAccount() const
{
    return new CCallInfo(GetBindAccount());
}

bool CBaseRoutine::HasFocus() const
{
    return m_pCallSession->IsThisOrTopestHostSesssionFocused();
}

void CBaseRoutine::FocusOn(CSingleSession* pSession)
{
    if (!pSession->IsEnded() && pSession->IsAllowToSetAsFocused() && !pSession->IsFocusedSession())
        Sessions().SetFocusSession(pSession);
}

bool CBaseRoutine::ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !IsCallKey(pKey->GetDsskeyType()))
        return Decline(bRefresh);

    TakeFocus();
    return true;
}

void CBaseRoutine::SendActionURL(int iEvent)
{
    m_pCallInfo->SendActionURL(iEvent, m_pCallSession);
}

bool CBaseRoutine::StartCallOfKey(CDssKey* pKey, bool& bRefresh)
{
    CDssKeyBindSession* pSessionKey = AsSessionKey(pKey);
    switch (pKey->GetDsskeyType())
    {
    case DT_PICKUP:
        return TalkManager().DialByDsskey(pSessionKey, false);
    case DT_LINE:
        return TalkManager().EnterDialUI(pSessionKey, "");
    case DT_PAGING:
        return CMulticastPage::GetInstance()->CallPageOut(pKey->GetLabel(), pKey->GetValue(), pSessionKey);
    default:
        if (!IsNumberKey(pKey->GetDsskeyType()))
            return Decline(bRefresh);
        return TalkManager().CallOutByDsskey(pSessionKey, false, "");
    }
}
