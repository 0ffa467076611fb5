// Which pages are taken, and their sessions.

#include <callcore/MulticastPage.h>

#include "paging/PageListenList.h"
#include "paging/PageMedia.h"
#include "routine/RoutineSupport.h"
#include "session/SessionSearch.h"

#include <callcore/DsskeyBindManager.h>
#include <callcore/FinishedRoutine.h>

#include <board/Network.h>
#include <diversion/Dnd.h>

namespace
{

constexpr int ALERT_TONE_MS = 500;

bool IsOwnAddress(const char* pszAddress)
{
    std::string strOwn;
    return netGetWanIP(strOwn) && strOwn == pszAddress;
}

/// Only pages count: a park notice may have the same small call id.
CSingleSession* FindPageSession(int iCallID)
{
    return FindSingleSession([iCallID](const CSingleSession& session) {
        return session.BeMulticastPage() && session.BeHaveThisCallID(iCallID);
    });
}

CCallInfo* NewPageCall(int iCallID, const std::string& strAddress, const std::string& strLabel)
{
    auto* pCall = new CCallInfo;
    pCall->m_iCallID = iCallID;
    pCall->m_eCallType = CALL_TYPE_PAGING;
    pCall->m_tRemoteInfo.strNumber = strAddress;
    pCall->m_tRemoteInfo.strName = strLabel.empty() ? strAddress : strLabel;
    return pCall;
}

} // namespace

bool CMulticastPage::CallPageOut(const std::string& strLabel, const std::string& strAddress, CDssKeyBindSession* pKey)
{
    TALK_INFO("Call Paging Number [%s]\n", strAddress.c_str());
    const std::optional<PageGroup> group = PageGroup::Parse(strAddress);
    if (!group)
        return false;
    if (!netIsNetworkReady())
    {
        TALK_WARN("Paging CallOut Failed (network unavailable)!! \n");
        return false;
    }

    CSingleSession* pSession = Sessions().CreateSingleSession();
    if (pSession == nullptr)
        return false;
    if (pKey != nullptr)
        CDsskeyBindManager::GetInstance()->AddBinder(pSession, pKey, false);

    CCallInfo* pCall = NewPageCall(PAGE_OUT_CALL_ID, strAddress, strLabel);
    m_pMedia->SetForPageOut(*pCall, *group);
    StartPageSession(*pSession, pCall);
    return true;
}

bool CMulticastPage::ReceiveCallInPage(const PAGING_PARAM_T& page)
{
    if (IsOwnAddress(page.request_ip_address))
    {
        TALK_WARN("Multicast Paging Call From Oneself!\n");
        return false;
    }
    const RECPage_Info* pEntry = m_pListenList->Find(PageGroup::Of(page));
    if (pEntry == nullptr)
    {
        TALK_WARN("CMulticastPage: Invalid Paging Priority !\n");
        return false;
    }

    // A group has one page at a time, so this one replaces any that still waits.
    ForgetWaitingPage(page);
    const RECV_VERDICT eVerdict = CheckRecvCondition(pEntry->iIndex);
    TALK_INFO("Check recv ret [%d].\n", eVerdict);
    if (eVerdict == RECV_WAIT)
        m_queueWaiting.push_back(page);
    return eVerdict == RECV_TAKE && TakePage(page, *pEntry);
}

CMulticastPage::RECV_VERDICT CMulticastPage::CheckRecvCondition(int iPriority) const
{
    if (!netIsNetworkReady())
    {
        TALK_INFO("Refuse incoming call(network unavailable).\n");
        return RECV_DROP;
    }
    if (!dnd_IsCustomMode() && dnd_IsDNDOn())
    {
        TALK_INFO("Refuese incoming call(DND).\n");
        return RECV_WAIT;
    }
    return !Sessions().HasVisibleSession() || MayInterrupt(iPriority) ? RECV_TAKE : RECV_WAIT;
}

bool CMulticastPage::MayInterrupt(int iPriority) const
{
    const auto* pFocused = dynamic_cast<const CSingleSession*>(Sessions().GetFocusedSession());
    const bool bInPage = pFocused != nullptr && pFocused->BeMulticastPage();
    const int iCurrentPriority = bInPage ? pFocused->GetMulticastPriority() : -1;
    const int iCallWaiting = configParser_GetConfigInt(cfg::CallWaitingSwitch);

    const bool bUrgentEnough =
        bInPage ? m_bReceiveActive && iPriority <= iCurrentPriority : iPriority <= m_iReceivePriority;
    if (iCallWaiting != 0 && bUrgentEnough)
        return true;

    TALK_INFO("Refuse incoming call.(Callwaiting[%d]/CallInPriority[%d]/TalkingPriority[%d])\n", iCallWaiting,
              iPriority, iCurrentPriority);
    return false;
}

bool CMulticastPage::TakePage(const PAGING_PARAM_T& page, const RECPage_Info& entry)
{
    Sessions().ExitSession<CFinishedRoutine>();
    Sessions().HoldAllSession(nullptr);
    CSingleSession* pSession = Sessions().CreateSingleSession();
    if (pSession == nullptr)
    {
        TALK_WARN("Call income priority(%d), but can't add it, Ignor\n", entry.iIndex);
        return false;
    }

    TALK_INFO("TalkLogic: Call Income in priority(%d).\n", entry.iIndex);
    CCallInfo* pCall = NewPageCall(entry.iIndex, entry.group.ToText(), entry.strLabel);
    m_pMedia->SetForPageIn(*pCall, page);
    StartPageSession(*pSession, pCall);
    return true;
}

void CMulticastPage::StartPageSession(CSingleSession& session, CCallInfo* pCall)
{
    session.EnterRoutine(RS_TALKING, pCall);
    Sessions().SetFocusSession(&session);
    if (CBaseRoutine* pRoutine = session.GetRoutine())
    {
        StartPagingTalk(pCall->m_pPagingParam.get());
        pRoutine->StartTalk(pCall);
        voice_PlayTone(TONE_PAGING, ALERT_TONE_MS);
    }
    TalkManager().UpdateWnd();
}

bool CMulticastPage::BreakOffCallInPage(const PAGING_PARAM_T& page)
{
    ForgetWaitingPage(page);
    const RECPage_Info* pEntry = m_pListenList->Find(PageGroup::Of(page));
    if (pEntry == nullptr)
        return false;

    CSingleSession* pSession = FindPageSession(pEntry->iIndex);
    if (pSession == nullptr)
    {
        if (Sessions().GetSessionByCallID(pEntry->iIndex) != nullptr)
            TALK_WARN("Paging: Warning! Not Multicast Paging Call!!\n");
        else
            TALK_INFO("[TALK]::Paging: ERROR--CallID[%d]\n", pEntry->iIndex);
        return false;
    }

    // A page that was announced twice has two sessions.
    for (; pSession != nullptr; pSession = FindPageSession(pEntry->iIndex))
    {
        pSession->GetCallInfo()->m_eStopPage = STOPPAGE_ENDED;
        pSession->ExitSession(false, true);
    }
    TalkManager().UpdateWnd();
    return true;
}

void CMulticastPage::ForgetWaitingPage(const PAGING_PARAM_T& page)
{
    std::erase_if(m_queueWaiting, [group = PageGroup::Of(page)](const PAGING_PARAM_T& waiting) {
        return PageGroup::Of(waiting) == group;
    });
}

bool CMulticastPage::RestartWaitPage()
{
    // Taking a page may end a session, which comes back here and empties the queue.
    for (size_t uLeft = m_queueWaiting.size(); uLeft > 0 && !m_queueWaiting.empty(); --uLeft)
    {
        const PAGING_PARAM_T page = m_queueWaiting.front();
        m_queueWaiting.pop_front();
        ReceiveCallInPage(page);
    }
    return true;
}

bool CMulticastPage::PagingTalkSwitch(int iCallID, bool bStart)
{
    return PagingTalkSwitch(FindPageSession(iCallID), bStart);
}

bool CMulticastPage::PagingTalkSwitch(const CSingleSession* pSession, bool bStart)
{
    if (pSession == nullptr || !pSession->BeMulticastPage())
        return false;

    CCallInfo* pCall = pSession->GetCallInfo();
    TALK_INFO("CMulticastPage::PagingTalkSwitch: iCallID[%d], bStart[%d]\n", pCall->m_iCallID, bStart);
    if (bStart)
    {
        StartPagingTalk(pCall->m_pPagingParam.get());
        return true;
    }

    if (pSession->BePageOut())
        pCall->m_eStopPage = STOPPAGE_ENDED;
    StopPagingTalk(pCall->m_pPagingParam.get(), pCall->m_eStopPage);
    Sessions().RestartOtherTalkPaging(pSession->GetSessionID());
    return true;
}
