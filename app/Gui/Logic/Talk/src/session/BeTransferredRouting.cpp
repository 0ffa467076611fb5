// Which leg of a transfer pair gets a key, an action or a question.

#include <callcore/BeTransferredSession.h>

#include "TalkLog.h"

#include <callcore/CallInfo.h>
#include <callcore/SingleSession.h>
#include <callcore/TalklogicManager.h>

#include <keypanel/DssKey.h>

void CBeTransferredSession::OnFocusEvent(bool bFocused)
{
    if (CSingleSession* pLeg = GetCurrentLeg())
        pLeg->OnFocusEvent(bFocused);
}

bool CBeTransferredSession::OnTimer(uintptr_t uTimerID, bool& bRefresh)
{
    return (m_pTalkLeg != nullptr && m_pTalkLeg->OnTimer(uTimerID, bRefresh)) ||
           (m_pRingbackLeg != nullptr && m_pRingbackLeg->OnTimer(uTimerID, bRefresh));
}

bool CBeTransferredSession::OnActionEvent(DataUI2Logic* pData, bool& bRefresh)
{
    if (pData == nullptr || IsEnded())
        return false;

    switch (pData->eAction)
    {
    case TALK_ACTION_CANCEL:
        return OnEndAction(*pData);
    case TALK_ACTION_NEW_CALL:
    case TALK_ACTION_VIDEO_LAYOUT:
    case TALK_ACTION_FULL_SCREEN:
    case TALK_ACTION_CAMERA_CONTROL:
    case TALK_ACTION_OPEN_DOOR:
        return m_pTalkLeg == nullptr || m_pTalkLeg->OnActionEvent(pData, bRefresh);
    case TALK_ACTION_HOLD:
    case TALK_ACTION_RESUME:
        return OnHoldAction(pData->eAction == TALK_ACTION_HOLD, bRefresh);
    case TALK_ACTION_TOGGLE_HOLD:
        return OnHoldAction(!IsInHold(), bRefresh);
    case TALK_ACTION_MUTE:
    case TALK_ACTION_LOCAL_VIDEO_OFF:
    case TALK_ACTION_LOCAL_VIDEO_ON:
        return OnCurrentTalkAction(*pData, bRefresh);
    default:
        return false;
    }
}

bool CBeTransferredSession::OnCurrentTalkAction(DataUI2Logic& data, bool& bRefresh)
{
    if (!m_bCurrentTalk || m_pTalkLeg == nullptr)
    {
        bRefresh = false;
        return true;
    }

    const CCallInfo* pTalkCall = m_pTalkLeg->GetCallInfo();
    CCallInfo* pRingbackCall = m_pRingbackLeg != nullptr ? m_pRingbackLeg->GetCallInfo() : nullptr;
    const bool bHandled = m_pTalkLeg->OnActionEvent(&data, bRefresh);
    if (data.eAction != TALK_ACTION_MUTE && pTalkCall != nullptr && pRingbackCall != nullptr)
        pRingbackCall->m_bLocalVideo = pTalkCall->m_bLocalVideo;
    return bHandled;
}

bool CBeTransferredSession::ProcessFuncKey(int iKey, const std::string& strText, bool& bRefresh, bool& bPassOn)
{
    CSingleSession* pLeg = GetCurrentLeg();
    return pLeg != nullptr && pLeg->ProcessFuncKey(iKey, strText, bRefresh, bPassOn);
}

CBaseSession* CBeTransferredSession::GetChannelKeySession() const
{
    return m_pTalkLeg;
}

bool CBeTransferredSession::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || pKey->GetDsskeyType() != DT_PREFIX)
        return CHostSession::ProcessNoBindDsskey(pKey, bRefresh);

    CTalklogicManager::GetInstance()->EnterDialUI(pKey->GetValue(), DEFAULT_ACCOUNT_ID, TALK_CALLOUT_NORMAL);
    return true;
}

bool CBeTransferredSession::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    return IsThisOrTopestHostSesssionFocused() && CHostSession::ProcessFocusSessionInDsskey(pKey, bRefresh);
}

int CBeTransferredSession::GetNewCallAccountID(CDssKeyBindSession& /*lineKey*/) const
{
    const CCallInfo* pCall = GetCallInfoAsSub();
    return pCall != nullptr ? pCall->GetAccountID() : DEFAULT_ACCOUNT_ID;
}

void* CBeTransferredSession::GetDataToUI()
{
    CCallInfo* pCall = GetCallInfoAsSub();
    m_tScreenData.eTransferState = TRAN_STATE_BE_TRANSFERRED;
    m_tScreenData.bAllowTran = false;
    m_tScreenData.bAllowConf = false;
    m_tScreenData.pCallInfo = pCall;
    // The new call has no media yet, so only its signalling can be secure.
    m_tScreenData.bEncrypted = pCall != nullptr && (m_bCurrentTalk ? pCall->IsSRTPEncrypt() : pCall->IsTLSEncrypt());
    return &m_tScreenData;
}

CBaseSession* CBeTransferredSession::GetSessionByCallID(int iCallID)
{
    for (CSingleSession* pLeg : {m_pTalkLeg, m_pRingbackLeg})
    {
        if (pLeg != nullptr && pLeg->BeHaveThisCallID(iCallID))
            return pLeg;
    }
    return nullptr;
}

CCallInfo* CBeTransferredSession::GetCallInfoAsSub() const
{
    const CSingleSession* pLeg = GetCurrentLeg();
    return pLeg != nullptr ? pLeg->GetCallInfo() : nullptr;
}

bool CBeTransferredSession::IsInTalking() const
{
    const CCallInfo* pCall = GetCallInfoAsSub();
    return m_bCurrentTalk && pCall != nullptr && pCall->m_bTalkStarted;
}

bool CBeTransferredSession::IsAllowPlayRingTone() const
{
    TALK_INFO("CBeTransferredSession::IsAllowPlayRingTone = %d\n", m_bCurrentTalk);
    return m_bCurrentTalk;
}

bool CBeTransferredSession::SetMute(int iMode, bool bForce)
{
    return m_pTalkLeg != nullptr && m_pTalkLeg->SetMute(iMode, bForce);
}

bool CBeTransferredSession::FarMute(int iCallID, bool bMute)
{
    return m_bCurrentTalk && m_pTalkLeg != nullptr && m_pTalkLeg->FarMute(iCallID, bMute);
}

void CBeTransferredSession::ReStartTalk()
{
    if (m_bCurrentTalk && m_pTalkLeg != nullptr)
        m_pTalkLeg->ReStartTalk();
}

void CBeTransferredSession::SetRecord(int iKeyIndex, DssKey_Type eKeyType)
{
    if (iKeyIndex >= 0 && m_pTalkLeg != nullptr)
        m_pTalkLeg->SetRecord(iKeyIndex, eKeyType);
}

bool CBeTransferredSession::ProcessURLRecord(int iCallID, bool bSucceeded, const char* pszReply)
{
    return m_pTalkLeg != nullptr && m_pTalkLeg->ProcessURLRecord(iCallID, bSucceeded, pszReply);
}

void CBeTransferredSession::ResetRecordStatus()
{
    if (m_pTalkLeg != nullptr)
        m_pTalkLeg->ResetRecordStatus();
}

bool CBeTransferredSession::ControlSessionVideo(bool bVideoOff)
{
    return m_pTalkLeg != nullptr && m_pTalkLeg->ControlSessionVideo(bVideoOff);
}
