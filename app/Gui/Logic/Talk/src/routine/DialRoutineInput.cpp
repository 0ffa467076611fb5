// The dial screen: what its keys, actions and programmable keys do.

#include <callcore/DialRoutine.h>

#include "RoutineSupport.h"

#include <callcore/MulticastPage.h>
#include <holdbay/CallParkApi.h>
#include <lines/Lines.h>
#include <prefsview/SettingUI.h>

namespace
{
bool DoesSendKeySound()
{
    return configParser_GetConfigInt(cfg::VolumeSendKeySoundOn) == 1;
}
} // namespace

bool CDialRoutine::ProcessFuncKey(int iKey, const std::string& strLabel, bool& bRefresh, bool& bPassOn)
{
    if (!strLabel.empty())
        PlaySoftkeyDTMF(iKey, strLabel);
    else if (iKey == PHONE_KEY_DELETE && !IsNeedToPlayDialTone())
        voice_PlayDTMF(iKey, true);

    bRefresh = OnKeyPress(iKey);
    bPassOn = !bRefresh;
    return bRefresh;
}

void CDialRoutine::PlaySoftkeyDTMF(int iKey, const std::string& strLabel)
{
    const bool bSoftKey = iKey >= PHONE_KEY_SOFT1 && iKey <= PHONE_KEY_SOFT4;
    if (m_strNumber.empty() || !bSoftKey || strLabel != SEND_SOFTKEY_LABEL || !DoesSendKeySound())
        return;

    voice_PlayDTMF(iKey, true);
    PlayDialTone();
}

bool CDialRoutine::OnKeyPress(int iKey)
{
    PreOnPhoneKeyPress();
    return IsSendDigitKey(iKey) && ReadInput() && CallOut(m_strNumber);
}

bool CDialRoutine::IsSendDigitKey(int iKey) const
{
    // Lets feature codes begin with two pounds.
    const bool bSecondPound =
        iKey == PHONE_KEY_POUND && m_strNumber == "#" && configParser_GetConfigInt(cfg::EnableSendPoundKey) == 1;
    return ::IsSendDigitKey(iKey) && !bSecondPound;
}

bool CDialRoutine::IsPlayKeyDTMF(int iKey) const
{
    const bool bSends = !m_strNumber.empty() && (iKey == PHONE_KEY_OK || IsSendDigitKey(iKey));
    return bSends ? DoesSendKeySound() : IsDigitKey(iKey);
}

bool CDialRoutine::ProcessChannelKey(int iKey, bool& bRefresh)
{
    const bool bSpeakerOn = iKey == PHONE_KEY_HANDFREE && GetRoutineState() == RS_PREDIAL;
    const bool bGoesOffHook = bSpeakerOn || iKey == PHONE_KEY_OFF_HOOK || iKey == PHONE_KEY_WIRELESS_OPEN;
    if (!bGoesOffHook || !ReadInput())
        return CBaseRoutine::ProcessChannelKey(iKey, bRefresh);

    if (bSpeakerOn)
        voice_SwitchChannel(CHANNEL_HANDFREE);
    bRefresh = true;
    return CallOut(m_strNumber);
}

bool CDialRoutine::OnActionEvent(DataUI2Logic* pAction, bool& bRefresh)
{
    switch (pAction->eAction)
    {
    case TALK_ACTION_TEXT_CHANGE:
        return OnTextAction(*pAction);
    case TALK_ACTION_CONFERENCE:
        if (!m_pCallSession->InPreConf())
            return false;
        [[fallthrough]];
    case TALK_ACTION_CONFIRM:
        DialTarget(*pAction);
        return true;
    case TALK_ACTION_DIRECTED_PICKUP:
        return OnDirectedPickup(*pAction);
    case TALK_ACTION_GROUP_PICKUP:
        return OnGroupPickup();
    case TALK_ACTION_CANCEL:
        Close();
        return true;
    case TALK_ACTION_KEY_ACTIVITY:
        PreOnPhoneKeyPress();
        return Decline(bRefresh);
    case TALK_ACTION_REDIAL:
        bRefresh = Redial();
        return bRefresh;
    case TALK_ACTION_INPUT_STATE:
        OnInputState(pAction->wParam != 0);
        return Decline(bRefresh);
    case TALK_ACTION_CHANGE_ACCOUNT:
        ChangeAccount(static_cast<int>(pAction->wParam));
        return true;
    case TALK_ACTION_RETRIEVE_PARK:
        RetrieveOwnPark();
        return true;
    case TALK_ACTION_VOICE_MAIL:
        CallVoiceMail();
        return true;
    default:
        return false;
    }
}

bool CDialRoutine::OnTextAction(const DataUI2Logic& action)
{
    const auto* pText = static_cast<const std::string*>(action.pData);
    return pText != nullptr && OnTextChange(pText->c_str());
}

void CDialRoutine::DialTarget(const DataUI2Logic& action)
{
    if (const auto* pTarget = static_cast<const DataDialTarget*>(action.pData))
        CallOut(pTarget->strNumber, pTarget->strName);
    else
        CallOut(m_strNumber);
}

bool CDialRoutine::OnDirectedPickup(const DataUI2Logic& action)
{
    SipUserInfo& remote = m_pCallInfo->m_tRemoteInfo;
    if (const auto* pTarget = static_cast<const DataDialTarget*>(action.pData))
    {
        m_strNumber = remote.strNumber = pTarget->strNumber;
        remote.strName = pTarget->strName;
    }

    if (!m_strNumber.empty())
        return CallOut(m_strNumber, std::string(remote.strName));
    if (std::exchange(m_bPickupDial, true))
        return false;

    TALK_INFO("[TALK] Change to Directed Pickup Mode for Dial Routine!\n");
    return true;
}

bool CDialRoutine::OnGroupPickup()
{
    if (GetBindAccount() == nullptr)
        return false;

    m_pCallInfo->m_eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
    return CallOut(acc_GetPickupCodeByType(m_pCallInfo->GetAccountID(), PICKUP_GROUP));
}

void CDialRoutine::OnInputState(bool bActive)
{
    if (!m_pCallSession->IsFocusedSession())
        return;

    if (bActive)
    {
        SetAutoDialAndQuitTimer();
        return;
    }
    CancelAutoDial();
    CancelAutoQuit();
    CancelHotLine();
}

void CDialRoutine::RetrieveOwnPark()
{
    if (const CAccount* pAccount = GetBindAccount())
        callPark_RetrieveCallPark(pAccount->GetRegisterName(), pAccount->GetAccountId());
    Close();
}

void CDialRoutine::CallVoiceMail()
{
    const int iAccountID = m_pCallInfo->GetAccountID();
    Close();
    SettingUI_VoiceMailCallOut(iAccountID);
}

bool CDialRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;

    switch (pKey->GetDsskeyType())
    {
    case DT_CONFERENCE:
        return CallConferenceKey(pKey);
    case DT_PICKUP:
        CloseForNewCall();
        return TalkManager().DialByDsskey(AsSessionKey(pKey), true);
    case DT_CALL_PARK:
    case DT_VOICE_MAIL:
    case DT_INTERCOM:
    case DT_GROUP_PICKUP:
    case DT_BLF_LIST:
    case DT_MEET_ME:
        CallKey(pKey, {});
        return true;
    case DT_SPEED_DIAL:
    case DT_BLF:
        CallKey(pKey, m_strNumber + CallOutNumberOf(pKey));
        return true;
    case DT_LINE:
        ReopenOnLine(pKey);
        return true;
    case DT_PAGING:
        return CMulticastPage::GetInstance()->CallPageOut(pKey->GetLabel(), CallOutNumberOf(pKey), AsSessionKey(pKey));
    case DT_PREFIX:
        SetDialedNumber(pKey->GetValue());
        return true;
    default:
        return Decline(bRefresh);
    }
}

bool CDialRoutine::CallConferenceKey(CDssKey* pKey)
{
    if (!m_pCallSession->InPreConf() || pKey->GetValue().empty())
        return false;

    const int iAccountID = m_pCallInfo->GetAccountID();
    CloseForNewCall();
    TalkManager().EnterCallOut(pKey->GetValue(), "", iAccountID, true, nullptr);
    return true;
}

void CDialRoutine::CallKey(CDssKey* pKey, const std::string& strNumber)
{
    CloseForNewCall();
    TalkManager().CallOutByDsskey(AsSessionKey(pKey), true, strNumber);
}

void CDialRoutine::ReopenOnLine(CDssKey* pLineKey)
{
    const std::string strTyped = m_strNumber;
    CloseForNewCall();
    TalkManager().EnterDialUI(AsSessionKey(pLineKey), strTyped);
}

bool CDialRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || !HasFocus())
        return false;
    if (!IsCallKey(pKey->GetDsskeyType()) && pKey->GetDsskeyType() != DT_MEET_ME)
        return Decline(bRefresh);

    Close();
    return true;
}

bool CDialRoutine::ProcessUnFocusSessionInDsskey(CDssKeyBindSession* pKey, bool& bRefresh)
{
    if (pKey == nullptr || pKey->GetDsskeyType() != DT_LINE)
        return Decline(bRefresh);

    TakeFocus();
    return true;
}
