#include "session/CallLogEntry.h"

#include "TalkLog.h"
#include "common/SipAddress.h"

#include <callcore/SingleSession.h>

#include <eventhooks/ActionUR.h>
#include <history/CallLogApi.h>
#include <lines/Account.h>
#include <paramdb/ConfigParser.h>

namespace
{

bool IsPickup(const CCallInfo& call)
{
    return call.m_eCalloutType == TALK_CALLOUT_DIRECTED_PICKUP;
}

/// A pickup that reached someone other than the number dialled has answered that party's call.
CALL_TYPE GetLoggedType(const CCallInfo& call)
{
    const std::string& strNumber = call.m_tRemoteInfo.strNumber;
    if (!IsPickup(call) || call.m_eCallType != CALL_TYPE_DIALED || strNumber.empty() ||
        strNumber == call.m_tOriginalRemoteInfo.strNumber)
        return call.m_eCallType;

    TALK_DEBUG("Change Pickup [DialLog]->[ReceiveLog]\n");
    return CALL_TYPE_RECEIVED;
}

const SipUserInfo& GetLoggedParty(const CCallInfo& call)
{
    const bool bOriginalSaysMore = !call.m_tOriginalRemoteInfo.strNumber.empty() && call.m_tRemoteInfo.strName.empty();
    return bOriginalSaysMore && !IsPickup(call) ? call.m_tOriginalRemoteInfo : call.m_tRemoteInfo;
}

} // namespace

CallLogAddItemData MakeCallLogEntry(CALL_TYPE eType, int iStartTime, const CAccount& local, const SipUserInfo& remote)
{
    CallLogAddItemData entry;
    entry.eType = eType;
    entry.iStartTime = iStartTime;
    entry.strLocalUser = local.GetUserName();
    entry.strLocalServer = local.GetServerName();
    entry.strRemoteNumber = remote.strNumber;
    entry.strRemoteServer = remote.strServer;
    entry.strRemoteName = remote.strName;
    return entry;
}

void CommitCallLogEntry(CallLogAddItemData& entry)
{
    switch (entry.eType)
    {
    case CALL_TYPE_DIALED:
        configParser_SetConfigString(cfg::RedialName, entry.strRemoteName);
        configParser_SetConfigString(cfg::RedialNumber, entry.strRemoteNumber);
        configParser_SetConfigString(cfg::RedialServer, entry.strRemoteServer);
        break;
    case CALL_TYPE_RECEIVED:
    case CALL_TYPE_MISSED:
    case CALL_TYPE_FORWARDED:
        configParser_SetConfigString(cfg::CallReturnUser, entry.strLocalUser);
        configParser_SetConfigString(cfg::CallReturnNumber, entry.strRemoteNumber);
        configParser_SetConfigString(cfg::CallReturnServer, entry.strRemoteServer);
        break;
    default:
        // Pages and park notices have no party to call back.
        return;
    }

    if (configParser_GetConfigInt(cfg::SaveCallLogSwitch) == 1)
        CallLog_AddLog(&entry);
}

ActionUrlData MakeActionUrlData(const CAccount& local, const SipUserInfo& remote, int iCallID, bool bOutgoing)
{
    ActionUrlData data;
    local.FillActionUrlData(data);
    data.strLocal = data.strActiveUrl;
    data.strDisplayLocal = local.GetDisplayName();
    data.strRemote = SipAddress{remote.strNumber, remote.strServer}.ToURI();
    data.strDisplayRemote = remote.strName;
    data.strCallID = std::to_string(iCallID);
    data.strCallDirection = bOutgoing ? "out" : "in";
    return data;
}

void CSingleSession::SaveCallLog(CCallInfo* pCall, const std::string& strForwardName,
                                 const std::string& strForwardNumber)
{
    if (pCall == nullptr || !pCall->m_bSaveCallLog || pCall->m_pSipAccount == nullptr ||
        pCall->m_eCallType == CALL_TYPE_UNKNOWN)
        return;

    if (pCall->m_eCallType == CALL_TYPE_MISSED)
        pCall->SendActionURL(ACTION_URL_MISSED_CALL, nullptr);
    if (IsPickup(*pCall) && pCall->m_bCallFailed)
    {
        TALK_DEBUG("Pickup Call Failed! Skip to save call log !!\n");
        return;
    }

    const CAccount& local = pCall->m_pLogAccount != nullptr ? *pCall->m_pLogAccount : *pCall->m_pSipAccount;
    CallLogAddItemData entry =
        MakeCallLogEntry(GetLoggedType(*pCall), pCall->m_tStartTime, local, GetLoggedParty(*pCall));
    entry.iDuration = pCall->m_iDuration;
    if (entry.eType == CALL_TYPE_FORWARDED)
    {
        entry.strForwardName = strForwardName;
        entry.strForwardNumber = strForwardNumber;
        entry.strForwardServer = pCall->m_pSipAccount->GetServerName();
    }
    CommitCallLogEntry(entry);
}
