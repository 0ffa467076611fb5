// A call leg's life: its routines, its focus and its end.

#include <callcore/SingleSession.h>

#include "TalkLog.h"

#include <callcore/CallInfo.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkRoutine.h>
#include <callcore/TalklogicManager.h>

#include <KVALib/_chTrace.h>
#include <eventhooks/ActionUR.h>
#include <paramdb/ConfigParser.h>
#include <sundry/Bluetooth.h>

#include <algorithm>

namespace
{

/// Calls inside a conference count although they are hidden; one that only waits for its transfer does not.
bool IsAnyOtherCallTalking(const CBaseSession* pExcept)
{
    const std::list<CBaseSession*>& listSessions = CSessionManager::GetInstance()->GetSessionList();
    return std::any_of(listSessions.begin(), listSessions.end(), [pExcept](const CBaseSession* pSession) {
        const bool bInUse = !pSession->IsHide() || pSession->GetHostSession() != nullptr;
        return pSession != pExcept && !pSession->IsEnded() && bInUse && RoutineOf<CTalkRoutine>(pSession) != nullptr;
    });
}

} // namespace

bool CSingleSession::EnterRoutine(ROUTINE_STATE eState, CCallInfo* pCallInfo, void* pParam, bool bBindLineKey)
{
    if (IsEnded() || pCallInfo == nullptr)
        return false;

    const bool bFirstRoutine = m_pRoutine == nullptr;
    if (!bFirstRoutine)
        RetireRoutine();
    else if (bBindLineKey)
        CDsskeyBindManager::GetInstance()->AddBinder(this, pCallInfo->m_pSipAccount);

    if (IsEnded() || !StartRoutine(eState, pCallInfo, pParam))
        return false;
    if (IsEnded())
        return true;

    CDsskeyBindManager::GetInstance()->ProcessAfterBind(this);
    if (!bFirstRoutine)
        OnFocusEvent(m_bFocused);
    CSessionManager::GetInstance()->SendSessionStatusChangeURL(GetCallInfo());
    CTalklogicManager::GetInstance()->SetLight(nullptr);
    return true;
}

void CSingleSession::RetireRoutine()
{
    m_pRoutine->BeforeRoutineDestroy(true);
    if (m_pRoutine != nullptr)
        std::exchange(m_pRoutine, nullptr)->Delete();
}

bool CSingleSession::StartRoutine(ROUTINE_STATE eState, CCallInfo* pCallInfo, void* pParam)
{
    m_pRoutine = GetRoutineByState(eState);
    if (m_pRoutine == nullptr)
    {
        KVA_TRACE("false");
        pCallInfo->deleteLater();
        return false;
    }

    m_strUIName = GetDlgNameByRoutineState(eState);
    m_pRoutine->SetSession(this);
    m_pRoutine->SetCallInfo(pCallInfo);
    TALK_DEBUG(" before CSingleSession EnterRoutine [%s]\n", GetRoutineName(eState));
    m_pRoutine->AfterRoutineCreate(pParam);
    TALK_DEBUG("after CSingleSession EnterRoutine [%s]\n", GetRoutineName(eState));
    return true;
}

void CSingleSession::OnFocusEvent(bool bFocused)
{
    m_bFocused = bFocused;
    if (m_pRoutine != nullptr)
        m_pRoutine->OnFocusEvent(bFocused);

    // A leg in the background may just have silenced the tone of the call in front.
    CBaseSession* pFocused = CSessionManager::GetInstance()->GetFocusedSession();
    if (GetHostSession() == nullptr && pFocused != nullptr && pFocused != this)
        pFocused->OnFocusEvent(true);
}

void CSingleSession::ExitSession(bool bEndCall, bool bResetIdle)
{
    if (IsEnded() || std::exchange(m_bExiting, true))
        return;

    ResetRecordStatus();
    if (m_pRoutine != nullptr)
        CloseCall(bEndCall);

    const auto arrSponsors = m_arrSponsors;
    CancelSponsor(SPONSOR_ALL);
    CSessionManager::GetInstance()->DeleteSession(this, bResetIdle);

    if (configParser_GetConfigInt(cfg::ResumeAfterTran) == 0)
        return;
    for (CSingleSession* pSponsor : arrSponsors)
    {
        if (pSponsor != nullptr)
            pSponsor->HoldSession(false, HOLD_NORMAL, false);
    }
}

void CSingleSession::CloseCall(bool bEndCall)
{
    CBaseRoutine* pRoutine = m_pRoutine;
    pRoutine->BeforeExit();
    if (bEndCall)
        pRoutine->EndCall();
    if (bEndCall || pRoutine->GetRoutineState() == RS_FINISHED)
        pRoutine->GetCallInfo()->SendActionURL(ACTION_URL_TERMINATED, this);
}

void CSingleSession::BeforeDelSession()
{
    if (m_pRoutine != nullptr)
    {
        CCallInfo* pCall = GetCallInfo();
        if (pCall->m_bSaveCallLog)
        {
            pCall->SetCallDuration(GetTalkDurationSec());
            SaveCallLog(pCall, "", "");
        }

        m_pRoutine->StopTalkBeforeDelete();
        if (m_pRoutine->GetRoutineState() != RS_DIALING)
            Bluetooth_EndCall();
    }
    CBaseSession::BeforeDelSession();
}

void CSingleSession::ReleaseSession()
{
    if (CTalklogicManager::GetInstance()->GetMuteStatus() && !IsAnyOtherCallTalking(this))
        SetMute(MUTE_OFF, true);

    if (m_pRoutine != nullptr)
    {
        m_pRoutine->BeforeRoutineDestroy(false);
        m_pRoutine->DestroyCallInfo();
        std::exchange(m_pRoutine, nullptr)->Delete();
    }

    // Links may have been made since ExitSession cleared them, or it may not have run at all.
    CancelSponsor(SPONSOR_ALL);
    m_arrSponsors = {};
    CBaseSession::ReleaseSession();
}
