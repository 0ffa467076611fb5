#include "Subscription.h"

#include "CallCompletionLog.h"

#include <board/Network.h>
#include <lines/AccountManager.h>
#include <misc/CharField.h>
#include <protocol/CallCompletionRequest.h>
#include <protocol/SipRequests.h>

namespace NS_CC
{
namespace
{

sipua_user_info_t MakeLocalParty(const CAccount& account)
{
    if (!account.IsDirectIPAccount())
        return MakeParty(account.GetDisplayName(), account.GetUserName(), account.GetServerName());

    std::string strAddress;
    if (!netGetWanIP(strAddress))
        strAddress.clear();
    return MakeParty(account.GetDisplayName(), strAddress, strAddress);
}

} // namespace

std::string_view WithoutPort(std::string_view server)
{
    const size_t nColon = server.rfind(':');
    const std::string_view host = server.substr(0, nColon);
    return host.ends_with(']') || host.find(':') == std::string_view::npos ? host : server;
}

sipua_user_info_t MakeParty(std::string_view displayName, std::string_view user, std::string_view server)
{
    sipua_user_info_t party;
    CopyToField(party.display_name, displayName);
    CopyToField(party.user_name, user);
    CopyToField(party.server_name, server);
    return party;
}

bool IsParty(const char* pszSide, const sipua_user_info_t& party, std::string_view user, std::string_view server)
{
    CC_LOG("%s user name = %s, server name = %s, match user name = %s, server = %s\n", pszSide, party.user_name,
           party.server_name, std::string(user).c_str(), std::string(server).c_str());
    return user == party.user_name && server == party.server_name;
}

ItemData::ItemData(const CAccount& account, int nCall, const sipua_user_info_t& called)
    : remote(MakeParty(called.display_name, called.user_name, WithoutPort(called.server_name))),
      local(MakeLocalParty(account)), nAccountId(account.GetAccountId()), nCallId(nCall)
{
}

bool ItemData::PostRequest(bool bSubscribe, const sipua_user_info_t& party) const
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr || (bSubscribe && !pAccount->IsAccountUsable()))
    {
        CC_LOG("CCallCompletion::MySubscibe: The account[%d] is unusable!\n", nAccountId);
        return false;
    }

    const CallCompletionRequest request{party};
    pAccount->PostSIPClientThreadMsgEx(SIP_REQ_CALL_COMPLETION, nCallId, bSubscribe, sizeof(request), &request);
    CC_LOG("CCallCompletion::%s CallId[%d] DName[%s] Uname[%s] Server[%s]\n",
           bSubscribe ? "MySubscibe: Subscribe" : "MyUnsubscribe: Unsubscribe", nCallId, party.display_name,
           party.user_name, party.server_name);
    return true;
}

} // namespace NS_CC
