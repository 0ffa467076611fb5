#include <callcore/ParkNotifyRoutine.h>

#include "RoutineSupport.h"

#include <callcore/TalkLogic.h>
#include <holdbay/CallParkApi.h>

namespace
{
constexpr int ALERT_INTERVAL_MS = 15000;
constexpr int ALERT_TONE_MS = 300;

bool IsAlertWanted()
{
    return IsSettingOn(cfg::CallParkRingNotifyType) && IsSettingOn(cfg::BSFTActive);
}
} // namespace

void CParkNotifyRoutine::AfterRoutineCreate(void* pParam)
{
    if (pParam != nullptr)
        m_data = *static_cast<const DataParkNotify*>(pParam);
    if (IsAlertWanted())
        SetNotifyAlertTimer();
}

void CParkNotifyRoutine::SetNotifyAlertTimer()
{
    m_timerAlert.Start(ALERT_INTERVAL_MS);
}

void CParkNotifyRoutine::OnFocusEvent(bool bFocused)
{
    if (bFocused && IsAlertWanted())
        PalyNotifyAlert();
}

bool CParkNotifyRoutine::OnTimer(uintptr_t uTimerId, bool&)
{
    if (!m_timerAlert.Is(uTimerId))
        return false;

    PalyNotifyAlert();
    return true;
}

void CParkNotifyRoutine::PalyNotifyAlert()
{
    if (m_pCallSession->IsFocusedSession())
        voice_PlayTone(TONE_HOLD_REMINDER, ALERT_TONE_MS, CHANNEL_HANDFREE);
}

void CParkNotifyRoutine::RetrievePark()
{
    if (!TalkManager().IsNetworkAvailable())
    {
        FinishWith(REASON_NETWORK_UNAVAILABLE);
        return;
    }

    if (const CAccount* pAccount = GetBindAccount())
        callPark_RetrieveCallPark(pAccount->GetRegisterName(), pAccount->GetAccountId());
    HangUp();
}

bool CParkNotifyRoutine::OnActionEvent(DataUI2Logic* pAction, bool&)
{
    if (pAction->eAction == TALK_ACTION_CANCEL)
        HangUp();
    else if (pAction->eAction == TALK_ACTION_RETRIEVE_PARK)
        RetrievePark();
    return true;
}

bool CParkNotifyRoutine::ProcessChannelKey(int iKey, bool&)
{
    if (iKey == PHONE_KEY_OFF_HOOK || iKey == PHONE_KEY_WIRELESS_OPEN || iKey == PHONE_KEY_HANDFREE)
        talkLogic_EnterDialUI("");
    return false;
}

bool CParkNotifyRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;

    const DssKey_Type eType = pKey->GetDsskeyType();
    if (IsNumberKey(eType) || eType == DT_MEET_ME)
        TalkManager().CallOutByDsskey(AsSessionKey(pKey), false, "");
    else if (eType == DT_LINE)
        TalkManager().EnterDialUI(AsSessionKey(pKey), "");
    else if (eType == DT_PREFIX)
        TalkManager().EnterDialUI(pKey->GetValue(), DEFAULT_ACCOUNT_ID, TALK_CALLOUT_NORMAL);
    else if (eType == DT_RETRIEVE_PARK)
        RetrievePark();
    else
        return Decline(bRefresh);
    return true;
}

bool CParkNotifyRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;

    const DssKey_Type eType = pKey->GetDsskeyType();
    if (IsNumberKey(eType))
        HangUp();
    else if (eType == DT_LINE)
        TalkManager().EnterDialUI("", m_pCallInfo->GetAccountID(), TALK_CALLOUT_NORMAL);
    else if (eType == DT_MEET_ME)
        TalkManager().CallOutByDsskey(pKey, false, "");
    else
        return Decline(bRefresh);
    return true;
}
