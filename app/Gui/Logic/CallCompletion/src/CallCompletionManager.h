#pragma once

#include "Subscription.h"

#include <kvamsg/KvaMsgHandler.h>

#include <optional>
#include <vector>

namespace NS_CC
{

/// Keeps the one subscription and moves it through its statuses. It follows messages for as long as it exists.
class CCallCompletion
{
public:
    static CCallCompletion* GetInstance();
    static void ReleaseInstance();

    bool Subscibe(int nAccountId, int nCallId, const sipua_user_info_t& called);
    bool Unsubscribe(int nCallId);
    bool Unsubscribe(int nAccountId, std::string_view user, std::string_view server);
    /// True when a request went out.
    bool UnsubscribeAll();
    bool Wait(int nCallId);
    bool CallOut(int nCallId);
    bool GetSubscribeData(CallCompletionData& data) const;

private:
    CCallCompletion();

    bool HasCall(int nCallId, CALL_COMPLETION_STATUS eStatus) const;
    bool HasParty(int nAccountId, std::string_view user, std::string_view server) const;
    void UpdateSubscribeStatus(CALL_COMPLETION_STATUS eStatus);

    void OnSipMessage(const msgObject& msg);
    void OnCallEstablished(int nCallId, int nAccountId);
    void OnCallFailed(int nCallId, int nCode);
    void OnSubscribeResult(int nAccountId, int nResult, const sipua_user_info_t& party);
    void OnStatusUpdate(int nAccountId, int nPartyState, const sipua_user_info_t& self);
    void OnBCMessage(const msgObject& msg);

    std::optional<ItemData> m_item;
    std::vector<CMsgSubscription> m_handlers;
};

} // namespace NS_CC
