// The dial screen: its number, its tones and its timers.

#include <callcore/DialRoutine.h>

#include "RoutineSupport.h"

#include <callcore/DialRuleController.h>
#include <callcore/DsskeyBindManager.h>
#include <callview/TalkUI.h>
#include <keypanel/DssKeyLine.h>
#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <padlock/KeyGuard.h>
#include <prefs/SettingApi.h>
#include <pushpages/XmlBrowserApi.h>
#include <sharedline/SharedLineApi.h>

namespace
{
constexpr int AUTO_QUIT_MS = 15000;
constexpr int MESSAGE_TONE_MS = 300;
/// Dial-now rules are tried this long after the last change. The wait counts towards the dial-now delay.
constexpr int DIAL_NOW_CHECK_MS = 500;

bool IsOnlyEmergencyAllowed()
{
    return keyGuard_IsEnable() && keyGuard_IsLock() && keyGuard_GetKeyGuardType() == KGT_ALL_KEYS;
}

TONE_TYPE UnreadMessageTone(const CAccount* pAccount)
{
    if (pAccount == nullptr)
        return TONE_ANY;
    if (pAccount->GetUnReadVoiceMailCount() > 0)
        return TONE_VOICE_MAIL;
    return Setting_GetAccountUnRead(pAccount->GetAccountId()) > 0 ? TONE_TEXT_MESSAGE : TONE_ANY;
}
} // namespace

void CDialRoutine::AfterRoutineCreate(void* pParam)
{
    xmlbrowser_HideXmlBrowser(true);
    StoreNumber(pParam);
    voice_SwitchEHSStatus();
    if (!CheckBLA())
        return;

    SetHotLine();
    SetMSGTone(TONE_ANY);
    TalkManager().StopAutoRedial();
    SetPickupDialAfterCreate();
}

void CDialRoutine::BeforeRoutineDestroy(bool)
{
    CancelMSGTone();
    StopDialTone();
}

void CDialRoutine::BeforeExit()
{
    m_pCallInfo->m_bSaveCallLog = false;
}

void CDialRoutine::OnFocusEvent(bool bFocused)
{
    if (bFocused)
    {
        m_timerDialTone.Start(NEXT_PASS_MS);
        SetAutoDialAndQuitTimer();
        return;
    }
    m_timerDialTone.Cancel();
    CancelAutoDial();
    CancelAutoQuit();
    StopDialTone();
}

bool CDialRoutine::OnTimer(uintptr_t uTimerId, bool& bRefresh)
{
    if (m_timerDialTone.Expire(uTimerId) || m_timerMessageTone.Is(uTimerId))
    {
        if (m_timerMessageTone.Is(uTimerId))
            CancelMSGTone();
        PlayDialTone();
        bRefresh = false;
    }
    else if (m_timerDialNowCheck.Expire(uTimerId))
        DialNow();
    else if (m_timerAutoDial.Expire(uTimerId))
        bRefresh = ReadInput() && CallOut(m_strNumber);
    else if (m_timerHotLine.Expire(uTimerId))
        bRefresh = IsHotLineDue() && CallOut(configParser_GetConfigString(cfg::HotlineNumber));
    else if (m_timerAutoQuit.Expire(uTimerId))
        Close();
    else if (m_timerInvalidBLA.Is(uTimerId))
        ShowInvalidBLA();
    else
        return false;
    return true;
}

bool CDialRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    if (msg.message != PHONE_MSG_BLA_SEIZE_LINE)
        return false;

    if (msg.lParam != 0)
    {
        m_bSeizeBeforeCall = false;
        return true;
    }
    ShowInvalidBLA();
    bRefresh = true;
    return true;
}

void* CDialRoutine::GetDataToUI()
{
    if (m_pCallSession->InPreConf())
        return FillRecord(DIAL_TYPE_CONFERENCE);
    return FillRecord(m_bPickupDial ? DIAL_TYPE_PICKUP : DIAL_TYPE_NORMAL);
}

DataDial* CDialRoutine::FillRecord(DIAL_TYPE eType)
{
    m_data.eType = eType;
    m_data.strNumber = m_strNumber;
    m_data.pCallInfo = m_pCallInfo;
    m_data.bTLS = m_pCallInfo->IsTLSEncrypt();
    return &m_data;
}

bool CDialRoutine::DialByCurrentRoutine(const std::string& strNumber, const std::string& strName, int iAccountID)
{
    if (strNumber.empty())
        return false;

    if (iAccountID != DEFAULT_ACCOUNT_ID)
        MoveToAccount(iAccountID);
    return CallOut(strNumber, strName);
}

bool CDialRoutine::CallOut(const std::string& strNumber, const std::string& strName)
{
    if (strNumber.empty())
        return false;
    if (IsOnlyEmergencyAllowed() && !keyGuard_IsEmergencyNumber(strNumber))
        return true;

    std::string strTarget = strNumber;
    if (m_bPickupDial)
    {
        m_pCallInfo->m_eCalloutType = TALK_CALLOUT_DIRECTED_PICKUP;
        if (GetBindAccount() != nullptr)
            strTarget.insert(0, acc_GetPickupCodeByType(m_pCallInfo->GetAccountID(), PICKUP_DIRECTED));
    }

    const CallOut_Param param;
    TalkManager().ProcessCallOut(m_pCallSession, m_pCallInfo, strTarget.c_str(), strName, &param, m_bSeizeBeforeCall);
    return true;
}

bool CDialRoutine::Redial()
{
    const std::string strLast = configParser_GetConfigString(cfg::RedialNumber);
    if (strLast.empty())
        return false;

    if (!m_strNumber.empty() && m_strNumber != strLast)
        m_strNumber = strLast;
    else
        CallOut(strLast, configParser_GetConfigString(cfg::RedialName));
    return true;
}

void CDialRoutine::ChangeAccount(int iAccountID)
{
    if (iAccountID < 0 || iAccountID >= USER_ACCOUNT_COUNT)
        return;

    TALK_INFO("ChangeAccount[%d]\n", iAccountID);
    MoveToAccount(iAccountID);
    CallOut(m_strNumber);
}

void CDialRoutine::MoveToAccount(int iAccountID)
{
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(iAccountID);
    if (pAccount == nullptr || pAccount == GetBindAccount())
        return;

    CDsskeyBindManager* pBinder = CDsskeyBindManager::GetInstance();
    auto* pOldLineKey = dynamic_cast<CDssKeyLine*>(pBinder->GetDsskeyBySession(m_pCallSession, true));
    pBinder->DeleteBindBySession(m_pCallSession);
    if (m_pCallInfo->GetBLAType() == BLA_TYPE_APPEARANCES)
        bsSCA_SeizeLine(m_pCallInfo, false);

    m_pCallInfo->m_pSipAccount = pAccount;
    pBinder->AddBinder(m_pCallSession, pAccount);
    pBinder->ProcessAfterBind(m_pCallSession);
    Sessions().ReBindLineDsskey(pOldLineKey);
}

void CDialRoutine::StoreNumber(const void* pszNumber)
{
    if (pszNumber != nullptr)
        m_strNumber = static_cast<const char*>(pszNumber);
}

bool CDialRoutine::ReadInput()
{
    // The field on screen is the focused session's; a timer may run out after the focus has moved on.
    if (m_pCallSession->IsFocusedSession())
        m_strNumber = talkUI_GetInputContent();
    return !m_strNumber.empty();
}

void CDialRoutine::SetDialedNumber(const std::string& strNumber)
{
    SetAutoQuit();
    SetAutoDial(false);
    m_strNumber = strNumber;
    PlayDialTone();
}

bool CDialRoutine::OnTextChange(const char* pszText)
{
    if (pszText == nullptr || m_strNumber == pszText)
        return false;

    CancelHotLine();
    SetDialedNumber(pszText);
    DialNowDelay();
    return false;
}

bool CDialRoutine::CheckBLA()
{
    if (!NeedsSharedLine())
        return true;
    if (m_pCallInfo->GetBLAType() == BLA_TYPE_APPEARANCES && !TakeFreeAppearance())
        return false;

    bsSCA_SeizeLine(m_pCallInfo, true);
    return true;
}

void CDialRoutine::SetPickupDialAfterCreate()
{
    const CDssKey* pKey = CDsskeyBindManager::GetInstance()->GetDsskeyBySession(m_pCallSession, false);
    m_bPickupDial = (pKey != nullptr && pKey->GetDsskeyType() == DT_PICKUP) ||
                    m_pCallInfo->m_eCalloutType == TALK_CALLOUT_DIRECTED_PICKUP;
    if (m_bPickupDial)
        TALK_INFO(" Directed Pickup Call \n");
}

bool CDialRoutine::IsNeedToPlayDialTone() const
{
    return !m_timerInvalidBLA.IsRunning() &&
           (m_strNumber.empty() || m_strNumber == configParser_GetConfigString(cfg::ReDialtoneNumber));
}

void CDialRoutine::PlayDialTone()
{
    if (m_timerMessageTone.IsRunning())
        return;
    if (!IsNeedToPlayDialTone())
    {
        StopDialTone();
        return;
    }

    const CAccount* pAccount = GetBindAccount();
    const bool bRegistered = pAccount != nullptr && pAccount->IsAccountUsable() && !pAccount->IsDirectIPAccount();
    voice_PlayTone(!bRegistered && IsSettingOn(cfg::EnablePartitionTone) ? TONE_PARTITION_DIAL : TONE_DIAL);
}

void CDialRoutine::StopDialTone()
{
    voice_StopTone(TONE_DIAL);
    voice_StopTone(TONE_PARTITION_DIAL);
}

void CDialRoutine::SetMSGTone(TONE_TYPE eTone)
{
    if (eTone == TONE_ANY && m_strNumber.empty())
        eTone = UnreadMessageTone(GetBindAccount());
    if (eTone == TONE_ANY)
        return;

    m_timerMessageTone.Start(MESSAGE_TONE_MS);
    voice_PlayTone(eTone);
}

void CDialRoutine::CancelMSGTone()
{
    if (m_timerMessageTone.Cancel())
        voice_StopTone(TONE_ANY);
}

void CDialRoutine::PreOnPhoneKeyPress()
{
    CancelHotLine();
    SetAutoDialAndQuitTimer();
}

void CDialRoutine::SetAutoDialAndQuitTimer()
{
    SetAutoDial(false);
    SetAutoQuit();
}

void CDialRoutine::SetAutoDial(bool bDialNow)
{
    if (!bDialNow)
        m_timerAutoDial.Start(SettingAsDelay(cfg::InterDigitTime));
    else if (IsSettingOn(cfg::IsVelmo))
        m_timerAutoDial.Start(NEXT_PASS_MS);
    else
        m_timerAutoDial.Start(SettingAsDelay(cfg::DialNowDelay) - DIAL_NOW_CHECK_MS);
}

void CDialRoutine::SetAutoQuit()
{
    m_timerAutoQuit.Start(AUTO_QUIT_MS);
}

void CDialRoutine::DialNowDelay()
{
    m_timerDialNowCheck.Start(DIAL_NOW_CHECK_MS);
}

bool CDialRoutine::DialNow()
{
    if (!CDialRuleController::GetControllerInstance()->IsDialNowNumber(m_strNumber, m_pCallInfo->GetAccountID()))
        return false;

    SetAutoDial(true);
    return true;
}

bool CDialRoutine::IsHotLineDue() const
{
    return m_strNumber.empty() && VisibleSessionCount() == 1 &&
           !configParser_GetConfigString(cfg::HotlineNumber).empty();
}

void CDialRoutine::SetHotLine()
{
    if (IsHotLineDue())
        m_timerHotLine.Start(SettingAsDelay(cfg::HotlineDelay));
}
