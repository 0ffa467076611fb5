/*
 * Follows one busy party from the outgoing call to the call back. The single subscription lives in
 * m_item, and its status moves from requested through subscribed to busy, driven by the SIP
 * stack's messages; from there the user's Wait and the party's own state move it on. Every way to
 * end it leads through UnsubscribeAll, which empties m_item and tells the stack. The helpers that
 * change or read the status expect m_item to be filled, so their callers check that first.
 */
#include "CallCompletionManager.h"

#include "CallCompletionLog.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SystemMessages.h>
#include <windowmgr/UIManager.h>

namespace NS_CC
{
namespace
{

constexpr int SUBSCRIBE_REFUSED = 0;
constexpr int SUBSCRIBE_ACCEPTED = 1;
constexpr int PARTY_FREE = 0;
constexpr int ALERT_MS = 1000;

std::unique_ptr<CCallCompletion> s_pInstance;

bool IsSwitchedOn()
{
    return configParser_GetConfigInt(cfg::CallCompletionSwitch) == 1;
}

void NotifyScreens(bool bOfferCallBack)
{
    // With true the screens are to offer the call back, with false only to read the data again.
    KvaMsgHandler_NotifyApp(false, CALL_COMPLETION_CHANGED, bOfferCallBack, 0);
}

/// A call is never disturbed, and a menu only by the tone.
void AnnouncePartyFree()
{
    // On the idle screen there are both tone and offer. In a menu without a call there is the tone
    // alone, and in a menu during a call nothing; the status is CC_FREE in all three cases.
    const bool bIdle = UIManager_IsInIdle();
    if (bIdle || !talkLogic_SessionExist(false))
        voice_PlayTone(TONE_CALL_COMPLETION, ALERT_MS, CHANNEL_HANDFREE);
    if (bIdle)
        NotifyScreens(true);
}

sipua_user_info_t PartyOf(const msgObject& msg)
{
    // A message without a complete record gives an empty one, so the handlers can compare names
    // without a test of their own.
    return ReadExtraRecord<sipua_user_info_t>(msg, 0).value_or(sipua_user_info_t{});
}

} // namespace

CCallCompletion* CCallCompletion::GetInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance.reset(new CCallCompletion);
    return s_pInstance.get();
}

void CCallCompletion::ReleaseInstance()
{
    // The stack has to be told before the object goes, because the item holds what is needed to
    // end the subscription.
    if (s_pInstance != nullptr)
        s_pInstance->UnsubscribeAll();
    s_pInstance.reset();
}

CCallCompletion::CCallCompletion()
{
    // The handlers capture this, so they are kept in a member and belong to the object. SIP events
    // and broadcasts are split because OnSipMessage ignores everything while the feature is off,
    // whereas OnBCMessage must still hear of the switch going off.
    for (const unsigned uMessage :
         {PHONE_MSG_CALL_ESTABLISHED, PHONE_MSG_CALL_FAIL, PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT,
          PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE})
        m_handlers.emplace_back(uMessage, [this](msgObject& msg) { OnSipMessage(msg); });
    for (const unsigned uMessage : {BROAD_MSG_CONFIG_CHANGE, BROAD_MSG_LINE_STATE, SYS_MSG_CABLE_OUT})
        m_handlers.emplace_back(uMessage, [this](msgObject& msg) { OnBCMessage(msg); });
}

bool CCallCompletion::HasCall(int nCallId, CALL_COMPLETION_STATUS eStatus) const
{
    return m_item && m_item->nCallId == nCallId && m_item->eStatus == eStatus;
}

bool CCallCompletion::HasParty(int nAccountId, std::string_view user, std::string_view server) const
{
    return m_item && m_item->nAccountId == nAccountId && IsParty("remote", m_item->remote, user, server);
}

// Requires a subscription, as m_item is used without a test.
void CCallCompletion::UpdateSubscribeStatus(CALL_COMPLETION_STATUS eStatus)
{
    CC_LOG("CCallCompletion::UpdateSubscribeStatus Old[%d]->New[%d]!\n", m_item->eStatus, eStatus);
    m_item->eStatus = eStatus;
}

bool CCallCompletion::Subscibe(int nAccountId, int nCallId, const sipua_user_info_t& called)
{
    if (!IsSwitchedOn())
    {
        CC_LOG("CCallCompletion::Subscibe: the switch[%d] is off!\n",
               configParser_GetConfigInt(cfg::CallCompletionSwitch));
        return false;
    }
    // A second call does not displace the first subscription; it simply gets none.
    if (m_item)
    {
        CC_LOG("exist item, user_name = %s, server_name = %s\n", m_item->remote.user_name, m_item->remote.server_name);
        return false;
    }

    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr)
        return false;

    // The stack needs the port to reach the party, but leaves it out of everything that follows.
    return m_item.emplace(*pAccount, nCallId, called).PostRequest(true, called);
}

bool CCallCompletion::UnsubscribeAll()
{
    // The item is moved out before the request is posted, so the place is free even if posting
    // fails. The result is true only if there was a subscription and its request went out.
    const std::optional<ItemData> item = std::exchange(m_item, std::nullopt);
    return item && item->PostRequest(false, item->remote);
}

bool CCallCompletion::Unsubscribe(int nCallId)
{
    if (!m_item || m_item->nCallId != nCallId)
        return false;

    // The result is left aside, because this function answers whether the subscription was found
    // and not whether the request was sent.
    UnsubscribeAll();
    return true;
}

bool CCallCompletion::Unsubscribe(int nAccountId, std::string_view user, std::string_view server)
{
    // HasParty is false without an item, so m_item is read here only when it is filled.
    return HasParty(nAccountId, user, server) && Unsubscribe(m_item->nCallId);
}

bool CCallCompletion::Wait(int nCallId)
{
    if (!HasCall(nCallId, CC_BUSY))
        return false;

    CC_LOG("CCallCompletion::Wait Old[%d]->New[%d]\n", m_item->eStatus, CC_WAITING);
    // From now on a free party is announced just as from CC_BUSY; the status merely records that
    // the user chose to wait.
    m_item->eStatus = CC_WAITING;
    return true;
}

bool CCallCompletion::CallOut(int nCallId)
{
    if (!HasCall(nCallId, CC_FREE))
        return false;

    // Ended first, so that the new call can have a subscription of its own.
    const ItemData item = *m_item;
    // This empties m_item, which is why the call below works from a copy of the party and the
    // account.
    UnsubscribeAll();
    CC_LOG("CCallCompletion::CallOut callout DName[%s] UName[%s] Account[%d]\n", item.remote.display_name,
           item.remote.user_name, item.nAccountId);
    return talkLogic_CallOut(item.remote.user_name, item.remote.display_name, item.nAccountId, nullptr);
}

bool CCallCompletion::GetSubscribeData(CallCompletionData& data) const
{
    // The switch counts here as well, so a subscription that outlasts it for a moment is not
    // shown.
    if (!IsSwitchedOn() || !m_item)
    {
        CC_LOG("CCallCompletion::GetSubscribeData FAILED!\n");
        return false;
    }

    const sipua_user_info_t& party = m_item->remote;
    data = {party.display_name, party.user_name, party.server_name, m_item->nCallId, m_item->eStatus};
    CC_LOG("CCallCompletion::GetSubscribeData SUCCEED status[%d] CallId[%d] DName[%s] UName[%s] Server[%s]\n",
           data.nStatus, data.nCallId, party.display_name, party.user_name, party.server_name);
    return true;
}

void CCallCompletion::OnSipMessage(const msgObject& msg)
{
    // The handlers below rely on this test; OnStatusUpdate uses m_item without one of its own.
    if (!m_item || !IsSwitchedOn())
        return;

    switch (msg.message)
    {
    case PHONE_MSG_CALL_ESTABLISHED:
        return OnCallEstablished(msg.SignedWParam(), msg.SignedLParam());
    case PHONE_MSG_CALL_FAIL:
        return OnCallFailed(msg.SignedWParam(), msg.SignedLParam());
    case PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT:
        return OnSubscribeResult(msg.SignedWParam(), msg.SignedLParam(), PartyOf(msg));
    case PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE:
        return OnStatusUpdate(msg.SignedWParam(), msg.SignedLParam(), PartyOf(msg));
    }
}

/// Any call with the party will do, not only the one that was subscribed for.
void CCallCompletion::OnCallEstablished(int nCallId, int nAccountId)
{
    CC_LOG("CCallCompletion::OnSipMessage PHONE_MSG_CALL_ESTABLISHED\n");
    std::string strUser;
    std::string strServer;
    // The stored party has no port, so the port is cut off before comparing. If the call's remote
    // side cannot be found, the subscription stays.
    if (talkLogic_GetRemoteInfoByCallID(nCallId, strUser, strServer))
        Unsubscribe(nAccountId, strUser, WithoutPort(strServer));
}

void CCallCompletion::OnCallFailed(int nCallId, int nCode)
{
    CC_LOG("CCallCompletion::OnSipMessage PHONE_MSG_CALL_FAIL LPARAM[%d]\n", nCode);
    // Busy is the one failure worth waiting for. A 486 moves the subscribed call to CC_BUSY, while
    // a 404 for the same call ends the subscription.
    if (nCode != SIP_BUSY_HERE)
        Unsubscribe(nCallId);
    else if (HasCall(nCallId, CC_SUBSCRIBED))
        UpdateSubscribeStatus(CC_BUSY);
    else
        CC_LOG("CCallCompletion::UpdateSubscribeStatus FAILED!\n");
}

void CCallCompletion::OnSubscribeResult(int nAccountId, int nResult, const sipua_user_info_t& party)
{
    CC_LOG("CCallCompletion PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT result[%d], user name = %s, server name = %s\n",
           nResult, party.user_name, party.server_name);
    // The result names no call, so account and party decide whether it belongs to the present
    // subscription or to an earlier one.
    if (!HasParty(nAccountId, party.user_name, party.server_name))
        return;

    // A refusal ends the subscription in any status. Acceptance counts only while it is still
    // awaited, so a repeated one cannot set CC_BUSY back to CC_SUBSCRIBED.
    if (nResult == SUBSCRIBE_REFUSED)
        UnsubscribeAll();
    else if (nResult == SUBSCRIBE_ACCEPTED && m_item->eStatus == CC_REQUESTED)
        UpdateSubscribeStatus(CC_SUBSCRIBED);
}

void CCallCompletion::OnStatusUpdate(int nAccountId, int nPartyState, const sipua_user_info_t& self)
{
    // Here the message names the phone's own side, so it is compared with local and not with
    // remote.
    if (m_item->nAccountId != nAccountId || !IsParty("local", m_item->local, self.user_name, self.server_name))
        return;

    const CALL_COMPLETION_STATUS eStatus = m_item->eStatus;
    CC_LOG("CCallCompletion::PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE, account id[%d], remote status[%d], "
           "current status[%d]\n",
           nAccountId, nPartyState, eStatus);
    // Before the call has failed as busy, a free party means nothing and is ignored. From CC_BUSY,
    // state 0 leads to CC_FREE and the announcement; another state then leads to CC_WAITING, and
    // the next 0 announces the party again. A repeated 0 in CC_FREE does nothing, so the tone is
    // not played twice.
    if (nPartyState == PARTY_FREE && (eStatus == CC_BUSY || eStatus == CC_WAITING))
    {
        UpdateSubscribeStatus(CC_FREE);
        AnnouncePartyFree();
    }
    else if (nPartyState != PARTY_FREE && eStatus == CC_FREE)
    {
        UpdateSubscribeStatus(CC_WAITING);
        NotifyScreens(false);
    }
}

void CCallCompletion::OnBCMessage(const msgObject& msg)
{
    CC_LOG("CallCompletion: Received message[0x%x]\n", msg.message);
    if (msg.message == BROAD_MSG_LINE_STATE)
    {
        // Only the loss of the subscription's own account matters; other lines may come and go.
        if (msg.SignedLParam() != LS_REGISTERED && m_item && m_item->nAccountId == msg.SignedWParam() &&
            UnsubscribeAll())
            NotifyScreens(false);
    }
    else if (msg.message == SYS_MSG_CABLE_OUT || (msg.SignedWParam() == ST_CALL_COMPLETION && !IsSwitchedOn()))
    {
        // Reached when the cable is out, or when a configuration change concerns this feature and
        // leaves it switched off. The screens are told even without a subscription.
        UnsubscribeAll();
        NotifyScreens(false);
    }
}

} // namespace NS_CC
