// The session list and the focus.

#include <callcore/SessionManager.h>

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <callcore/DsskeyBindManager.h>
#include <callcore/MulticastPage.h>
#include <callcore/TalklogicManager.h>

#include <KVALib/_chTrace.h>
#include <audiopath/Voice.h>
#include <dimmer/Backlight.h>
#include <eventhooks/ActionUR.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyLine.h>
#include <pushpages/XmlBrowserApi.h>

namespace
{

CDssKeyLine* GetLineKey(const CBaseSession* pSession)
{
    return dynamic_cast<CDssKeyLine*>(CDsskeyBindManager::GetInstance()->GetDsskeyBySession(pSession, true));
}

} // namespace

CSessionManager* CSessionManager::GetInstance()
{
    // Never destroyed: ending calls at exit would need libraries that may be gone already.
    static auto* const s_pInstance = new CSessionManager;
    return s_pInstance;
}

bool CSessionManager::AddSession(CBaseSession* pSession, const CBaseSession* pAfter)
{
    if (pSession == nullptr)
        return false;
    if (dynamic_cast<CSingleSession*>(pSession) != nullptr && IsMaxSessionNum())
    {
        TALK_TRACE("[TALK] Current Sessionlist is more than MAX_SESSION_NUM!");
        delete pSession;
        return false;
    }

    const bool bSecondSession = m_listSessions.size() == 1;
    const bool bWakesPhone = bSecondSession || !HasVisibleSession();
    if (auto* pOnly = bSecondSession ? dynamic_cast<CSingleSession*>(m_listSessions.front()) : nullptr)
        pOnly->StopHoldButUnstopSession();

    TALK_DEBUG("[TALK][CSessionManager::AddSession] Add pSession [ID:%d]\n", pSession->GetSessionID());
    const auto itAfter = std::find(m_listSessions.begin(), m_listSessions.end(), pAfter);
    m_listSessions.insert(itAfter == m_listSessions.end() ? itAfter : std::next(itAfter), pSession);
    PublishVisibility();

    if (bWakesPhone)
    {
        if (voice_GetCurrentChannel() == CHANNEL_IDLE)
            voice_SwitchChannel(CHANNEL_AUTO);
        backlight_RegisterEvent(BACKLIGHT_TALK, true);
    }
    return true;
}

CSingleSession* CSessionManager::CreateSingleSession(const CBaseSession* pAfter)
{
    auto* pSession = new CSingleSession;
    return AddSession(pSession, pAfter) ? pSession : nullptr;
}

bool CSessionManager::DeleteSession(CBaseSession* pSession, bool bResetIdle)
{
    if (!IsListed(pSession))
        return false;

    TALK_DEBUG("[TALK][CSessionManager::DeleteSession] start\n");
    int iLastFocusedID = NO_SESSION_ID;
    if (pSession == m_pFocusedSession)
    {
        m_pFocusedSession = nullptr;
        iLastFocusedID = pSession->GetLastSessionID();
    }

    CDssKeyLine* pFreedKey = EndSession(*pSession);
    if (HasVisibleSession())
        OnSessionsRemain(pFreedKey, iLastFocusedID);
    else
        OnLastVisibleSessionGone(bResetIdle);

    SendSessionStatusChangeURL(nullptr);
    CMulticastPage::GetInstance()->RestartWaitPage();
    TALK_DEBUG("[TALK][CSessionManager::DeleteSession] end\n");
    return true;
}

CDssKeyLine* CSessionManager::EndSession(CBaseSession& session)
{
    TALK_DEBUG("[TALK][CSessionManager::DeleteSession] delete pSession [ID:%d]\n", session.GetSessionID());
    session.m_bEnded = true;
    session.BeforeDelSession();

    // Only now: a host that dissolves in BeforeDelSession may move keys to or from the session.
    CDssKeyLine* pLineKey = GetLineKey(&session);
    session.ReleaseSession();

    m_listSessions.remove(&session);
    PublishVisibility();
    session.deleteLater();
    return pLineKey;
}

void CSessionManager::OnLastVisibleSessionGone(bool bResetIdle)
{
    if (m_listSessions.empty())
        CBaseSession::MyResetSessionID();

    if (bResetIdle)
    {
        voice_SwitchChannel(CHANNEL_IDLE);
        CTalklogicManager::GetInstance()->SetLight(nullptr);
        backlight_RegisterEvent(BACKLIGHT_TALK, false);
        xmlbrowser_HideXmlBrowser(false);
        voice_CloseEHS();
    }
    if (dsskey_IsNeedUpdateBlfList())
        dsskey_QueryBlfList();
}

void CSessionManager::OnSessionsRemain(CDssKeyLine* pFreedKey, int iLastFocusedID)
{
    ReBindLineDsskey(pFreedKey);
    if (m_pFocusedSession == nullptr)
        ResetFocusedByLastSessionID(iLastFocusedID, nullptr);
    if (m_pFocusedSession != nullptr)
        m_pFocusedSession->RefreshSession();
    CTalklogicManager::GetInstance()->SetLight(nullptr);
}

bool CSessionManager::IsListed(const CBaseSession* pSession) const
{
    return std::find(m_listSessions.begin(), m_listSessions.end(), pSession) != m_listSessions.end() &&
           !pSession->IsEnded();
}

void CSessionManager::PublishVisibility()
{
    m_bHasVisibleSession = GetSessionListSize(true) > 0;
}

std::vector<CBaseSession*> CSessionManager::GetSessionSnapshot() const
{
    return {m_listSessions.begin(), m_listSessions.end()};
}

void CSessionManager::ExitAllSession(const CBaseSession* pExcept)
{
    for (CBaseSession* pSession : GetSessionSnapshot())
    {
        if (pSession != pExcept)
            pSession->ExitSession(true, true);
    }
}

void CSessionManager::HoldAllSession(const CBaseSession* pExcept)
{
    if (pExcept != nullptr && pExcept->GetHostSession() != nullptr)
        pExcept = pExcept->GetTopestHostSession();

    for (CBaseSession* pSession : GetSessionSnapshot())
    {
        if (pSession != pExcept && pSession->GetHostSession() == nullptr && !pSession->IsEnded())
            pSession->HoldSession(true, HOLD_NORMAL, false);
    }
}

bool CSessionManager::UnHoldSessionByID(int iSessionID)
{
    CBaseSession* pSession = GetSession(iSessionID);
    if (pSession == nullptr || !pSession->IsInHold())
        return false;

    pSession->HoldSession(false, HOLD_NORMAL, false);
    return true;
}

void CSessionManager::SendSessionStatusChangeURL(CCallInfo* pCallInfo)
{
    const bool bIdle = !HasVisibleSession() || IsAllSessionRinging();
    if (bIdle == std::exchange(m_bPhoneIdle, bIdle))
        return;

    if (bIdle)
        ActionUR_SendUrl(ACTION_URL_BUSY_TO_IDLE);
    else if (pCallInfo != nullptr)
        pCallInfo->SendActionURL(ACTION_URL_IDLE_TO_BUSY, nullptr);
    else
        ActionUR_SendUrl(ACTION_URL_IDLE_TO_BUSY);
}

bool CSessionManager::RestartOtherTalkPaging(int iSessionID)
{
    const CSingleSession* pPage = FindSingleSession([iSessionID](const CSingleSession& session) {
        return session.GetSessionID() != iSessionID && !session.IsEnded() && session.BeMulticastPage() &&
               session.GetSessionState() == SESSION_TALKING &&
               session.GetCallInfo()->m_eTalkState == TALK_STATE_TALKING;
    });
    if (pPage == nullptr)
        return false;

    const CCallInfo* pCall = pPage->GetCallInfo();
    TALK_DEBUG("Restart Other TalkPaging CallID[%d]\n", pCall->m_iCallID);
    CMulticastPage::GetInstance()->StartPagingTalk(pCall->m_pPagingParam.get());
    return true;
}

void CSessionManager::ReBindLineDsskey(CDssKeyLine* pKey)
{
    if (pKey == nullptr)
        return;

    const auto shownBy = [](CBaseSession& session) {
        return session.GetHostSession() != nullptr ? session.GetTopestHostSession() : &session;
    };
    CSingleSession* pWaiting = FindSingleSession([&](CSingleSession& session) {
        const CCallInfo* pCall = session.GetCallInfo();
        return pCall != nullptr && pCall->m_pSipAccount != nullptr &&
               pCall->GetAccountID() == pKey->GetRealBindAccount() && !session.IsEnded() &&
               GetLineKey(shownBy(session)) == nullptr;
    });

    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    if (pWaiting != nullptr && pBindings->AddBinder(shownBy(*pWaiting), pKey, true))
        pBindings->ProcessAfterBind(shownBy(*pWaiting));
}
