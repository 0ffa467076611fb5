#include <callcore/BaseSession.h>

#include <callcore/CallInfo.h>
#include <callcore/ConnectingRoutine.h>
#include <callcore/DialRoutine.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/RingingRoutine.h>
#include <callcore/SessionManager.h>
#include <callcore/TalklogicManager.h>
#include <callcore/URLRecordHelper.h>

#include <audiopath/Voice.h>
#include <callview/TalkUI.h>
#include <eventhooks/ActionUR.h>

#include <cstdio>

namespace
{

constexpr int MAX_SESSION_ID = 300;

} // namespace

int CBaseSession::m_iIncreasedID = 0;

int CBaseSession::MyGetSessionID()
{
    m_iIncreasedID = m_iIncreasedID == MAX_SESSION_ID ? 0 : m_iIncreasedID + 1;
    return m_iIncreasedID;
}

void CBaseSession::MyResetSessionID()
{
    m_iIncreasedID = 0;
}

CBaseSession::CBaseSession(SESSION_STATE eState, const char* pszUIName)
    : m_strUIName(pszUIName), m_iSessionID(MyGetSessionID()), m_eSessionState(eState)
{
}

void CBaseSession::BeforeDelSession()
{
    if (m_pHostSession != nullptr)
        m_pHostSession->OnSubSessionExit(this);
    talkUI_DestroyUI(m_iSessionID);
}

void CBaseSession::ReleaseSession()
{
    CDsskeyBindManager::GetInstance()->DeleteBindBySession(this);
}

void CBaseSession::SetLastSessionID(const CBaseSession* pSession)
{
    if (pSession != nullptr)
        m_iLastSessionID = pSession->GetSessionID();
}

void CBaseSession::SetHide(bool bHide)
{
    if (m_bHide == bHide)
        return;

    m_bHide = bHide;
    CSessionManager::GetInstance()->PublishVisibility();
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(this);
}

void CBaseSession::SetHostSession(CBaseSession* pHost)
{
    m_pHostSession = pHost;
    SetHide(pHost != nullptr);
}

CBaseSession* CBaseSession::GetTopestHostSession() const
{
    CBaseSession* pHost = m_pHostSession;
    while (pHost != nullptr && pHost->m_pHostSession != nullptr)
        pHost = pHost->m_pHostSession;
    return pHost;
}

CBaseSession* CBaseSession::GetAnotherSession() const
{
    const std::list<CBaseSession*>& listSessions = CSessionManager::GetInstance()->GetSessionList();
    if (listSessions.size() != 2)
        return nullptr;
    return listSessions.front() == this ? listSessions.back() : listSessions.front();
}

void CBaseSession::OnSubSessionChanged(CBaseSession* pSub)
{
    if (m_pHostSession != nullptr)
        m_pHostSession->OnSubSessionChanged(pSub);
}

bool CBaseSession::IsAllowToSetAsFocused() const
{
    return !m_bEnded && !m_bHide && m_pHostSession == nullptr;
}

bool CBaseSession::IsFocusedSession() const
{
    return CSessionManager::GetInstance()->GetFocusedSession() == this;
}

bool CBaseSession::IsTopestHostSessionFocused() const
{
    return CSessionManager::GetInstance()->GetFocusedSession() == GetTopestHostSession();
}

bool CBaseSession::IsThisOrTopestHostSesssionFocused() const
{
    return IsFocusedSession() || IsTopestHostSessionFocused();
}

bool CBaseSession::IsDialSession() const
{
    return RoutineOf<CDialRoutine>(this) != nullptr;
}

bool CBaseSession::IsConnectSession() const
{
    return RoutineOf<CConnectingRoutine>(this) != nullptr;
}

bool CBaseSession::IsRingingSession() const
{
    return RoutineOf<CRingingRoutine>(this) != nullptr;
}

void CBaseSession::ChangeUI(const char* pszUIName)
{
    if (pszUIName == nullptr || m_strUIName == pszUIName)
        return;

    if (!m_strUIName.empty())
        talkUI_ChangeUI(m_iSessionID);
    m_strUIName = pszUIName;
}

void CBaseSession::SetDataLogicToUI(DataLogic2UI& data)
{
    data.iSessionID = m_iSessionID;
    data.strUIName = m_strUIName;
    data.pData = GetDataToUI();
    data.bRingInVideoConf = CSessionManager::GetInstance()->IsExistRingSessionInVideoConf();
}

std::string CBaseSession::GetTalkDuration() const
{
    const std::string strTime = talkUI_GetTalkTimeBySessionId(m_iSessionID);
    return strTime.empty() ? "00:00:00" : strTime;
}

int CBaseSession::GetTalkDurationSec() const
{
    int iHours = 0;
    int iMinutes = 0;
    int iSeconds = 0;
    std::sscanf(GetTalkDuration().c_str(), "%2d:%2d:%2d", &iHours, &iMinutes, &iSeconds);
    return (iHours * 60 + iMinutes) * 60 + iSeconds;
}

bool CBaseSession::ProcessIncomingCall(bool bAnswer)
{
    CSessionManager* pSessions = CSessionManager::GetInstance();
    CSingleSession* pIncoming = pSessions->GetFirstIncomingCallSession();
    auto* pRinging = RoutineOf<CRingingRoutine>(pIncoming);
    if (pRinging == nullptr)
        return false;

    if (!bAnswer)
    {
        pRinging->RefuseIncomingCall(true);
        return true;
    }

    pRinging->AnswerIncomingCall(false, AV_DEFAULT);
    // A ringing call inside a transfer pair is shown by the pair.
    CBaseSession* pShown = pIncoming->GetHostSession() != nullptr ? pIncoming->GetTopestHostSession() : pIncoming;
    if (!pShown->IsFocusedSession())
        pSessions->SetFocusSession(pShown);
    return true;
}

bool CBaseSession::OnURLRecrdMsg(int iCallID, bool bSucceeded, const std::string& strReplyFile)
{
    const std::string strReply = bSucceeded ? CHelperURLRecord::ReadReply(strReplyFile) : std::string();
    const bool bHandled = ProcessURLRecord(iCallID, bSucceeded, strReply.c_str());
    if (bHandled)
        CTalklogicManager::GetInstance()->UpdateWnd();
    return bHandled;
}

bool CBaseSession::DialByCurrentSession(const std::string&, const std::string&, int)
{
    return false;
}

bool CBaseSession::ReseizeVideo(KVA_BaseHelper::chRect, KVA_BaseHelper::chRect)
{
    return false;
}

bool CBaseSession::ChangeMute(int iMode, int iVoiceCallID, CCallInfo* pReportedCall)
{
    CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    const bool bMute = iMode == MUTE_TOGGLE ? !pTalk->GetMuteStatus() : iMode != MUTE_OFF;
    if (bMute == pTalk->GetMuteStatus())
        return false;

    pTalk->SetMuteStatus(bMute);
    voice_SetMuteVoice(iVoiceCallID, bMute);
    pTalk->SetLight(nullptr);
    if (pReportedCall != nullptr)
        pReportedCall->SendActionURL(bMute ? ACTION_URL_MUTE : ACTION_URL_UNMUTE, this);
    return true;
}
