// A conference's members, its mixing and its three ways to end.

#include <callcore/LocalConfSession.h>

#include "TalkLog.h"

#include <callcore/BeTransferredSession.h>
#include <callcore/CallFunctions.h>
#include <callcore/CallInfo.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkRoutine.h>

#include <audiopath/Voice.h>
#include <eventhooks/ActionUR.h>
#include <kva/Clock.h>
#include <lines/Account.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int RESUME_GUARD_MS = 300;
/// The server gets time for a hold before the transfer, and for the transfer before the hang-up.
constexpr int HOLD_SETTLE_MS = 100;
constexpr int TRANSFER_SETTLE_MS = 1000;

bool HasReachedTalk(const CBaseSession* pMember)
{
    if (const auto* pPair = dynamic_cast<const CBeTransferredSession*>(pMember); pPair && !pPair->IsCurrentTalk())
    {
        TALK_INFO("the session is in ringback\n");
        return false;
    }
    if (!pMember->IsTalkSession())
    {
        TALK_INFO("the session is not talkroutine\n");
        return false;
    }
    return true;
}

void ClearFarMute(const CBaseSession& member)
{
    if (CCallInfo* pCall = member.GetCallInfoAsSub())
        pCall->m_bFarMute = false;
}

void ReBindDsskeyForSession(CBaseSession& member)
{
    const CCallInfo* pCall = member.GetCallInfoAsSub();
    if (pCall == nullptr)
        return;

    CDsskeyBindManager::GetInstance()->AddBinder(&member, pCall->m_pSipAccount);
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(&member);
}

} // namespace

CLocalConfSession::CLocalConfSession() : CHostSession(SESSION_LOCAL_CONF, DLG_CONFERENCE) {}

void CLocalConfSession::ReleaseSession()
{
    m_timerResumeGuard.Cancel();
    CBaseSession::ReleaseSession();
}

std::vector<CBaseSession*> CLocalConfSession::GetMembers() const
{
    std::vector<CBaseSession*> vecMembers = CSessionManager::GetInstance()->GetSessionSnapshot();
    std::erase_if(vecMembers, [this](const CBaseSession* pSession) { return pSession->GetHostSession() != this; });
    return vecMembers;
}

CBaseSession* CLocalConfSession::GetFirstSub() const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    return vecMembers.empty() ? nullptr : vecMembers.front();
}

int CLocalConfSession::GetCountOfConfParty() const
{
    return static_cast<int>(GetMembers().size());
}

CCallInfo* CLocalConfSession::GetCallInfo(int iIndex) const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    const auto uIndex = static_cast<size_t>(iIndex);
    return uIndex < vecMembers.size() ? vecMembers[uIndex]->GetCallInfoAsSub() : nullptr;
}

CBaseSession* CLocalConfSession::GetAnother(const CBaseSession* pMember) const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    if (vecMembers.size() != MAX_CONF_MEMBERS)
        return nullptr;
    return vecMembers.front() == pMember ? vecMembers.back() : vecMembers.front();
}

CBaseSession* CLocalConfSession::GetSessionByCallID(int iCallID)
{
    for (CBaseSession* pMember : GetMembers())
    {
        if (pMember->GetSessionByCallID(iCallID) != nullptr)
            return pMember;
    }
    return nullptr;
}

bool CLocalConfSession::IsInTalking() const
{
    const CCallInfo* pCall = GetCallInfo(0);
    return pCall != nullptr && pCall->m_bTalkStarted;
}

bool CLocalConfSession::GetHeldStatus() const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    return std::all_of(vecMembers.begin(), vecMembers.end(), [](const CBaseSession* p) { return p->IsInHeld(); });
}

bool CLocalConfSession::IsOneSessionTalkingAtLeast() const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    return std::any_of(vecMembers.begin(), vecMembers.end(), [](const CBaseSession* pMember) {
        const CCallInfo* pCall = pMember->GetCallInfoAsSub();
        return pCall != nullptr && pCall->m_eTalkState == TALK_STATE_TALKING;
    });
}

bool CLocalConfSession::IsNeedNegotiationParamCodec() const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    if (vecMembers.size() != MAX_CONF_MEMBERS || !std::all_of(vecMembers.begin(), vecMembers.end(), HasReachedTalk))
        return false;

    TALK_INFO("the two session need negotiation\n");
    return true;
}

void CLocalConfSession::AfterSessionCreate()
{
    HoldSession(false, HOLD_NORMAL, false);
}

void CLocalConfSession::ChangeConfState(bool bStart)
{
    std::vector<int> vecCallIDs;
    if (!bStart && m_bMixing)
    {
        vecCallIDs = std::exchange(m_vecMixedCallIDs, {});
    }
    else
    {
        for (const CBaseSession* pMember : GetMembers())
        {
            const CCallInfo* pCall = pMember->GetCallInfoAsSub();
            if (pCall == nullptr || pCall->m_iCallID == NO_CALL_ID)
                return;
            vecCallIDs.push_back(pCall->m_iCallID);
        }
        // Started again over other calls, the mixer would go on playing those that the new start leaves out.
        if (bStart && m_bMixing && vecCallIDs != m_vecMixedCallIDs)
            ChangeConfState(false);
    }

    const int iCount = static_cast<int>(vecCallIDs.size());
    TALK_INFO("CLocalConfSession::ChangeConfState--bStart=%d Conf size=%d\n", bStart, iCount);
    m_bMixing = bStart;
    if (bStart)
    {
        voice_StartConf(iCount, vecCallIDs.data());
        m_vecMixedCallIDs = std::move(vecCallIDs);
    }
    else
    {
        voice_StopConf(iCount, vecCallIDs.data());
    }
}

void CLocalConfSession::HoldSession(bool bHold, HOLD_TYPE eType, bool /*bByHost*/)
{
    if (IsEnded() || (!bHold && m_timerResumeGuard.IsRunning()))
        return;

    ChangeConfState(!bHold);
    if (!bHold)
    {
        m_timerResumeGuard.Start(RESUME_GUARD_MS);
        CSessionManager::GetInstance()->HoldAllSession(this);
    }
    for (CBaseSession* pMember : GetMembers())
        pMember->HoldSession(bHold, eType, true);
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(this);
}

void CLocalConfSession::OnSubSessionChanged(CBaseSession* pMember)
{
    if (pMember != nullptr && !IsInHold())
        ReStartConf();
}

void CLocalConfSession::ReStartConf()
{
    ChangeConfState(false);
    ChangeConfState(true);
    for (const CBaseSession* pMember : GetMembers())
    {
        if (auto* pRoutine = RoutineOf<CBaseRoutine>(pMember))
        {
            pRoutine->StopTalk(pRoutine->GetCallInfo());
            pRoutine->StartTalk(pRoutine->GetCallInfo());
        }
    }
}

void CLocalConfSession::ExitSession(bool /*bEndCall*/, bool bResetIdle)
{
    if (IsEnded())
        return;

    // Whoever dissolves the conference, the two parties must not go on hearing each other.
    if (m_bMixing)
        ChangeConfState(false);

    for (CBaseSession* pMember : GetMembers())
        pMember->SetHostSession(nullptr);
    CSessionManager::GetInstance()->DeleteSession(this, bResetIdle);
}

void CLocalConfSession::ExitSessionAndSub()
{
    if (IsEnded())
        return;

    const bool bEndCalls = !(IsAllowTranOthersAfterExit() && TranAfterConfExit());
    ChangeConfState(false);
    while (CBaseSession* pMember = GetFirstSub())
    {
        pMember->ResetRecordStatus();
        pMember->SetHostSession(nullptr);
        if (auto* pPair = dynamic_cast<CBeTransferredSession*>(pMember))
            pPair->ExitWithLegs(bEndCalls);
        else
            pMember->ExitSession(bEndCalls, true);
    }
    ExitSession(false, true);
}

bool CLocalConfSession::IsAllowTranOthersAfterExit() const
{
    const std::vector<CBaseSession*> vecMembers = GetMembers();
    const auto isSingle = [](const CBaseSession* p) { return dynamic_cast<const CSingleSession*>(p) != nullptr; };
    return configParser_GetConfigInt(cfg::TranAfterConfExitSwitch) != 0 && vecMembers.size() == MAX_CONF_MEMBERS &&
           std::all_of(vecMembers.begin(), vecMembers.end(), isSingle);
}

bool CLocalConfSession::TranAfterConfExit()
{
    CCallInfo* pFirst = GetCallInfo(0);
    const CCallInfo* pSecond = GetCallInfo(1);
    if (pFirst == nullptr || pSecond == nullptr || pFirst->m_pSipAccount == nullptr ||
        pFirst->m_pSipAccount != pSecond->m_pSipAccount)
        return false;

    if (pFirst->m_bLocalHold && pSecond->m_bLocalHold)
        kvaSleep(HOLD_SETTLE_MS);

    const std::string strTarget = FormatSIPNumber(pSecond->GetDialableNumber(), pSecond->m_tRemoteInfo.strServer);
    pFirst->m_pSipAccount->RequestTransfer(pFirst->m_iCallID, pSecond->m_iCallID, strTarget.c_str());
    kvaSleep(TRANSFER_SETTLE_MS);
    pFirst->m_pSipAccount->CallHangUp(pFirst->m_iCallID);

    pFirst->SendActionURL(ACTION_URL_TRANSFER_CALL, this);
    pFirst->SendActionURL(ACTION_URL_ATTENDED_TRANSFER, this);
    return true;
}

void CLocalConfSession::SplitConf()
{
    CBaseSession* pFirst = GetFirstSub();
    if (pFirst == nullptr)
        return;

    HoldSession(true, HOLD_NORMAL, false);
    const bool bWasFocused = IsFocusedSession();
    for (CBaseSession* pMember : GetMembers())
    {
        ClearFarMute(*pMember);
        if (pMember->GetSessionID() != m_iBindDsskeySessionID)
        {
            ReBindDsskeyForSession(*pMember);
            continue;
        }
        CDsskeyBindManager::GetInstance()->ModifySession(this, pMember);
        CDsskeyBindManager::GetInstance()->ProcessAfterBind(pMember);
    }

    ExitSession(false, true);
    if (bWasFocused && !pFirst->IsFocusedSession())
        CSessionManager::GetInstance()->SetFocusSession(pFirst);
}

bool CLocalConfSession::RemoveConfParty(int iCallID)
{
    CBaseSession* pMember = GetSessionByCallID(iCallID);
    if (pMember == nullptr)
        return false;

    // Dissolving a pair would leave both its calls in the conference.
    if (auto* pPair = dynamic_cast<CBeTransferredSession*>(pMember))
        pPair->ExitSessionAndSub();
    else
        pMember->ExitSession(true, false);
    return true;
}

void CLocalConfSession::OnSubSessionExit(CBaseSession* pMember)
{
    if (pMember == nullptr || pMember->GetHostSession() != this)
        return;

    if (m_bMixing)
        ChangeConfState(false);

    if (CBaseSession* pSurvivor = GetAnother(pMember))
    {
        ClearFarMute(*pSurvivor);
        if (pSurvivor->IsInTalking())
            pSurvivor->ReStartTalk();
        if (IsFocusedSession())
            CSessionManager::GetInstance()->SetFocusSession(pSurvivor);
        PassKeyToSurvivor(*pMember, *pSurvivor);
    }
    ExitSession(false, true);
}

void CLocalConfSession::PassKeyToSurvivor(const CBaseSession& leaver, CBaseSession& survivor)
{
    const CCallInfo* pLeaving = leaver.GetCallInfoAsSub();
    const CCallInfo* pStaying = survivor.GetCallInfoAsSub();
    if (pLeaving == nullptr || pStaying == nullptr)
        return;

    const bool bKeyOfOtherAccount =
        leaver.GetSessionID() == m_iBindDsskeySessionID && pLeaving->m_pSipAccount != pStaying->m_pSipAccount;
    if (bKeyOfOtherAccount)
        ReBindDsskeyForSession(survivor);
    else
        CDsskeyBindManager::GetInstance()->ModifySession(this, &survivor);
}
