// What goes to the call screens and the lamps, and the actions that come back.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"

#include <callcore/RingingRoutine.h>
#include <callcore/SessionManager.h>

#include <agentdesk/CallCenterApi.h>
#include <audiopath/Voice.h>
#include <callview/TalkUI.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lamps/LedLamp.h>
#include <misc/Text.h>
#include <protocol/PhoneKeys.h>

namespace
{

constexpr int POSTPONED_UPDATE_MS = 50;

/// In GB2312, as the screens read this text (hence the apostrophe's two bytes); they look its translation up once they
/// have converted it.
constexpr char CODECS_DIFFER_TEXT[] = "The audio codecs is different, can\xA1\xAFt set up a conference!";

bool IsQueueLampInUse()
{
    return CallCenter_IsACDOn() && ACD_GetAcdStatus() != ACD_STATUS_LOGGED_OFF && Get_ACDType() == ACD_TYPE_BROADSOFT &&
           CallCenter_IsEnableQueueStatusLightOn();
}

void ShowQueueStatus()
{
    const bool bOverloaded = ACD_GetQueueStatus()->eStatus == QUEUE_STATUS_THRESHOLD_EXCEEDED;
    ledlamp::ledlamp_PostEvent(ledlamp::LE_POWER_DOWN, !bOverloaded);
    if (bOverloaded)
        ledlamp::ledlamp_PostEvent(ledlamp::LE_ACD_ALERT, true);
}

bool SwitchFocus(int iSessionID)
{
    CSessionManager* pSessions = CSessionManager::GetInstance();
    if (pSessions->IsFocusedSession(iSessionID))
        return false;

    const bool bEndedOne = pSessions->ProcessBeforeSwitchSession();
    return pSessions->SetFocusSessionByID(iSessionID) || bEndedOne;
}

} // namespace

void CTalklogicManager::UpdateWnd(UPDATE_REASON eReason)
{
    if (IsDelayUpdate())
    {
        DelayUpdateUI(POSTPONED_UPDATE_MS);
        return;
    }

    DataLogic2UI data;
    data.eReason = eReason;
    GetDataToUI(data);
    TALK_INFO("[CSessionManager::UpdateWnd] SessionID:%d,UIName:%s\n", data.iSessionID, data.strUIName.c_str());
    talkUI_UpdateWnd(&data);
}

void CTalklogicManager::DelayUpdateUI(int iMilliseconds)
{
    m_timerDelayedUpdate.Start(iMilliseconds);
}

bool CTalklogicManager::IsDelayUpdate() const
{
    return m_timerDelayedUpdate.IsRunning();
}

void CTalklogicManager::GetDataToUI(DataLogic2UI& data) const
{
    CBaseSession* pFocused = CSessionManager::GetInstance()->GetFocusedSession();
    if (pFocused != nullptr && !pFocused->IsHide())
        pFocused->SetDataLogicToUI(data);
}

void CTalklogicManager::GetDataByAccountBlaIndex(int iAccountID, int iIndex, DataLogic2UI& data) const
{
    if (CSingleSession* pSession = CSessionManager::GetInstance()->GetSessionByBLAIndex(iAccountID, iIndex))
        pSession->SetDataLogicToUI(data);
}

bool CTalklogicManager::ProcessAction(int iSessionID, DataUI2Logic* pData)
{
    if (pData == nullptr)
        return false;

    if (pData->eAction == TALK_ACTION_FOCUS_SESSION)
    {
        if (SwitchFocus(static_cast<int>(pData->wParam)))
            UpdateWnd();
        return false;
    }

    CBaseSession* pSession = CSessionManager::GetInstance()->GetSession(iSessionID);
    if (pSession != nullptr && pData->eAction == TALK_ACTION_KEY_PRESS)
        return ProcessKeyAction(*pSession, *pData);

    ProcessDsskeyAction(pSession, pData->eAction, pData->wParam, pData->lParam, pData->pData);
    return false;
}

bool CTalklogicManager::ProcessKeyAction(CBaseSession& session, const DataUI2Logic& data)
{
    const int iKey = static_cast<int>(data.wParam);
    const std::string strText(TextOrEmpty(static_cast<const char*>(data.pData)));
    bool bRefresh = true;
    bool bPassOn = true;
    bool bHandled = session.ProcessFuncKey(iKey, strText, bRefresh, bPassOn);

    if (voice_IsChannelKey(iKey))
    {
        // In call-center mode the handset is the trainer's, and its hook means nothing for the call.
        if (voice_IsCallCenterMode() && (iKey == PHONE_KEY_ON_HOOK || iKey == PHONE_KEY_OFF_HOOK))
            return true;
        bHandled |= session.ProcessChannelKey(iKey, bRefresh);
        bRefresh = true;
    }

    if (bHandled && bRefresh)
        UpdateWnd();
    return !bPassOn;
}

bool CTalklogicManager::ProcessDsskeyAction(CBaseSession* pSession, TALK_ACTION_TYPE eAction, uintptr_t wParam,
                                            intptr_t lParam, void* pData)
{
    DataUI2Logic action = {eAction, wParam, lParam, pData};
    bool bRefresh = true;
    if (pSession == nullptr || !pSession->OnActionEvent(&action, bRefresh))
        return false;

    if (bRefresh)
        UpdateWnd();
    return true;
}

void CTalklogicManager::ShowInfo(int iErrorCode)
{
    Error_Info info = {iErrorCode, iErrorCode == CONF_ERROR_CODECS_DIFFER ? CODECS_DIFFER_TEXT : ""};
    talkUI_UpdateErrorInfo(&info);
}

void CTalklogicManager::SetLight(const CBaseSession* pSession)
{
    if (pSession != nullptr && !pSession->IsFocusedSession())
        return;

    if (IsQueueLampInUse())
    {
        ShowQueueStatus();
        return;
    }
    NotifyCallState();
    ledlamp::ledlamp_PostEvent(ledlamp::LE_MUTE, m_bMute);
}

void CTalklogicManager::NotifyCallState()
{
    const CSessionManager* pSessions = CSessionManager::GetInstance();
    const CBaseSession* pFocused = pSessions->GetFocusedSession();
    const bool bInCall = pFocused != nullptr && pFocused->GetSessionState() != SESSION_RINGING;
    if (bInCall != std::exchange(m_bInCallNotified, bInCall))
        KvaMsgHandler_NotifyApp(true, TALK_NOTIFY_IN_CALL, bInCall, 0);

    KvaMsgHandler_NotifyApp(true, TALK_NOTIFY_RINGING, pSessions->IsSessionExist<CRingingRoutine>(nullptr, false), 0);
}

int CTalklogicManager::GetAmountOfSession(bool bVisibleOnly) const
{
    return CSessionManager::GetInstance()->GetSessionListSize(bVisibleOnly);
}

bool CTalklogicManager::IsMaxSessionNum() const
{
    return CSessionManager::GetInstance()->IsMaxSessionNum();
}

int CTalklogicManager::GetFocusedSessionIndex() const
{
    return CSessionManager::GetInstance()->GetFocusedIndexOfUnhideSession();
}

std::list<DataLogic2UI>* CTalklogicManager::GetSessionData(int iStart, int iCount)
{
    return &CSessionManager::GetInstance()->GetSessionData(iStart, iCount);
}
