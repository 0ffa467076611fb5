// The functions by which other libraries ask about calls.

#include <callcore/TalkLogic.h>

#include "routine/RoutineSupport.h"

#include <callcore/BeTransferredSession.h>
#include <callcore/DialRoutine.h>
#include <callcore/RingingRoutine.h>
#include <callcore/TalkRoutine.h>

bool talkLogic_SessionExist(bool bIgnoreAutoRedial)
{
    if (!Sessions().HasVisibleSession())
        return false;
    return !bIgnoreAutoRedial || Sessions().GetAutoRedialSessionNum() != VisibleSessionCount();
}

int talkLogic_GetFocusedSessionID()
{
    return Sessions().GetFocusedSessionID();
}

SESSION_STATE talkLogic_GetSessionStateBySessionID(int iSessionID)
{
    const CBaseSession* pSession = Sessions().GetSession(iSessionID);
    return pSession != nullptr ? pSession->GetSessionState() : SESSION_NONE;
}

bool talkLogic_IsInTalk()
{
    return Sessions().IsSessionExist<CTalkRoutine>(nullptr, false);
}

bool talkLogic_IsSessionInTalking()
{
    const CBaseSession* pFocused = Sessions().GetFocusedSession();
    return Sessions().HasVisibleSession() && (pFocused == nullptr || pFocused->IsTalkSession());
}

bool talkLogic_IsSessionCallIncoming()
{
    return RoutineOf<CRingingRoutine>(Sessions().GetFocusedSession()) != nullptr;
}

bool talkLogic_IsSessionPlayingRing()
{
    const auto* pRinging = RoutineOf<CRingingRoutine>(Sessions().GetFocusedSession());
    return pRinging != nullptr && pRinging->IsPlayingRing();
}

bool talkLogic_IsAllSessionRinging()
{
    return Sessions().IsAllSessionRinging();
}

bool talkLogic_GetMuteStatus()
{
    return TalkManager().GetMuteStatus();
}

bool talkLogic_IsPlayKeyDTMF(int iKey)
{
    const CDialRoutine* pDial = TalkManager().GetDialRoutineFromCurrentSession();
    return pDial != nullptr && pDial->IsPlayKeyDTMF(iKey);
}

int talklogic_GetNumberOfAllowTranTo()
{
    return Sessions().GetNumberOfAllowTranTo();
}

bool talkLogic_GetIncomingCallNum(std::string& strName)
{
    return Sessions().GetIncomingCallName(strName);
}

bool talkLogic_GetRemoteInfoByCallID(int iCallID, std::string& strNumber, std::string& strServer)
{
    const auto* pSession = dynamic_cast<const CSingleSession*>(Sessions().GetSessionByCallID(iCallID));
    const CCallInfo* pCall = pSession != nullptr ? pSession->GetCallInfo() : nullptr;
    if (pCall == nullptr)
        return false;

    strNumber = pCall->m_tRemoteInfo.strNumber;
    strServer = pCall->m_tRemoteInfo.strServer;
    return true;
}

void talkLogic_GetDataByAccountBlaIndex(int iAccountID, int iIndex, DataLogic2UI& data)
{
    TalkManager().GetDataByAccountBlaIndex(iAccountID, iIndex, data);
}

void talkLogic_GetTalkAndColorRingbackStatus(bool& bTalk, bool& bColorRingback)
{
    const CBaseSession* pFocused = Sessions().GetFocusedSession();
    if (pFocused == nullptr)
    {
        bTalk = bColorRingback = false;
        return;
    }

    const auto* pPair = dynamic_cast<const CBeTransferredSession*>(pFocused);
    const bool bWaitsForNewParty = pPair != nullptr && !pPair->IsCurrentTalk();
    if (pFocused->IsTalkSession())
        bTalk = !bWaitsForNewParty;
    else if (pFocused->IsRingingSession() && talkLogic_IsInTalk())
        bTalk = true;

    const CCallInfo* pCall = pFocused->GetCallInfoAsSub();
    const bool bMayHearRingback = bWaitsForNewParty || dynamic_cast<const CSingleSession*>(pFocused) != nullptr;
    if (bMayHearRingback && pCall != nullptr && pCall->m_bEarlyMedia)
        bColorRingback = true;
}

void talkLogic_GetFocusedSessionData(DataLogic2UI& data)
{
    TalkManager().GetDataToUI(data);
}

std::vector<SessionBrief> talkLogic_GetSessions()
{
    std::vector<SessionBrief> vecBriefs;
    for (const CBaseSession* pSession : Sessions().GetSessionList())
    {
        if (pSession->IsEnded())
            continue;
        vecBriefs.push_back({.iSessionID = pSession->GetSessionID(),
                             .eState = pSession->GetSessionState(),
                             .bHidden = pSession->IsHide(),
                             .bDialing = pSession->IsDialSession(),
                             .bConnecting = pSession->IsConnectSession(),
                             .bRinging = pSession->IsRingingSession(),
                             .bTalking = pSession->IsTalkSession(),
                             .bOnHold = pSession->IsInHold(),
                             .pCallInfo = pSession->GetCallInfoAsSub()});
    }
    return vecBriefs;
}
