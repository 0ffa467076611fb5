#include <callcore/SessionManager.h>

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <callcore/TalklogicManager.h>

#include <KVALib/_chTrace.h>

int CSessionManager::GetFocusedSessionID() const
{
    return m_pFocusedSession != nullptr ? m_pFocusedSession->GetSessionID() : NO_SESSION_ID;
}

bool CSessionManager::IsFocusedSession(int iSessionID) const
{
    return m_pFocusedSession != nullptr && m_pFocusedSession->GetSessionID() == iSessionID;
}

bool CSessionManager::SetFocusSession(CBaseSession* pSession)
{
    if (pSession == nullptr || pSession == m_pFocusedSession)
    {
        TALK_TRACE("[TALK] pSession == NULL || m_pFocusedSession == pSession");
        return false;
    }

    // Losing the focus may end sessions, this one among them, or pass the focus on.
    if (m_pFocusedSession != nullptr && IsListed(pSession))
        m_pFocusedSession->OnFocusEvent(false);

    if (!IsListed(pSession))
    {
        TALK_WARN("[Error] not find pSession in sessionlist!\n");
        SetFirstUnhideSessionFocused();
    }
    else if (pSession != m_pFocusedSession)
    {
        MoveFocusTo(*pSession);
    }
    return true;
}

void CSessionManager::MoveFocusTo(CBaseSession& session)
{
    session.SetLastSessionID(m_pFocusedSession);
    m_pFocusedSession = &session;
    m_iFocusedPosition = static_cast<int>(
        std::distance(m_listSessions.begin(), std::find(m_listSessions.begin(), m_listSessions.end(), &session)));
    session.OnFocusEvent(true);
    CTalklogicManager::GetInstance()->SetLight(nullptr);
}

bool CSessionManager::SetFocusSession(int iPosition)
{
    if (iPosition < 0 || iPosition >= GetSessionListSize(false) || iPosition == m_iFocusedPosition)
        return false;

    CBaseSession* pSession = *std::next(m_listSessions.begin(), iPosition);
    if (!pSession->IsAllowToSetAsFocused())
        SetFirstUnhideSessionFocused();
    else if (pSession == m_pFocusedSession)
        m_iFocusedPosition = iPosition; // It keeps the focus at the place to which the sessions before it moved it.
    else
        SetFocusSession(pSession);
    return true;
}

bool CSessionManager::SetFocusSessionByID(int iSessionID)
{
    CBaseSession* pSession = GetSession(iSessionID);
    return pSession != nullptr && SetFocusSession(pSession);
}

void CSessionManager::SetFirstUnhideSessionFocused()
{
    CBaseSession* pFirst = FindSession([](const CBaseSession& session) { return session.IsAllowToSetAsFocused(); });
    if (pFirst == nullptr || pFirst == m_pFocusedSession)
        return;

    TALK_DEBUG("[SetFirstUnhideSessionFocused] got it!\n");
    SetFocusSession(pFirst);
}

void CSessionManager::ResetFocusedSession(const CBaseSession* pExcept)
{
    using Preference = bool (*)(const CBaseSession&);
    static constexpr Preference PREFERENCES[] = {
        [](const CBaseSession& s) { return s.IsInTalking() || s.IsRingingSession() || s.IsDialSession(); },
        [](const CBaseSession& s) { return s.IsTalkSession(); },
        [](const CBaseSession&) { return true; },
    };

    for (const Preference isPreferred : PREFERENCES)
    {
        CBaseSession* pCandidate = FindSession([pExcept, isPreferred](const CBaseSession& session) {
            return &session != pExcept && session.IsAllowToSetAsFocused() && isPreferred(session);
        });
        if (pCandidate != nullptr)
        {
            SetFocusSession(pCandidate);
            return;
        }
    }
    SetFirstUnhideSessionFocused();
}

void CSessionManager::ResetFocusedByLastSessionID(int iSessionID, const CBaseSession* pExcept)
{
    CBaseSession* pLast = GetSession(iSessionID);
    if (pLast != nullptr && pLast->IsAllowToSetAsFocused())
        SetFocusSession(pLast);
    else
        ResetFocusedSession(pExcept);
}

bool CSessionManager::ProcessBeforeSwitchSession()
{
    if (m_pFocusedSession == nullptr || m_pFocusedSession->CanBeSetAsNoFocused())
        return false;

    m_pFocusedSession->ExitSession(true, true);
    return true;
}

int CSessionManager::GetFocusedIndexOfUnhideSession() const
{
    if (m_pFocusedSession == nullptr)
        return -1;

    const auto itFocused = std::find(m_listSessions.begin(), m_listSessions.end(), m_pFocusedSession);
    return static_cast<int>(std::count_if(m_listSessions.begin(), itFocused,
                                          [](const CBaseSession* pSession) { return !pSession->IsHide(); }));
}

int CSessionManager::GetAllSessionID(std::vector<int>& vecIDs) const
{
    vecIDs.clear();
    int iFocused = 0;
    for (const CBaseSession* pSession : m_listSessions)
    {
        if (pSession->IsHide())
            continue;
        if (pSession == m_pFocusedSession)
            iFocused = static_cast<int>(vecIDs.size());
        vecIDs.push_back(pSession->GetSessionID());
    }
    return iFocused;
}

std::list<DataLogic2UI>& CSessionManager::GetSessionData(int iStart, int iCount)
{
    m_listScreenData.clear();
    if (iStart < 0)
        return m_listScreenData;

    int iPosition = 0;
    for (CBaseSession* pSession : m_listSessions)
    {
        if (pSession->IsHide())
            continue;
        const int iOffset = iPosition++ - iStart;
        if (iOffset >= 0 && (iCount == -1 || iOffset < iCount))
            pSession->SetDataLogicToUI(m_listScreenData.emplace_back());
    }
    return m_listScreenData;
}
