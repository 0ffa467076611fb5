// What the session manager tells about the calls as a whole.

#include <callcore/SessionManager.h>

#include "session/SessionSearch.h"

#include <callcore/AutoRedialRoutine.h>
#include <callcore/BeTransferredSession.h>
#include <callcore/ConnectingRoutine.h>
#include <callcore/LocalConfSession.h>
#include <callcore/RingingRoutine.h>
#include <callcore/TalkRoutine.h>

#include <paramdb/ConfigParser.h>

#include <strings.h>

namespace
{

/// False without any session.
template <class Predicate>
bool IsEveryVisibleSession(Predicate matches)
{
    return !CSessionManager::GetInstance()->GetSessionList().empty() &&
           FindSession([&matches](const CBaseSession& s) { return !s.IsHide() && !matches(s); }) == nullptr;
}

bool IsSingleCallOnHold(const CBaseSession& session)
{
    return RoutineOf<CTalkRoutine>(&session) != nullptr && session.IsInHold();
}

CBaseRoutine* RoutineOrNull(const CSingleSession* pSession)
{
    return pSession != nullptr ? pSession->GetRoutine() : nullptr;
}

} // namespace

int CSessionManager::GetSessionListSize(bool bVisibleOnly) const
{
    return CountSessions([bVisibleOnly](const CBaseSession& session) { return !bVisibleOnly || !session.IsHide(); });
}

CBaseSession* CSessionManager::GetSession(int iSessionID) const
{
    return FindSession([iSessionID](const CBaseSession& session) { return session.GetSessionID() == iSessionID; });
}

CBaseSession* CSessionManager::GetSessionByCallID(int iCallID) const
{
    return FindSession([iCallID](CBaseSession& session) {
        return session.GetHostSession() == nullptr && session.GetSessionByCallID(iCallID) != nullptr;
    });
}

CSingleSession* CSessionManager::GetSessionByBLAIndex(int iAccountID, int iIndex) const
{
    return FindSessionOfCall(
        [=](const CCallInfo& call) { return call.GetAccountID() == iAccountID && call.m_iBLAIndex == iIndex; });
}

CSingleSession* CSessionManager::GetFirstSessionByBLAAccount(int iAccountID) const
{
    return FindSessionOfCall([iAccountID](const CCallInfo& call) { return call.GetAccountID() == iAccountID; });
}

CSingleSession* CSessionManager::GetFirstIncomingCallSession() const
{
    return FindSingleSession([](const CSingleSession& session) { return session.IsRingingSession(); });
}

CBaseRoutine* CSessionManager::FindRoutineByCallID(int iCallID) const
{
    return RoutineOrNull(FindSessionOfCall([iCallID](const CCallInfo& call) { return call.m_iCallID == iCallID; }));
}

CBaseRoutine* CSessionManager::FindRoutineByCallInfo(const CCallInfo* pCallInfo) const
{
    return RoutineOrNull(FindSessionOfCall([pCallInfo](const CCallInfo& call) { return &call == pCallInfo; }));
}

CCallInfo* CSessionManager::GetBaseSessionCallInfo(const CBaseSession* pSession) const
{
    if (pSession == nullptr || dynamic_cast<const CLocalConfSession*>(pSession) != nullptr)
        return nullptr;
    return pSession->GetCallInfoAsSub();
}

bool CSessionManager::GetIncomingCallName(std::string& strName) const
{
    const CSingleSession* pIncoming = GetFirstIncomingCallSession();
    if (pIncoming == nullptr)
        return false;

    const SipUserInfo& caller = pIncoming->GetCallInfo()->m_tRemoteInfo;
    strName = caller.strName.empty() ? caller.strNumber : caller.strName;
    return true;
}

bool CSessionManager::IsMaxSessionNum() const
{
    int iParties = 0;
    for (const CBaseSession* pSession : m_listSessions)
    {
        if (const auto* pConference = dynamic_cast<const CLocalConfSession*>(pSession))
            iParties += pConference->GetCountOfConfParty();
        else if (!pSession->IsHide())
            ++iParties;
    }
    return iParties >= MAX_SESSION_NUM;
}

bool CSessionManager::IsTalkingSessionExist() const
{
    return FindSession([](const CBaseSession& session) { return session.IsInTalking(); }) != nullptr;
}

bool CSessionManager::IsAllSessionRinging() const
{
    return IsEveryVisibleSession([](const CBaseSession& session) { return session.IsRingingSession(); });
}

bool CSessionManager::IsAllSessionHold() const
{
    return IsEveryVisibleSession(IsSingleCallOnHold);
}

bool CSessionManager::IsAllOtherSessionHold(int iSessionID) const
{
    return IsEveryVisibleSession([iSessionID](const CBaseSession& session) {
        const bool bThatOne =
            session.GetSessionID() == iSessionID && dynamic_cast<const CSingleSession*>(&session) != nullptr;
        return bThatOne || IsSingleCallOnHold(session);
    });
}

bool CSessionManager::IsAnotherSessionParkNotify(int iSessionID) const
{
    return m_listSessions.size() == 2 && FindSession([iSessionID](const CBaseSession& session) {
                                             return session.GetSessionID() != iSessionID &&
                                                    session.GetSessionState() == SESSION_PARK_NOTIFY;
                                         }) != nullptr;
}

bool CSessionManager::IsOnlyBeTransferInRingback(const CBaseSession* pSession) const
{
    const CBaseSession* pOther = FindSession([pSession](const CBaseSession& session) { return &session != pSession; });
    if (pOther != nullptr && pOther->GetHostSession() != nullptr)
        pOther = pOther->GetHostSession();

    const auto* pPair = dynamic_cast<const CBeTransferredSession*>(pOther);
    return pPair != nullptr && !pPair->IsCurrentTalk();
}

bool CSessionManager::IsUnignoredRingSessionExist(const CSingleSession* pExcept) const
{
    return FindSession([pExcept](const CBaseSession& s) { return &s != pExcept && s.IsRingingSession(); }) != nullptr;
}

bool CSessionManager::IsCallWaitingToneTimerExistBefore(const CSingleSession* pSession) const
{
    const auto itEnd = std::find(m_listSessions.begin(), m_listSessions.end(), pSession);
    return std::any_of(m_listSessions.begin(), itEnd, [](const CBaseSession* pEarlier) {
        auto* pRinging = RoutineOf<CRingingRoutine>(pEarlier);
        return pRinging != nullptr && pRinging->BeTimerCallWaitingTone();
    });
}

bool CSessionManager::IsNeedPlayCallWaitingTone() const
{
    return configParser_GetConfigInt(cfg::CallWaitingToneSwitch) != 0 && m_pFocusedSession != nullptr &&
           m_pFocusedSession->IsTalkSession();
}

bool CSessionManager::IsIntercomCallExist() const
{
    return FindSessionOfCall([](const CCallInfo& call) { return call.m_bIntercom; }) != nullptr;
}

bool CSessionManager::BeHavePageOutCall() const
{
    return FindSingleSession([](const CSingleSession& session) { return session.BePageOut(); }) != nullptr;
}

int CSessionManager::GetAutoRedialSessionNum() const
{
    return CountSessions([](const CBaseSession& s) { return RoutineOf<CAutoRedialRoutine>(&s) != nullptr; });
}

int CSessionManager::GetCodecSessionNum(const char* pszCodec) const
{
    return CountSessions([pszCodec](const CBaseSession& session) {
        const CBaseRoutine* pRoutine = RoutineOf<CBaseRoutine>(&session);
        return pszCodec != nullptr && pRoutine != nullptr &&
               strcasecmp(pRoutine->GetCallInfo()->m_tVPMParam.audio_encode_codec, pszCodec) == 0;
    });
}

int CSessionManager::GetSRTPSessionNum() const
{
    return CountSessions([this](const CBaseSession& session) {
        const CCallInfo* pCall = GetBaseSessionCallInfo(&session);
        return pCall != nullptr && pCall->IsSRTPEncrypt() && pCall->m_tVPMParam.audio_srtp_decode[0] != '\0';
    });
}

bool CSessionManager::IsAllowCreateNewCall() const
{
    if (m_pFocusedSession != nullptr && m_pFocusedSession->IsDialSession())
        return true;
    auto* pRinging = RoutineOf<CRingingRoutine>(m_pFocusedSession);
    if (pRinging != nullptr && pRinging->IsInFWD())
        return true;
    return !IsSessionExist<CConnectingRoutine>(nullptr, true);
}

bool CSessionManager::IsAllowTranTo(CBaseSession* pFirst, CBaseSession* pSecond) const
{
    const auto takesPart = [](CBaseSession* pSession) {
        return pSession != nullptr && pSession->GetHostSession() == nullptr && pSession->BeAllowTransferTo() &&
               pSession->GetCallInfoAsSub() != nullptr;
    };
    return pFirst != pSecond && takesPart(pFirst) && takesPart(pSecond) &&
           pFirst->GetCallInfoAsSub()->m_pSipAccount == pSecond->GetCallInfoAsSub()->m_pSipAccount;
}

int CSessionManager::GetNumberOfAllowTranTo() const
{
    return CountSessions([this](CBaseSession& session) { return IsAllowTranTo(&session, m_pFocusedSession); });
}
