#include <callcore/PreRetrieveParkRoutine.h>

#include "RoutineSupport.h"

#include <holdbay/CallParkApi.h>

namespace
{
constexpr int DIAL_TONE_DELAY_MS = 100;
}

void CPreRetrieveParkRoutine::AfterRoutineCreate(void* pParam)
{
    m_bSeizeBeforeCall = false;
    StoreNumber(pParam);
    voice_SwitchEHSStatus();
    if (!CheckBLA())
        return;

    TalkManager().StopAutoRedial();
    SetMSGTone(TONE_ANY);
}

bool CPreRetrieveParkRoutine::CallOut(const std::string& strCode)
{
    if (strCode.empty())
        return false;

    callPark_RetrieveCallPark(strCode, m_pCallInfo->GetAccountID());
    Close();
    return true;
}

void CPreRetrieveParkRoutine::OnFocusEvent(bool bFocused)
{
    TALK_INFO("[CPreCallParkRoutine] bFocused=%d\n", bFocused);
    CDialRoutine::OnFocusEvent(bFocused);
    if (bFocused)
        m_timerDialTone.Start(DIAL_TONE_DELAY_MS);
}

bool CPreRetrieveParkRoutine::OnTimer(uintptr_t uTimerId, bool& bRefresh)
{
    // Dial rules are for numbers, not for park codes.
    if (m_timerDialNowCheck.Expire(uTimerId))
        bRefresh = false;
    else if (m_timerAutoDial.Expire(uTimerId))
        bRefresh = CallOut(m_strNumber);
    else
        return CDialRoutine::OnTimer(uTimerId, bRefresh);
    return true;
}

bool CPreRetrieveParkRoutine::OnKeyPress(int iKey)
{
    PreOnPhoneKeyPress();
    return IsSendDigitKey(iKey) && ReadInput() && CallOut(m_strNumber);
}

bool CPreRetrieveParkRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    switch (pAction->eAction)
    {
    case TALK_ACTION_CONFIRM:
    case TALK_ACTION_RETRIEVE_PARK: {
        const auto* pGiven = static_cast<const DataDialTarget*>(pAction->pData);
        const DataDialTarget target = pGiven != nullptr ? *pGiven : DataDialTarget{m_strNumber, ""};
        TALK_INFO("[TalkLogic] TALK_ACTION_RETRIEVE_PARK[%s][%s]\n", target.strNumber.c_str(), target.strName.c_str());
        CallOut(target.strNumber);
        return true;
    }
    case TALK_ACTION_TEXT_CHANGE:
        // The code is sent only when asked for, so a new text changes nothing else on the screen.
        CDialRoutine::OnActionEvent(pAction, bRefresh);
        return false;
    case TALK_ACTION_CANCEL:
    case TALK_ACTION_KEY_ACTIVITY:
    case TALK_ACTION_INPUT_STATE:
        return CDialRoutine::OnActionEvent(pAction, bRefresh);
    default:
        return false;
    }
}

bool CPreRetrieveParkRoutine::DialByCurrentRoutine(const std::string& strNumber, const std::string&, int)
{
    return CallOut(strNumber);
}

bool CPreRetrieveParkRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;

    const DssKey_Type eType = pKey->GetDsskeyType();
    if (eType == DT_PREFIX || eType == DT_LINE)
        return CDialRoutine::ProcessNoBindDsskey(pKey, bRefresh);
    return IsNumberKey(eType) || Decline(bRefresh);
}

bool CPreRetrieveParkRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !IsCallKey(pKey->GetDsskeyType()))
        return Decline(bRefresh);
    return CDialRoutine::ProcessFocusSessionInDsskey(pKey, bRefresh);
}
