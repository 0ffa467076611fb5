// A transfer pair's legs: which one is current, and how the pair comes apart.

#include <callcore/BeTransferredSession.h>

#include <callcore/CallInfo.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>

#include <audiopath/Voice.h>
#include <protocol/SipEvents.h>

CBeTransferredSession::CBeTransferredSession(CSingleSession& talkLeg, CSingleSession& ringbackLeg)
    : CHostSession(SESSION_BE_TRANSFERRED, DLG_TALKING), m_pTalkLeg(&talkLeg), m_pRingbackLeg(&ringbackLeg)
{
}

CBeTransferredSession* CBeTransferredSession::Pair(CSingleSession& talkLeg, CSingleSession& ringbackLeg)
{
    if (talkLeg.IsEnded() || ringbackLeg.IsEnded())
        return nullptr;

    auto* pPair = new CBeTransferredSession(talkLeg, ringbackLeg);
    CSessionManager::GetInstance()->AddSession(pPair, &ringbackLeg);

    pPair->SetHostSession(talkLeg.GetHostSession());
    talkLeg.SetHostSession(pPair);
    ringbackLeg.SetHostSession(pPair);
    if (talkLeg.IsFocusedSession())
        CSessionManager::GetInstance()->SetFocusSession(pPair);

    CDsskeyBindManager::GetInstance()->ModifySession(&talkLeg, pPair);
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(pPair);
    return pPair;
}

bool CBeTransferredSession::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    const CBaseSession* pLeg = GetSessionByCallID(msg.SignedWParam());
    if (pLeg == nullptr)
        return false;

    // A leg cannot be transferred again while this transfer lasts.
    if (msg.message == PHONE_MSG_CALL_BE_TRANSFERED && pLeg == m_pTalkLeg)
    {
        bRefresh = false;
        return false;
    }
    return pLeg == m_pTalkLeg ? OnTalkLegSIPMsg(msg, bRefresh) : OnRingbackLegSIPMsg(msg, bRefresh);
}

bool CBeTransferredSession::OnTalkLegSIPMsg(msgObject& msg, bool& bRefresh)
{
    const bool bHandled = m_pTalkLeg->OnSIPMsg(msg, bRefresh);
    if (bHandled && msg.message == PHONE_MSG_CALL_REMOTE_HOLD && m_pTalkLeg != nullptr)
        ChangeCurrentSession(!m_pTalkLeg->IsInHeld());
    return bHandled;
}

bool CBeTransferredSession::OnRingbackLegSIPMsg(msgObject& msg, bool& bRefresh)
{
    CSingleSession* pRingbackLeg = m_pRingbackLeg;
    if (msg.message == PHONE_MSG_CALL_BE_TRANSFERED && pRingbackLeg->IsTalkSession())
    {
        // The new party has answered and passes us on at once. Pairs do not nest, so the first transfer is over.
        ExitTalkLeg();
    }
    else if (msg.message == PHONE_MSG_CALL_ESTABLISHED || msg.message == PHONE_MSG_CALL_SESSION_PROGRESS)
    {
        if (m_pTalkLeg != nullptr)
            m_pTalkLeg->HoldSession(true, HOLD_NORMAL, true);
        ChangeCurrentSession(false);
    }
    return pRingbackLeg->OnSIPMsg(msg, bRefresh);
}

void CBeTransferredSession::ExitTalkLeg()
{
    if (m_pTalkLeg != nullptr)
        m_pTalkLeg->ExitSession(true, true);
}

void CBeTransferredSession::ChangeCurrentSession(bool bTalk)
{
    if (bTalk == std::exchange(m_bCurrentTalk, bTalk))
        return;

    if (!IsFocusedSession())
    {
        if (GetHostSession() == nullptr && IsInTalking())
            CSessionManager::GetInstance()->SetFocusSession(this);
        return;
    }

    if (m_pTalkLeg != nullptr)
        m_pTalkLeg->OnFocusEvent(bTalk);
    if (m_pRingbackLeg != nullptr)
        m_pRingbackLeg->OnFocusEvent(!bTalk);
}

void CBeTransferredSession::HoldSession(bool bHold, HOLD_TYPE eType, bool /*bByHost*/)
{
    if (IsEnded())
        return;

    if (!bHold)
        CSessionManager::GetInstance()->HoldAllSession(this);
    if (m_pTalkLeg != nullptr)
        m_pTalkLeg->HoldSession(bHold, eType, true);
    if (m_pRingbackLeg != nullptr)
        ShowHoldOnRingbackLeg(bHold);
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(this);
}

void CBeTransferredSession::ShowHoldOnRingbackLeg(bool bHold)
{
    const CCallInfo* pTalkCall = m_pTalkLeg != nullptr ? m_pTalkLeg->GetCallInfo() : nullptr;
    CCallInfo* pRingbackCall = m_pRingbackLeg->GetCallInfo();
    if (bHold && !m_bCurrentTalk && IsFocusedSession())
    {
        voice_StopTone(TONE_RINGBACK);
        m_pRingbackLeg->OnFocusEvent(true);
    }

    if (pTalkCall != nullptr && pRingbackCall != nullptr)
    {
        pRingbackCall->m_bLocalHold = pTalkCall->m_bLocalHold;
        pRingbackCall->m_eTalkState = bHold ? TALK_STATE_HOLD : TALK_STATE_TALKING;
    }
}

void CBeTransferredSession::OnSubSessionExit(CBaseSession* pLeg)
{
    if (pLeg == nullptr || pLeg->GetHostSession() != this)
        return;

    CSingleSession* pSurvivor = pLeg == m_pTalkLeg ? m_pRingbackLeg : m_pTalkLeg;
    if (pLeg == m_pTalkLeg)
        m_pTalkLeg->FwdSponsorOrFollow(SPONSOR_TRAN, pSurvivor);
    CDsskeyBindManager::GetInstance()->ModifySession(this, pSurvivor);
    if (pSurvivor != nullptr && IsFocusedSession())
        CSessionManager::GetInstance()->SetFocusSession(pSurvivor);

    ReleaseLeg(pLeg == m_pTalkLeg ? m_pTalkLeg : m_pRingbackLeg, nullptr);
    CBaseSession* pConference = GetHostSession();
    ExitSession(false, true);

    // The conference may have been mixing the leg that ended.
    if (pConference != nullptr && pSurvivor != nullptr && pSurvivor->IsTalkSession())
        pConference->OnSubSessionChanged(pSurvivor);
}

CSingleSession* CBeTransferredSession::ReleaseLeg(CSingleSession*& pLeg, CBaseSession* pNewHost)
{
    CSingleSession* pReleased = std::exchange(pLeg, nullptr);
    if (pReleased != nullptr)
        pReleased->SetHostSession(pNewHost);
    return pReleased;
}

void CBeTransferredSession::ExitSession(bool /*bEndCall*/, bool bResetIdle)
{
    if (IsEnded())
        return;

    // A conference has room for one leg in the pair's place. Any other case ends it.
    CBaseSession* pHost = GetHostSession();
    const bool bOneLegLeft = (m_pTalkLeg == nullptr) != (m_pRingbackLeg == nullptr);
    if (bOneLegLeft)
        SetHostSession(nullptr);
    else if (pHost != nullptr)
        pHost->OnSubSessionExit(this);

    ReleaseLeg(m_pTalkLeg, bOneLegLeft ? pHost : nullptr);
    ReleaseLeg(m_pRingbackLeg, bOneLegLeft ? pHost : nullptr);
    CSessionManager::GetInstance()->DeleteSession(this, bResetIdle);
}

void CBeTransferredSession::ExitSessionAndSub()
{
    ExitWithLegs(true);
}

void CBeTransferredSession::ExitWithLegs(bool bEndCalls)
{
    if (IsEnded())
        return;

    ResetRecordStatus();
    // A conference lets go while it can still name the call that it has been mixing.
    if (CBaseSession* pConference = GetHostSession())
        pConference->OnSubSessionExit(this);

    if (CSingleSession* pLeg = ReleaseLeg(m_pTalkLeg, nullptr))
        pLeg->ExitSession(bEndCalls, true);
    if (CSingleSession* pLeg = ReleaseLeg(m_pRingbackLeg, nullptr))
        pLeg->ExitSession(bEndCalls, true);
    ExitSession(false, true);
}
