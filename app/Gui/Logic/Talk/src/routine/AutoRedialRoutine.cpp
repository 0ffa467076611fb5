#include <callcore/AutoRedialRoutine.h>

#include "RoutineSupport.h"

#include <callcore/AutoRedialManager.h>
#include <callcore/TalkLogic.h>

namespace
{
constexpr int PROMPT_MS = 5000;

CAutoRedialManager& Series()
{
    return *GetAutoRedialManagerInstance();
}
} // namespace

void CAutoRedialRoutine::AfterRoutineCreate(void*)
{
    if (Series().GetStatus() == AUTOREDIAL_IDLE)
    {
        SetAutoRedialTimeOut(PROMPT_MS);
        Series().Init();
        Series().SetStatus(AUTOREDIAL_ASKING);
    }

    m_data.bAutoRedial = true;
    m_data.bOfferNewCall = false;
    m_data.pCallInfo = m_pCallInfo;
    m_data.tAutoRedial = {Series().GetRemainRedialTimes(), Series().GetRedialInterval(), Series().GetStatus(), ""};
    UnmuteAfterLastCall();
}

void CAutoRedialRoutine::OnFocusEvent(bool bFocused)
{
    if (Series().GetStatus() != AUTOREDIAL_ASKING)
    {
        if (bFocused)
        {
            m_data.tAutoRedial.eStatus = AUTOREDIAL_COUNTING;
            m_data.tAutoRedial.iInterval = Series().GetRedialInterval();
        }
    }
    else if (bFocused)
    {
        SetAutoRedialTimeOut(PROMPT_MS);
        voice_PlayTone(TONE_BUSY);
    }
    else
    {
        StopAsking();
    }
}

void CAutoRedialRoutine::StopAsking()
{
    m_timerPrompt.Cancel();
    voice_StopTone(TONE_BUSY);
}

bool CAutoRedialRoutine::OnTimer(uintptr_t uTimerId, bool&)
{
    if (!m_timerPrompt.Expire(uTimerId))
        return false;

    GiveUp();
    return true;
}

void CAutoRedialRoutine::GiveUp()
{
    Series().StopAutoRedial(true);
    Close();
}

bool CAutoRedialRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    switch (pAction->eAction)
    {
    case TALK_ACTION_CONFIRM:
    case TALK_ACTION_REDIAL_NOW:
        OnConfirm();
        return true;
    case TALK_ACTION_CANCEL:
        GiveUp();
        return true;
    case TALK_ACTION_NEW_CALL:
        return CreateNewDial();
    case TALK_ACTION_INPUT_STATE:
        bRefresh = false;
        if (!m_pCallSession->IsFocusedSession())
            return false;
        OnFocusEvent(pAction->wParam != 0);
        return true;
    default:
        return false;
    }
}

void CAutoRedialRoutine::OnConfirm()
{
    if (Series().GetStatus() == AUTOREDIAL_COUNTING)
    {
        RedialNow();
    }
    else if (Series().GetStatus() == AUTOREDIAL_ASKING)
    {
        StopAsking();
        m_data.tAutoRedial.eStatus = AUTOREDIAL_COUNTING;
        Series().SetStatus(AUTOREDIAL_COUNTING);
    }
}

void CAutoRedialRoutine::RedialNow()
{
    Series().DescreaseTimers();

    // A copy, since placing the call rewrites the call's numbers.
    const std::string strNumber = m_pCallInfo->GetDialableNumber();
    std::string strError;
    if (TalkManager().CallOut(m_pCallInfo, strNumber.c_str(), "", strError, nullptr))
    {
        SwitchTo(RS_CONNECTING);
        return;
    }
    Series().StopAutoRedial(true);
    FinishWith(strError.c_str());
}

bool CAutoRedialRoutine::CreateNewDial()
{
    // The new dial screen ends the series, and this session with it.
    CSingleSession* pSession = OpenDialSession();
    if (pSession != nullptr)
        FocusOn(pSession);
    return pSession != nullptr;
}

bool CAutoRedialRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    switch (iKey)
    {
    case PHONE_KEY_HANDFREE:
        voice_SwitchChannel(CHANNEL_HANDFREE);
        return CreateNewDial();
    case PHONE_KEY_OFF_HOOK:
        return CreateNewDial();
    case PHONE_KEY_ON_HOOK:
        if (IsChannelKeyToExit(iKey))
            voice_SwitchChannel(CHANNEL_AUTO);
        return true;
    default:
        return Decline(bRefresh);
    }
}

bool CAutoRedialRoutine::ProcessFuncKey(int iKey, const std::string&, bool& bRefresh, bool&)
{
    if (!IsDigitKey(iKey))
        return false;

    talkLogic_EnterPredialUI(iKey, m_pCallInfo->GetAccountID());
    bRefresh = false;
    return true;
}

bool CAutoRedialRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    return pKey != nullptr && StartCallOfKey(pKey, bRefresh);
}

bool CAutoRedialRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;
    if (pKey->GetDsskeyType() != DT_LINE)
        return Decline(bRefresh);
    return TalkManager().EnterDialUI("", m_pCallInfo->GetAccountID(), TALK_CALLOUT_NORMAL);
}
