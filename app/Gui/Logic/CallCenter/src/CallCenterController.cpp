/*
 * Keeps the agent's model and the guest in step with the SIP stack and tells the screens of each
 * change. Requests go out through Login and Logout; the answers come back later as messages, which
 * ProcessMessage hands to one handler per kind. Two flags carry an intention across that gap:
 * m_bAgentLoginDue for an agent who must wait for the guest's login, and m_bGuestLogoutDue for a
 * guest who must wait for the agent's logout. The model object is replaced with the agent's
 * account, so a pointer to it must not be kept across messages.
 */
#include "CallCenterController.h"

#include "ACDModel.h"
#include "CallCenterLog.h"

#include <kvamsg/KvaMsgHandler.h>
#include <lamps/LedLamp.h>
#include <lines/Account.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>

namespace
{

constexpr int AGENT_LOGIN_DELAY_MS = 1000;
constexpr int FEATURES_SUBSCRIBED = 1;

// MyInit registers these and ProcessMessage has a case for each. A new message needs an entry in
// both places, or it is either not delivered or dropped without a word.
constexpr unsigned CALL_CENTER_MESSAGES[] = {
    BROAD_MSG_LINE_STATE,
    ACD_NOTIFY_SERVER_STATUS,
    PHONE_MSG_HOTELING_STATUS,
    PHONE_MSG_ACD_QUEUE_STATUS,
    PHONE_MSG_ACD_STATUS_UPDATE,
    PHONE_MSG_ACD_COSMOCOM_UPDATE,
    PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT,
};

// The text travels as a pointer with its length, and the length leaves out the terminating zero.
// Without a text the length is 0.
void NotifyState(unsigned uNotification, int nAccountId, int nState, const std::string& strText = {})
{
    KvaMsgHandler_NotifyAppEx(false, uNotification, nAccountId, nState, static_cast<int>(strText.size()),
                              strText.data());
}

} // namespace

CallCenterController* CallCenterController::m_pInst = nullptr;

CallCenterController* CallCenterController::GetInstance()
{
    if (m_pInst == nullptr)
    {
        // The pointer is set before MyInit runs, so a call of GetInstance during the set-up finds
        // this object instead of creating a second one.
        m_pInst = new CallCenterController;
        m_pInst->MyInit();
    }
    return m_pInst;
}

bool CallCenterController::Login(ACDLogin& login)
{
    // Without bACD the login is the guest's, and an agent login may follow it by itself. With it,
    // the agent logs in directly with the credentials given.
    if (!login.bACD)
        return LoginGuest(login);

    acd_accout record = MakeLoginRecord(login.strUserId, login.strPassword);
    return m_pAcdModel->ReqLogin(&record);
}

bool CallCenterController::Logout()
{
    // The agent goes first. If the model already reads logged off, there is no answer to wait for
    // and the guest follows at once; otherwise the flag leaves the guest's logout to the handler
    // that receives the agent's new state. True does not mean that the logout is complete.
    m_pAcdModel->ReqChangeACDStatus(ACD_ACTION_LOGGED_OFF);
    if (m_pAcdModel->GetAcdStatus() == ACD_STATUS_LOGGED_OFF)
        LogoutGuest();
    else
        m_bGuestLogoutDue = true;
    return true;
}

ACDModel* CallCenterController::GetHostedModel()
{
    return dynamic_cast<ACDModel*>(m_pAcdModel.get());
}

bool CallCenterController::IsQueueStatusOn() const
{
    // Only the value 1 counts as on, here and in the other switches below; any other value reads
    // as off.
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableQueueStatus) == 1;
}

bool CallCenterController::IsEnableQueueStatusLightOn() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableQueueStatusLight) == 1;
}

bool CallCenterController::IsCallInfoOn() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableCallInfo) == 1;
}

bool CallCenterController::IsEmergencyEscalationOn() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableEmergencyEscalation) == 1;
}

bool CallCenterController::IsDispCodeOn() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableDiapositionCode) == 1;
}

bool CallCenterController::IsTraceOn() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountEnableOriginatedTrace) == 1;
}

int CallCenterController::GetCallInfoShowTime() const
{
    return m_pAcdModel->GetAccountSetting(cfg::AccountShowCallInfoTime);
}

void CallCenterController::MyInit()
{
    // The model must exist before the handlers are registered, since they use m_pAcdModel without
    // testing it.
    SetACDModelByAccID(CAccountManager::GetInstance()->GetACDAccountId());
    for (const unsigned uMessage : CALL_CENTER_MESSAGES)
    {
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, [](msgObject& msg) {
            GetInstance()->ProcessMessage(msg);
            return 0;
        });
    }
}

// Picks the model by the account: none found gives the plain base model, a hosted server with the
// feature active gives ACDModel, and everything else gives the Cosmocom one. A hosted account with
// BSFTActive at 0 thus gets the Cosmocom model too. The former model is destroyed together with
// its status, so whatever still needs it has to be done before this call.
void CallCenterController::SetACDModelByAccID(int nAccountId)
{
    if (CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId) == nullptr)
        m_pAcdModel = std::make_unique<CACDModelBase>();
    else if (configParser_GetAccountInt(cfg::AccountSIPServerType, nAccountId) == SERVER_TYPE_HOSTED &&
             configParser_GetConfigInt(cfg::BSFTActive) != 0)
        m_pAcdModel = std::make_unique<ACDModel>();
    else
        m_pAcdModel = std::make_unique<CACDModelCosmocom>();
    m_pAcdModel->SetAccountId(nAccountId);
}

bool CallCenterController::LoginGuest(const ACDLogin& login)
{
    if (!m_hoteling.ReqChangeHotelingStatus(
            {login.strUserId, login.strPassword, HOTELING_ACTION_LOGIN, login.bRemember}))
        return false;

    // A logout that still waits for the agent was meant for the guest before.
    m_bGuestLogoutDue = false;
    // Runs until the server reports any guest state. If none comes in time, OnTimeoutMessage drops
    // the waiting agent login and tells the screens.
    m_timerGuestLogin.SetSingleShot(CALL_CENTER_ANSWER_MS, [this] { OnTimeoutMessage(); });
    if (configParser_GetAccountInt(cfg::AccountEnableACD, m_hoteling.GetAccountId()) == 1)
    {
        ACD_INFO("later login ACD!\n");
        // The agent is to work on the guest's account, so the model is rebuilt for it now,
        // although its login is sent only after the guest is in.
        SetACDModelByAccID(m_hoteling.GetAccountId());
        m_bAgentLoginDue = true;
    }
    return true;
}

void CallCenterController::LogoutGuest()
{
    // Cleared first, so that a later report of a logged-off agent does not send the guest's logout
    // again.
    m_bGuestLogoutDue = false;
    m_hoteling.ReqChangeHotelingStatus({.eAction = HOTELING_ACTION_LOGOUT});
}

void CallCenterController::ProcessMessage(msgObject& msg)
{
    ACD_INFO("ACD Message(%d), wParam(%d)\n", msg.message, msg.SignedWParam());
    switch (msg.message)
    {
    case ACD_NOTIFY_SERVER_STATUS:
        return OnAgentState(msg);
    case BROAD_MSG_LINE_STATE:
        return OnLineState(msg.SignedWParam(), IsRegisteredState(msg.SignedLParam()));
    case PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT:
        return OnFeaturesSubscribed(msg.SignedWParam(), msg.SignedLParam());
    case PHONE_MSG_ACD_STATUS_UPDATE:
    case PHONE_MSG_ACD_COSMOCOM_UPDATE:
        return OnCosmocomReport(msg);
    case PHONE_MSG_HOTELING_STATUS:
        return OnGuestState(msg);
    case PHONE_MSG_ACD_QUEUE_STATUS:
        return OnQueueStatus(msg);
    }
}

void CallCenterController::OnAgentState(const msgObject& msg)
{
    // States of other accounts are not this agent's and are ignored.
    if (msg.SignedWParam() != m_pAcdModel->GetAccountId())
        return;

    const auto eStatus = static_cast<ACD_STATUS>(msg.SignedLParam());
    m_pAcdModel->SetStatus(eStatus);
    // The sender counts the text's terminating zero in; the code must match the reasons' codes without it.
    std::string strReason = msg.ExtraText();
    ACDModel* pHosted = GetHostedModel();
    if (pHosted != nullptr)
    {
        // The model takes the bare code and its own answer replaces it, so the screens receive
        // what GetCurReason yields and not the code as received. Other agents' text is passed on
        // unchanged.
        pHosted->SetCurReason(strReason);
        pHosted->GetCurReason(strReason);
    }
    NotifyState(ACD_NOTIFY_STATUS_CHANGED, m_pAcdModel->GetAccountId(), eStatus, strReason);

    // This is the second half of Logout. It runs after the model and the screens have the new
    // state.
    if (m_bGuestLogoutDue && eStatus == ACD_STATUS_LOGGED_OFF)
        LogoutGuest();
    if (pHosted != nullptr && pHosted->UpdateQueueSubscription() && IsEnableQueueStatusLightOn())
    {
        ledlamp::ledlamp_PostEvent(ledlamp::LE_POWER_DOWN, false);
        ledlamp::ledlamp_PostEvent(ledlamp::LE_ACD_ALERT, false);
        ledlamp::ledlamp_PostEvent(ledlamp::LE_POWER_ON, true);
    }
}

void CallCenterController::OnLineState(int nAccountId, bool bUsable)
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr)
        return;

    ACD_INFO("bAccountOldUsable = %d\n", bUsable);
    if (bUsable)
        OnAccountUsable(*pAccount);
    else
        OnAccountLost(nAccountId);
}

void CallCenterController::OnAccountLost(int nAccountId)
{
    if (nAccountId == m_pAcdModel->GetAccountId())
    {
        // The request and the notification still need the old account, so the model is replaced
        // last. The invalid id then leaves a base model, and IsACDOn turns false.
        m_pAcdModel->ReqChangeACDStatus(ACD_ACTION_LOGGED_OFF);
        NotifyState(ACD_NOTIFY_STATUS_CHANGED, nAccountId, ACD_STATUS_LOGGED_OFF);
        SetACDModelByAccID(INVALID_ACCOUNT_ID);
    }
    if (nAccountId == m_hoteling.GetAccountId())
    {
        // LogoutGuest finds its account through the id that is cleared two steps later. An account
        // that serves both agent and guest passes through both blocks, the agent's first.
        LogoutGuest();
        NotifyState(HOTELING_NOTIFY_STATUS_CHANGED, nAccountId, HOTELING_STATUS_LOGGED_OUT);
        m_hoteling.SetAccountId(INVALID_ACCOUNT_ID);
    }
}

void CallCenterController::OnAccountUsable(const CAccount& account)
{
    // An account is taken only while there is none, so the first usable one with its switch on
    // keeps the role until it is lost. The notification goes out even if this account was not
    // taken, and then carries the id that was there before.
    if (!IsACDOn())
    {
        ACD_INFO("acd:%d,accountusable : %d\n", account.GetACDSwitch(), account.IsAccountUsable());
        if (account.GetACDSwitch() && account.IsAccountUsable())
            SetACDModelByAccID(account.GetAccountId());
        NotifyState(ACD_NOTIFY_STATUS_CHANGED, m_pAcdModel->GetAccountId(), ACD_STATUS_LOGGED_OFF);
    }
    if (!IsHotelingOn())
    {
        ACD_INFO("Hoteling:%d,accountusable : %d\n", account.GetHotelingSwitch(), account.IsAccountUsable());
        if (account.GetHotelingSwitch() && account.IsAccountUsable())
            m_hoteling.SetAccountId(account.GetAccountId());
        NotifyState(HOTELING_NOTIFY_STATUS_CHANGED, m_hoteling.GetAccountId(), HOTELING_STATUS_LOGGED_OUT);
    }
}

void CallCenterController::OnFeaturesSubscribed(int nAccountId, int nResult)
{
    ACD_INFO("PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT(%d,%d)\n", nAccountId, nResult);
    // The new subscription overtakes the delay. If it arrives 400 ms into the 1000 ms, the timer
    // is stopped and the agent logs in at once. Taking the flag with exchange keeps the timer and
    // this message from both sending a login.
    if (nResult == FEATURES_SUBSCRIBED && std::exchange(m_bAgentLoginDue, false) &&
        nAccountId == m_pAcdModel->GetAccountId())
    {
        m_timerAgentLogin.KillTimer();
        m_pAcdModel->ReqLogin(nullptr);
    }
}

void CallCenterController::OnCosmocomReport(const msgObject& msg)
{
    if (m_pAcdModel->Get_ACDType() != ACD_TYPE_COSMOCOM)
        return;

    // An update is only passed on to the screens; the other message changes the model's status as
    // well.
    if (msg.message == PHONE_MSG_ACD_COSMOCOM_UPDATE)
    {
        NotifyState(ACD_NOTIFY_COSMOCOM_UPDATE, m_pAcdModel->GetAccountId(), msg.SignedLParam());
        return;
    }

    m_pAcdModel->SetStatus(static_cast<ACD_STATUS>(msg.SignedLParam()));
    NotifyState(ACD_NOTIFY_COSMOCOM_STATUS, m_pAcdModel->GetAccountId(), msg.SignedLParam());
    // This agent's state comes only from here, so here the guest's logout waits for it.
    if (m_bGuestLogoutDue && m_pAcdModel->GetAcdStatus() == ACD_STATUS_LOGGED_OFF)
        LogoutGuest();
}

void CallCenterController::OnGuestState(const msgObject& msg)
{
    // Any answer ends the wait, a refusal included. In this message wParam holds the guest's state
    // and not an account id.
    m_timerGuestLogin.KillTimer();
    m_hoteling.SetStatus(static_cast<HOTELING_STATUS>(msg.SignedWParam()));
    m_hoteling.SetDisPlayName(msg.ExtraText());
    ACD_INFO("strDispalyName = %s\n", m_hoteling.GetDisPlayName().c_str());
    NotifyState(HOTELING_NOTIFY_STATUS_CHANGED, m_hoteling.GetAccountId(), m_hoteling.GetStatus(),
                m_hoteling.GetDisPlayName());

    // The agent follows only a guest who is logged in. The flag stays set during the delay, so
    // OnFeaturesSubscribed can still take the login over.
    if (m_bAgentLoginDue && m_hoteling.GetStatus() == HOTELING_STATUS_LOGGED_IN)
        m_timerAgentLogin.SetSingleShot(AGENT_LOGIN_DELAY_MS, [this] { OnTimeoutHotelMessage(); });
}

void CallCenterController::OnQueueStatus(const msgObject& msg)
{
    ACDModel* pHosted = GetHostedModel();
    // A queue report can arrive after the agent has left; it must then neither change the model
    // nor light the lamp.
    if (pHosted == nullptr || pHosted->GetAcdStatus() == ACD_STATUS_LOGGED_OFF)
        return;

    pHosted->ProcessQueueStatusXml(msg.ExtraText());
    const QUEUE_STATUS eStatus = pHosted->GetQueueStatus()->eStatus;
    NotifyState(ACD_NOTIFY_QUEUE_STATUS, msg.SignedWParam(), eStatus);
    if (!IsEnableQueueStatusLightOn())
        return;

    // The alert is never taken back here, only outranked; the call logic drives the lamp the same way.
    const bool bOverloaded = eStatus == QUEUE_STATUS_THRESHOLD_EXCEEDED;
    // When the threshold is exceeded, LE_POWER_DOWN goes off and LE_ACD_ALERT on. With any other
    // status LE_POWER_DOWN goes on and the alert is not touched.
    ledlamp::ledlamp_PostEvent(ledlamp::LE_POWER_DOWN, !bOverloaded);
    if (bOverloaded)
        ledlamp::ledlamp_PostEvent(ledlamp::LE_ACD_ALERT, true);
}

void CallCenterController::OnTimeoutMessage()
{
    // Without this, a guest state that arrives after the timeout could still start the agent's
    // login.
    m_bAgentLoginDue = false;
    KvaMsgHandler_NotifyApp(false, HOTELING_NOTIFY_TIMEOUT, 0, 0);
}

void CallCenterController::OnTimeoutHotelMessage()
{
    // The flag may have been taken or dropped while the timer ran, and then nothing is sent.
    if (std::exchange(m_bAgentLoginDue, false))
        m_pAcdModel->ReqLogin(nullptr);
}
