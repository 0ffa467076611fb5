// A ringing call: what its keys and actions do.

#include <callcore/RingingRoutine.h>

#include "RoutineSupport.h"

bool CRingingRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    switch (pAction->eAction)
    {
    case TALK_ACTION_TEXT_CHANGE:
        bRefresh = false;
        return pAction->pData == nullptr || OnTextChange(*static_cast<const std::string*>(pAction->pData));
    case TALK_ACTION_CONFIRM:
        ForwardIncomingCall(pAction->pData != nullptr ? static_cast<const char*>(pAction->pData) : m_strForwardTarget);
        return true;
    case TALK_ACTION_CANCEL:
        OnCancel();
        return true;
    case TALK_ACTION_ANSWER:
        bRefresh = AnswerIncomingCall(true, AV_DEFAULT);
        return true;
    case TALK_ACTION_REFUSE:
        RefuseIncomingCall(true);
        return true;
    case TALK_ACTION_SILENCE:
        IgnoreCurrentSession();
        return true;
    case TALK_ACTION_FORWARD:
        EnterPreFWD();
        return true;
    case TALK_ACTION_KEY_ACTIVITY:
        bRefresh = false;
        return true;
    case TALK_ACTION_RING_VOLUME:
        bRefresh = OnVolumeChange(static_cast<int>(pAction->wParam));
        return bRefresh;
    case TALK_ACTION_UNSILENCE:
        bRefresh = Unsilence();
        return true;
    case TALK_ACTION_CALL_CENTER_INFO:
        EnterCallInfo();
        return true;
    default:
        return false;
    }
}

void CRingingRoutine::OnCancel()
{
    if (m_bInForward)
        ExitPreFWD();
    else if (m_bInCallCenterInfo)
        ExitrCallInfo();
    else
        RefuseIncomingCall(true);
}

bool CRingingRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    switch (iKey)
    {
    case PHONE_KEY_HEADSET:
        voice_SwitchChannel(voice_IsCallCenterMode() && voice_GetHandsetStatus() ? CHANNEL_TWO_HEADSET
                                                                                 : CHANNEL_HEADSET);
        [[fallthrough]];
    case PHONE_KEY_HANDFREE:
    case PHONE_KEY_OFF_HOOK:
    case PHONE_KEY_WIRELESS_OPEN:
        bRefresh = AnswerIncomingCall(false, AV_DEFAULT);
        return true;
    case PHONE_KEY_ON_HOOK:
        if (m_bAnswered)
        {
            RefuseIncomingCall(true);
            RestoreChannelOfOtherCalls();
        }
        return true;
    default:
        return Decline(bRefresh);
    }
}

bool CRingingRoutine::ProcessFuncKey(int iKey, const std::string&, bool& bRefresh, bool& bPassOn)
{
    bRefresh = OnKeyPress(iKey);
    bPassOn = !bRefresh;
    return bRefresh;
}

bool CRingingRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr)
        return false;

    switch (pKey->GetDsskeyType())
    {
    case DT_FORWARD:
        return OnForwardKey(pKey, bRefresh);
    case DT_PREFIX:
        if (m_bInForward)
            m_strForwardTarget = pKey->GetValue();
        return m_bInForward;
    case DT_LINE:
        bRefresh = false;
        return true;
    default:
        bRefresh = IsNumberKey(pKey->GetDsskeyType()) && OnNumberKey(pKey);
        return bRefresh;
    }
}

bool CRingingRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || pKey->GetDsskeyType() != DT_LINE)
        return Decline(bRefresh);

    bRefresh = AnswerIncomingCall(true, AV_DEFAULT);
    return true;
}

bool CRingingRoutine::ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || pKey->GetDsskeyType() != DT_LINE)
        return Decline(bRefresh);

    AnswerIncomingCall(true, AV_DEFAULT);
    TakeFocus();
    return true;
}
