#pragma once

#include <busyretry/CallCompletion.h>

#include <protocol/SipRecords.h>

#include <string_view>

class CAccount;

namespace NS_CC
{

/// "host:5060" and "[::1]:5060" lose their port; a bare IPv6 address stays whole.
std::string_view WithoutPort(std::string_view server);

/// With each text cut to its field.
sipua_user_info_t MakeParty(std::string_view displayName, std::string_view user, std::string_view server);

/// pszSide names the party in the log: "remote" for the called one, "local" for this phone.
bool IsParty(const char* pszSide, const sipua_user_info_t& party, std::string_view user, std::string_view server);

/// The subscription to one called party.
struct ItemData
{
    /// `called` may name a port, which is dropped.
    ItemData(const CAccount& account, int nCall, const sipua_user_info_t& called);

    /// Posts the request about `party` to the account's SIP client. Subscribing needs the account to be usable.
    bool PostRequest(bool bSubscribe, const sipua_user_info_t& party) const;

    sipua_user_info_t remote;
    sipua_user_info_t local; ///< How the SIP stack names this phone in its status updates.
    int nAccountId;
    int nCallId;
    CALL_COMPLETION_STATUS eStatus = CC_REQUESTED;
};

} // namespace NS_CC
