// A talking call: what its keys, actions and programmable keys do.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <holdbay/CallParkApi.h>

namespace
{
/// Refreshes the screen at once, so that it learns the reason.
void RefreshFor(UPDATE_REASON eReason, bool& bRefresh)
{
    TalkManager().UpdateWnd(eReason);
    bRefresh = false;
}
} // namespace

bool CTalkRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    if (!IsSettingOn(cfg::HeadSetKeyInTalkSwitch) && voice_GetHeadsetStatus())
        return true;

    if (!m_pCallInfo->m_bLocalHold && IsChannelKeyToExit(iKey))
    {
        if (m_pCallSession->InTransfer() && IsSettingOn(cfg::OnhookAttendTranSwitch))
            m_pCallSession->TranCurrentSession();
        else
            HangUp();
        RestoreChannelOfOtherCalls();
        return true;
    }

    bRefresh = false;
    if (iKey == PHONE_KEY_ON_HOOK)
        voice_SwitchChannel(CHANNEL_AUTO);
    else if (iKey == PHONE_KEY_HANDFREE && !voice_IsCallCenterMode())
        OnHandfreeKey();
    else if (iKey != PHONE_KEY_WIRELESS_CLOSE)
        return CBaseRoutine::ProcessChannelKey(iKey, bRefresh);
    return true;
}

void CTalkRoutine::OnHandfreeKey()
{
    if (!voice_GetHandsetStatus() || !voice_GetHandfreeStatus() || m_pCallInfo->m_eTalkState != TALK_STATE_TALKING)
        return;

    if (configParser_GetConfigInt(cfg::GroupListenInTalkingEnable) == 1)
    {
        TALK_INFO("CTalkingUI : Open GroupListening\n");
        voice_SwitchChannel(CHANNEL_GROUP);
    }
    else
    {
        TALK_INFO("CTalkingUI : Forbid GroupListening,Open Handfree\n");
        voice_SwitchChannel(CHANNEL_HANDFREE);
    }
}

bool CTalkRoutine::ProcessFuncKey(int iKey, const std::string&, bool& bRefresh, bool& bPassOn)
{
    bRefresh = OnKeyPress(iKey);
    if (bRefresh)
        bPassOn = false;
    return bRefresh;
}

bool CTalkRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    const bool bOnHold = m_pCallInfo->m_bLocalHold;
    switch (pAction->eAction)
    {
    case TALK_ACTION_CANCEL:
        return OnCancel(*pAction);
    case TALK_ACTION_NEW_CALL:
        EstablishNewDial(false);
        return true;
    case TALK_ACTION_ANSWER:
        m_pCallSession->ProcessIncomingCall(true);
        bRefresh = false;
        return true;
    case TALK_ACTION_REFUSE:
        m_pCallSession->ProcessIncomingCall(false);
        return true;
    case TALK_ACTION_HOLD:
        return OnHoldAction(true, HOLD_NORMAL, bRefresh);
    case TALK_ACTION_RESUME:
        return OnHoldAction(false, HOLD_NORMAL, bRefresh);
    case TALK_ACTION_TOGGLE_HOLD:
        return OnHoldAction(!bOnHold, HOLD_NORMAL, bRefresh);
    case TALK_ACTION_PUBLIC_HOLD:
        return OnHoldAction(!bOnHold, HOLD_PUBLIC, bRefresh);
    case TALK_ACTION_PRIVATE_HOLD:
        return OnHoldAction(!bOnHold, HOLD_PRIVATE, bRefresh);
    case TALK_ACTION_SWAP:
        SwapToAnother();
        return true;
    case TALK_ACTION_TRANSFER:
        return OnTransferAction(bRefresh);
    case TALK_ACTION_TRANSFER_TO_SESSION:
        return TransferToSession(static_cast<int>(pAction->wParam));
    case TALK_ACTION_CONFERENCE:
        if (!IsAllowConf())
            return Decline(bRefresh);
        EstablishConf();
        return true;
    case TALK_ACTION_TEXT_CHANGE:
        bRefresh = false;
        return pAction->pData == nullptr || OnTextChange(*static_cast<const std::string*>(pAction->pData));
    case TALK_ACTION_CONFIRM:
    case TALK_ACTION_PARK:
        return OnParkAction(static_cast<const char*>(pAction->pData));
    case TALK_ACTION_GROUP_PARK:
        callPark_GroupCallPark(m_pCallInfo->m_iCallID, m_pCallInfo->m_tRemoteInfo.strNumber,
                               m_pCallInfo->GetAccountID());
        return true;
    case TALK_ACTION_KEY_ACTIVITY:
    case TALK_ACTION_CLEAR_NOTICE:
        ExitTransFailedAlert();
        ExitParkFailed();
        return true;
    case TALK_ACTION_FLASH:
        bRefresh = false;
        return GetBindAccount() != nullptr && GetBindAccount()->SendOEMFlash(m_pCallInfo->m_iCallID);
    default:
        return OnDeviceAction(*pAction, bRefresh);
    }
}

/// The actions on the microphone, the speaker, the video and a door phone.
bool CTalkRoutine::OnDeviceAction(const DataUI2Logic& action, bool& bRefresh)
{
    const bool bTalking = m_pCallInfo->m_eTalkState == TALK_STATE_TALKING;
    switch (action.eAction)
    {
    case TALK_ACTION_MUTE: {
        const bool bChanged = m_pCallSession->SetMute(MUTE_TOGGLE, false);
        RefreshFor(UPDATE_MUTE, bRefresh);
        return bChanged;
    }
    case TALK_ACTION_GROUP_LISTEN:
        if (!bTalking)
            return Decline(bRefresh);
        voice_SwitchChannel(CHANNEL_GROUP);
        return true;
    case TALK_ACTION_VIDEO_LAYOUT: {
        const auto* pLayout = static_cast<const DataVideoLayout*>(action.pData);
        return pLayout != nullptr && ReseizeVideo(pLayout->rcRemote, pLayout->rcLocal);
    }
    case TALK_ACTION_LOCAL_VIDEO_OFF:
    case TALK_ACTION_LOCAL_VIDEO_ON:
        if (bTalking)
        {
            ControlLocalVideo(action.eAction == TALK_ACTION_LOCAL_VIDEO_OFF);
            RefreshFor(UPDATE_VIDEO, bRefresh);
        }
        return true;
    case TALK_ACTION_FULL_SCREEN:
        m_pCallInfo->m_bFullScreen = action.wParam != 0;
        break;
    case TALK_ACTION_CAMERA_CONTROL:
        SetMobotixControl(static_cast<MOBOTIX_DEVICE_CTRL_TYPE>(action.wParam));
        break;
    case TALK_ACTION_OPEN_DOOR:
        OpenDoor();
        break;
    default:
        return false;
    }
    bRefresh = false;
    return true;
}

bool CTalkRoutine::OnHoldAction(bool bHold, HOLD_TYPE eType, bool& bRefresh)
{
    const bool bChanged = HoldRoutine(bHold, eType);
    RefreshFor(UPDATE_HOLD, bRefresh);
    return bChanged;
}

bool CTalkRoutine::OnCancel(const DataUI2Logic& action)
{
    if (m_bInPark)
        ExitPrePark();
    else if (m_pCallInfo->m_bLocalHold && action.wParam == CANCEL_BY_REQUEST)
        return false;
    else
        HangUp();
    return true;
}

bool CTalkRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;
    if (IsTransferKey(pKey->GetDsskeyType()))
        return OnTransferKey(pKey, bRefresh);

    switch (pKey->GetDsskeyType())
    {
    case DT_CONFERENCE:
        return CallConferenceKey(pKey);
    case DT_MEET_ME:
        return TalkManager().CallOutByDsskey(AsSessionKey(pKey), false, "");
    case DT_PREFIX:
        return TalkManager().EnterDialUI(pKey->GetValue(), DEFAULT_ACCOUNT_ID, TALK_CALLOUT_NORMAL);
    default:
        return StartCallOfKey(pKey, bRefresh);
    }
}

bool CTalkRoutine::CallConferenceKey(CDssKey* pKey)
{
    if (VisibleSessionCount() != 1 || pKey->GetValue().empty())
        return false;

    TalkManager().EnterCallOut(pKey->GetValue(), "", m_pCallInfo->GetAccountID(), true, nullptr);
    return true;
}

bool CTalkRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;

    const DssKey_Type eType = pKey->GetDsskeyType();
    if (eType == DT_LINE)
        return OnOwnLineKey();
    if (!IsNumberKey(eType) && eType != DT_MEET_ME)
        return Decline(bRefresh);

    HangUp();
    return true;
}

bool CTalkRoutine::OnOwnLineKey()
{
    if (!m_bTranRequested || !m_pCallInfo->m_bLocalHold)
        HoldRoutine(!m_pCallInfo->m_bLocalHold);
    return !m_pCallInfo->m_bLocalHold ||
           TalkManager().EnterDialUI("", m_pCallInfo->GetAccountID(), TALK_CALLOUT_NORMAL);
}
