#include "CallCenterKeys.h"

#include "../KeyLog.h"
#include "../Neighbours.h"

#include <baseview/BaseUI.h>
#include <callcore/CallInfo.h>
#include <callcore/SingleSession.h>
#include <keypanel/DssKeyManager.h>
#include <keypanelview/DssKeyUI.h>
#include <kva/Clock.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/SipEvents.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace
{

constexpr char LOGIN_PAGE[] = "hoteling_login";
constexpr char AGENT_STATE_PAGE[] = "acd_status_select";
constexpr char DISPOSITION_PAGE[] = "disposition_code";
constexpr char ESCALATION_PAGE[] = "emergency_escalation";

constexpr int ALL_KEYS = -1;

bool IsAutoAvailableOn()
{
    return IsSettingOn(cfg::EnableACDAutoAvailable) && !IsSettingOn(cfg::EnableACDBroadsoft);
}

int GetAutoAvailableMs()
{
    const int nSeconds = std::clamp(configParser_GetConfigInt(cfg::ACDAutoAvailableTime), 0, INT_MAX / MS_PER_SECOND);
    return nSeconds * MS_PER_SECOND + 1;
}

/// The call that a hosted request is about: the focused one, or NO_CALL_ID while the phone has none. Nothing when no
/// request can be made now.
std::optional<int> GetRequestCallId()
{
    if (talkLogic_IsSessionPlayingRing() || !IsSettingOn(cfg::BSFTActive))
        return std::nullopt;
    if (!talkLogic_SessionExist())
        return NO_CALL_ID;

    const auto* pSession = dynamic_cast<const CSingleSession*>(GetFocusedSession());
    if (pSession == nullptr || pSession->GetCallInfo() == nullptr)
        return std::nullopt;
    return pSession->GetCallInfo()->m_iCallID;
}

void OpenPageForCall(const char* pszPage, int nCallId)
{
    SubMenuData request(pszPage);
    request.m_pPageData = &nCallId;
    BaseUI_CreateSubPage(request);
}

void FlashACDStatus(int nAbsoluteIndex, int nStatus)
{
    if (nStatus < ACD_STATUS_LOGGED_OFF || nStatus > ACD_STATUS_WRAP_UP)
        return;

    GetDsskeyManagerInstance()->ForEachAttachedKey<CDssKeyACD>([=](CDssKeyACD& key) {
        if (nAbsoluteIndex == ALL_KEYS || nAbsoluteIndex == DSSKEYINFO(key.GetKeyInfo()).GetAbsoluteIndex())
            key.ProcessACDStatus(static_cast<ACD_STATUS>(nStatus));
    });
}

void FlashHotelingStatus(bool bLoggedIn)
{
    GetDsskeyManagerInstance()->ForEachAttachedKey<CDssKeyHoteling>(
        [=](CDssKeyHoteling& key) { key.ProcessHotelingStatus(bLoggedIn); });
}

/// The SIP stack names a key in wParam, the call center library an account.
int OnACDMessage(msgObject& msg)
{
    KEY_INFO("TalkLogic: ACD_STATUS %d\n", msg.SignedLParam());
    if (msg.message == PHONE_MSG_ACD_STATUS_UPDATE)
    {
        FlashACDStatus(msg.SignedWParam(), msg.SignedLParam());
    }
    else
    {
        FlashACDStatus(ALL_KEYS, msg.SignedLParam());
        GetDsskeyManagerInstance()->UpdateLinekeyLable(msg.SignedWParam());
    }
    return 1;
}

int OnHotelingMessage(msgObject& msg)
{
    KEY_INFO("TalkLogic: Hoteling_Status %d\n", msg.SignedLParam());
    FlashHotelingStatus(msg.SignedLParam() == HOTELING_STATUS_LOGGED_IN);
    GetDsskeyManagerInstance()->UpdateLinekey(msg.SignedWParam());
    return 1;
}

} // namespace

void RegisterAcdMSGHandler()
{
    KvaMsgHandler_RegisterMsgHandle(PHONE_MSG_ACD_STATUS_UPDATE, PHONE_MSG_ACD_STATUS_UPDATE, OnACDMessage);
    KvaMsgHandler_RegisterMsgHandle(ACD_NOTIFY_STATUS_CHANGED, ACD_NOTIFY_STATUS_CHANGED, OnACDMessage);
    KvaMsgHandler_RegisterMsgHandle(HOTELING_NOTIFY_STATUS_CHANGED, HOTELING_NOTIFY_STATUS_CHANGED, OnHotelingMessage);
}

void CDssKeyACD::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKey::InitDssKeyImpl(data);
    ProcessACDStatus(ACD_GetAcdStatus());
}

void CDssKeyACD::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    data.iLine = m_iAccountId;
    ProcessACDStatus(ACD_GetAcdStatus());
}

void CDssKeyACD::ProcessACDStatus(ACD_STATUS eStatus)
{
    m_iAccountId = ACD_GetAccountId();
    ShowStatus(eStatus);
    if (!IsAutoAvailableOn())
        return;

    if (eStatus == ACD_STATUS_UNAVAILABLE)
        m_timerAutoAvailable.Start(GetAutoAvailableMs());
    else
        m_timerAutoAvailable.Stop();
}

void CDssKeyACD::ShowStatus(ACD_STATUS eStatus) const
{
    switch (eStatus)
    {
    case ACD_STATUS_LOGGED_OFF:
        return TurnOffLight();
    case ACD_STATUS_AVAILABLE:
        return ShowFeatureLight(DSS_COLOR_GREEN, DSS_FLUSH_STEADY);
    case ACD_STATUS_UNAVAILABLE:
        return ShowFeatureLight(DSS_COLOR_GREEN, DSS_FLUSH_MEDIUM);
    case ACD_STATUS_WRAP_UP:
        KEY_DEBUG("Light Wrap_up:\n");
        return ShowFeatureLight(DSS_COLOR_RED, DSS_FLUSH_STEADY);
    default:
        return;
    }
}

bool CDssKeyACD::OnTimer(uintptr_t uTimerId)
{
    if (uTimerId != m_timerAutoAvailable.Id())
        return false;

    m_timerAutoAvailable.Stop();
    return IsAutoAvailableOn() && ACD_ReqChangeACDStatus(ACD_ACTION_READY);
}

bool CDssKeyACD::OnKeyPress()
{
    if (!CallCenter_IsACDOn())
        return false;

    if (ACD_GetAcdStatus() != ACD_STATUS_LOGGED_OFF)
        BaseUI_CreateSubPage(AGENT_STATE_PAGE, 0);
    else if (Get_ACDType() == ACD_TYPE_BROADSOFT)
        ACD_ReqLogin();
    else if (Get_ACDType() == ACD_TYPE_COSMOCOM)
        BaseUI_CreateSubPage(LOGIN_PAGE, 0);
    return true;
}

bool CDssKeyHoteling::OnKeyPress()
{
    if (!CallCenter_IsHotelingOn() || !IsSettingOn(cfg::BSFTActive))
        return false;

    if (CallCenter_GetHotelingStatus() == HOTELING_STATUS_LOGGED_IN)
    {
        KEY_INFO("logout!!!\n");
        return CallCenter_Logout();
    }
    BaseUI_CreateSubPage(LOGIN_PAGE, 0);
    return false;
}

bool CDsskeyACDTrace::OnKeyPress()
{
    const std::optional<int> callId = GetRequestCallId();
    return CallCenter_IsTraceOn() && callId && CallCenter_OriginatedTrace(*callId);
}

bool CDsskeyDispositionCode::OnKeyPress()
{
    const std::optional<int> callId = GetRequestCallId();
    if (!CallCenter_IsDispCodeOn() || !callId)
        return false;

    if (m_strValue.empty())
        OpenPageForCall(DISPOSITION_PAGE, *callId);
    else
        CallCenter_SendDispCode(m_strValue, *callId);
    return true;
}

bool CDsskeyEmergencyEscalation::OnKeyPress()
{
    const std::optional<int> callId = GetRequestCallId();
    if (!CallCenter_IsEmergencyEscalationOn() || !callId || !talkLogic_SessionExist())
        return false;
    if (!m_strValue.empty())
        return CallCenter_EmergencyEscalation(m_strValue, *callId);

    OpenPageForCall(ESCALATION_PAGE, *callId);
    return true;
}
