// A talking call: starting a second one, swapping between the two, and joining them.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <callcore/NetworkConfRoutine.h>

#include <array>

namespace
{
constexpr char CONFERENCE_NAME[] = "Conference";
}

CSingleSession* CTalkRoutine::GetOtherCall() const
{
    return dynamic_cast<CSingleSession*>(m_pCallSession->GetAnotherSession());
}

bool CTalkRoutine::IsAllowAddToConf()
{
    return !m_pCallSession->InTransfer() && !m_pCallSession->BeMulticastPage() && !m_pCallInfo->m_bRemoteHold;
}

bool CTalkRoutine::IsAllowConf()
{
    if (m_pCallInfo->m_eTalkState != TALK_STATE_TALKING || m_bTranRequested || m_pCallSession->BeMulticastPage())
        return false;
    if (SessionCount() == 1)
        return true;
    if (!IsAllowAddToConf())
        return false;
    if (m_pCallInfo->GetConfType() == CONF_TYPE_SERVER)
        return IsAllowNetworkConf();
    return !Sessions().IsSessionExist<CNetworkConfRoutine>(nullptr, false) && Sessions().IsAllowCreateLocalConf();
}

bool CTalkRoutine::IsAllowNetworkConf() const
{
    const CSingleSession* pOther = GetOtherCall();
    const CCallInfo* pOtherCall = pOther != nullptr ? pOther->GetCallInfo() : nullptr;
    const CAccount* pAccount = GetBindAccount();
    return pAccount != nullptr && pOtherCall != nullptr && pOtherCall->m_pSipAccount == pAccount &&
           !pAccount->GetConfURI().empty();
}

void CTalkRoutine::EstablishConf()
{
    if (SessionCount() == 1)
    {
        EstablishNewDial(true);
        return;
    }

    CSingleSession* pOther = GetOtherCall();
    CTalkRoutine* pOtherRoutine = RoutineOf<CTalkRoutine>(pOther);
    if (pOtherRoutine == nullptr)
        return;

    auto* pOtherConference = dynamic_cast<CNetworkConfRoutine*>(pOtherRoutine);
    const int iType = m_pCallInfo->GetConfType();
    if (iType == CONF_TYPE_LOCAL && pOtherConference == nullptr)
        Sessions().EstablishLocalConf(m_pCallSession);
    else if (iType != CONF_TYPE_SERVER)
        return;
    else if (auto* pOwnConference = dynamic_cast<CNetworkConfRoutine*>(this))
        pOwnConference->AddToConf(pOther);
    else if (pOtherConference != nullptr)
        pOtherConference->AddToConf(m_pCallSession);
    else
        EstablishNetworkConf(pOther);
}

void CTalkRoutine::EstablishNewDial(bool bForConf)
{
    CSingleSession* pSession = m_pCallSession->BeMulticastPage() ? nullptr : OpenNewSession();
    if (pSession == nullptr)
        return;

    if (bForConf)
        pSession->SetSponsorSession(SPONSOR_CONF, m_pCallSession);
    pSession->EnterRoutine(RS_DIALING, NewCallOnSameAccount());
    FocusOn(pSession);
}

void CTalkRoutine::EstablishNetworkConf(CSingleSession* pOther)
{
    StopTalk(m_pCallInfo);
    CSingleSession* pConference = Sessions().CreateSingleSession();
    if (pConference == nullptr)
        return;

    CCallInfo* pCall = NewCallOnSameAccount();
    pCall->m_iCallID = GetRand();
    pCall->m_tRemoteInfo.strNumber = pCall->m_tRemoteInfo.strName = CONFERENCE_NAME;

    CCallInfo* pOtherCall = pOther->GetCallInfo();
    m_pCallInfo->m_bInNetworkConf = pOtherCall->m_bInNetworkConf = true;
    const std::array<int32_t, 2> members = {pOtherCall->m_iCallID, m_pCallInfo->m_iCallID};
    GetBindAccount()->PostSIPClientThreadMsgEx(SIP_REQ_CONFERENCE_CREATE, pCall->m_iCallID, members.size(),
                                               sizeof(members), members.data());

    pConference->EnterRoutine(RS_NETWORK_CONF_CONNECT, pCall);
    pOther->SetHide(true);
    m_pCallSession->SetHide(true);
    FocusOn(pConference);
}

bool CTalkRoutine::IsAllowSwap()
{
    return SessionCount() == 2 && IsAllowConf();
}

void CTalkRoutine::SwapToAnother()
{
    CSingleSession* pOther = GetOtherCall();
    CTalkRoutine* pOtherRoutine = RoutineOf<CTalkRoutine>(pOther);
    // A hidden call is being transferred or merged, and is no longer the user's to take.
    if (!IsAllowSwap() || pOtherRoutine == nullptr || pOther->IsHide())
        return;

    pOtherRoutine->HoldRoutine(false);
    FocusOn(pOther);
}
