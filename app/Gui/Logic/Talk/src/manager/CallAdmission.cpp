// Whether an incoming call rings, is forwarded or is refused.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "manager/SipReplies.h"
#include "session/CallLogEntry.h"

#include <callcore/AutoRedialManager.h>
#include <callcore/AutoRedialRoutine.h>
#include <callcore/SessionManager.h>

#include <KVALib/_chTrace.h>
#include <board/Clock.h>
#include <contacts/DirectoryApi.h>
#include <diversion/Dnd.h>
#include <diversion/Forward.h>
#include <eventhooks/ActionUR.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipRecords.h>
#include <protocol/SipRequests.h>
#include <pushpages/XmlBrowserApi.h>
#include <sharedline/SharedLineApi.h>
#include <sundry/EmergencyManager.h>
#include <windowmgr/UIManager.h>

namespace
{

// The mode is compared as text: an empty one makes an ordinary call.
bool IsIntercom(const sipua_ext_user_info_t& caller)
{
    return std::string_view(caller.answer_mode) == "0";
}

int NormalRefusal()
{
    return configParser_GetConfigInt(cfg::NormalRefuseCode);
}

CCallInfo* NewIncomingCall(CAccount& account, int iCallID, bool bIntercom)
{
    auto* pCall = new CCallInfo(&account);
    pCall->m_eCallType = CALL_TYPE_RECEIVED;
    pCall->m_tStartTime = static_cast<int>(netGetLocalTime());
    pCall->m_iCallID = iCallID;
    pCall->m_bIntercom = bIntercom;
    if (account.GetBLAType() == BLA_TYPE_APPEARANCES)
    {
        // The index is taken before the call enters its routine. Accounts of another type keep the
        // value that CCallInfo starts with.
        pCall->m_iBLAIndex = bsSCA_GetFirstFreeIndex(account.GetAccountId());
        TALK_INFO("incoming call get free bla index (%d)\n", pCall->m_iBLAIndex);
    }
    return pCall;
}

/// A new call rings in the background only beside something that the user is busy with.
bool MayTakeFocus(bool bOthersOnHold)
{
    // Called once the new session is in the list, so a size of 1 means that it is alone there.
    const CSessionManager* pSessions = CSessionManager::GetInstance();
    const CBaseSession* pFocused = pSessions->GetFocusedSession();
    return pSessions->GetSessionListSize(true) == 1 || bOthersOnHold ||
           (pFocused != nullptr && pFocused->GetSessionState() == SESSION_PARK_NOTIFY);
}

} // namespace

// The result is the answer to the SIP stack: an INCOME_ value or a configured refusal code. The
// order of the checks matters: a blacklisted caller is refused before any forwarding and without a
// log entry, and FWD_ALWAYS goes before the reasons that make the phone unavailable.
int CTalklogicManager::ProcessIncomingCall(msgObject& msg)
{
    auto caller = ReadExtraRecord<sipua_ext_user_info_t>(msg, sizeof(sipua_user_info_t));
    if (!KVA_CHECK(caller.has_value()))
        return INCOME_MALFORMED;

    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(msg.SignedLParam());
    if (pAccount == nullptr)
    {
        TALK_WARN("[TALK]TalkLogic: Call income with invalid lineid(%d), Ignor.\n", msg.SignedLParam());
        return INCOME_NO_SUCH_ACCOUNT;
    }
    if (Directory_IsBlackContact(caller->user.user_name))
    {
        TALK_INFO("blacklist contact Refuse incoming\n");
        return NormalRefusal();
    }

    const int iCallID = msg.SignedWParam();
    // A caller with skip_always_forward set to 1 passes this check alone; FWD_BUSY may still
    // forward the call further down.
    if (caller->skip_always_forward != 1 && ForwardOnArrival(*pAccount, *caller, iCallID, FWD_ALWAYS))
        return configParser_GetConfigInt(cfg::FWDRefuseCode);
    if (const std::optional<int> iRefusal = RefuseWhenUnavailable(*pAccount, *caller, iCallID))
        return *iRefusal;
    return AdmitIncomingCall(msg, *pAccount, *caller);
}

// Gives nullopt when the call may ring. Otherwise the call has been forwarded as busy, or the
// result is the code to refuse it with.
std::optional<int> CTalklogicManager::RefuseWhenUnavailable(CAccount& account, const sipua_ext_user_info_t& caller,
                                                            int iCallID)
{
    const bool bByIntercom = IsIntercom(caller) && IsRefuseIntercomCall();
    // An emergency caller is exempt from DND here, not from the intercom and call waiting
    // settings.
    const bool bByDND = RefuseCallByDNDOn(&account) && !CommonUnits_IsIncomingEmergency(caller.user.user_name);
    const bool bByCallWaiting =
        configParser_GetConfigInt(cfg::CallWaitingSwitch) == 0 && CSessionManager::GetInstance()->HasVisibleSession();
    TALK_INFO("bDNDToRefuse[%d] bRefuseCall[%d]\n", bByDND, bByIntercom);
    if (!bByDND && !bByIntercom && !bByCallWaiting)
        return std::nullopt;

    // Forwarding comes before any refusal, whichever of the three reasons applies.
    if (ForwardOnArrival(account, caller, iCallID, FWD_BUSY))
        return INCOME_FORWARDED;

    // An intercom call refused without DND leaves no missed call behind. With DND on as well, it
    // is logged below and gets DNDRefuseCode.
    if (bByIntercom && !bByDND)
    {
        TALK_INFO("refuse intercom incoming call\n");
        return NormalRefusal();
    }

    TALK_INFO("%s", bByDND ? "DNDOn: refuse incoming call\n" : "CallwaitingOff:refuse incoming call\n");
    // The forward type is read for CALL_TYPE_FORWARDED entries alone, so FWD_ANY has no effect
    // here.
    SaveNoTalkingCallLog(&account, &caller, CALL_TYPE_MISSED, iCallID, FWD_ANY);
    return bByDND ? configParser_GetConfigInt(cfg::DNDRefuseCode) : NormalRefusal();
}

int CTalklogicManager::AdmitIncomingCall(msgObject& msg, CAccount& account, sipua_ext_user_info_t& caller)
{
    // Ended calls and a pending redial are dismissed before the hold state and the session limit
    // are read.
    ExitFinishedSessions();
    xmlbrowser_HideXmlBrowser(true);

    CSessionManager* pSessions = CSessionManager::GetInstance();
    // Read before the new session is created, which would otherwise be counted among the others.
    const bool bOthersOnHold = pSessions->IsAllSessionHold();
    // The stack is blocked until it has its answer, and the routine may already send it requests. The new session
    // wakes the voice path and the backlight, which the answer need not wait for; only a full phone refuses it.
    if (!pSessions->IsMaxSessionNum())
        msg.ReplyMessage(INCOME_ADMITTED);
    CSingleSession* pSession = pSessions->CreateSingleSession();
    // No early reply has gone out for a full phone, so this refusal is what the stack gets to see.
    if (pSession == nullptr)
        return NormalRefusal();

    TALK_INFO("[TALK]TalklogicManager: New Incoming Call in line(%d), Ringing.\n", account.GetAccountId());

    CCallInfo* pCall = NewIncomingCall(account, msg.SignedWParam(), IsIntercom(caller));
    pSession->EnterRoutine(RS_RINGING, pCall, &caller);
    pCall->SetRemoteInfo(&caller.user, true);
    // The action URL follows SetRemoteInfo, so that the call already knows its caller when the URL
    // is sent.
    pCall->SendActionURL(ACTION_URL_INCOMING_CALL, nullptr);
    m_bCallInIntercom = pCall->m_bIntercom;

    if (MayTakeFocus(bOthersOnHold))
        pSessions->SetFocusSession(pSession);
    ExitOtherModule();
    return INCOME_ADMITTED;
}

// Logs the call as forwarded once the request has been posted. On false nothing was sent or
// logged, and the caller goes on with its other checks.
bool CTalklogicManager::ForwardOnArrival(CAccount& account, const sipua_ext_user_info_t& caller, int iCallID,
                                         int iForwardType)
{
    if (!ProcessCallForward(&account, iCallID, iForwardType))
        return false;

    SaveNoTalkingCallLog(&account, &caller, CALL_TYPE_FORWARDED, iCallID, iForwardType);
    return true;
}

// True once the forward request is posted to the SIP client thread; the outcome is not awaited.
// Call ids below 1 and FWD_NO_ANSWER are turned down at once.
bool CTalklogicManager::ProcessCallForward(CAccount* pAccount, int iCallID, int iForwardType)
{
    if (pAccount == nullptr || iCallID < 1 || iForwardType == FWD_NO_ANSWER)
        return false;

    const int iAccountID = pAccount->GetAccountId();
    if (!fwd_IsForwadActive() || !fwd_IsForwardOn(iAccountID, iForwardType))
        return false;
    // The sync state is asked for FWD_ALWAYS whatever type is at hand, so it switches off local
    // forwarding on busy as well.
    if (fwd_IsForwardSync(iAccountID, FWD_ALWAYS))
    {
        TALK_WARN("Forward sync is on. Ignore local forward.\n");
        return false;
    }

    std::string strTarget;
    if (!fwd_GetCallForwardTarget(iAccountID, iForwardType, strTarget))
        return false;

    // The size counts the terminating null: a target of "1234" is posted as 5 bytes.
    pAccount->PostSIPClientThreadMsgEx(SIP_REQ_FORWARD, static_cast<uintptr_t>(iCallID), 0,
                                       static_cast<int>(strTarget.size() + 1), strTarget.c_str());
    ActionUR_SendUrl(ACTION_URL_FORWARD_INCOMING_CALL);
    return true;
}

// With DND sync on, the local setting is ignored and this reason does not stop the call.
bool CTalklogicManager::RefuseCallByDNDOn(CAccount* pAccount) const
{
    if (pAccount == nullptr || !dnd_IsDNDActive() || !dnd_IsDNDOn(pAccount->GetAccountId()))
        return false;
    if (dnd_IsDNDSync(pAccount->GetAccountId()))
    {
        TALK_INFO("[Talk] DND sync is on. Ignore local dnd.\n");
        return false;
    }

    TALK_INFO("[Talk] Refuse incoming call by DND.\n");
    return true;
}

bool CTalklogicManager::IsRefuseIntercomCall() const
{
    return configParser_GetConfigInt(cfg::IntercomAllowance) == 0;
}

// Records a call that never became a conversation. The iForwardType tells which forward target to
// note, and matters for CALL_TYPE_FORWARDED alone.
void CTalklogicManager::SaveNoTalkingCallLog(CAccount* pAccount, const sipua_ext_user_info_t* pCaller, CALL_TYPE eType,
                                             int iCallID, int iForwardType)
{
    if (pAccount == nullptr || pCaller == nullptr)
        return;

    const SipUserInfo remote = {pCaller->user.user_name, pCaller->user.display_name, pCaller->user.server_name};
    if (eType == CALL_TYPE_MISSED)
    {
        // Sent before the account's log setting is looked at, so the URL goes out even when the
        // missed call is not logged.
        ActionUR_SendUrlAndData(ACTION_URL_MISSED_CALL, MakeActionUrlData(*pAccount, remote, iCallID, false));
        if (!pAccount->IsSaveMissCallLog())
        {
            TALK_INFO("[SaveNoTalkingCallLog] Do not log misscall!\n");
            return;
        }
    }

    CallLogAddItemData entry = MakeCallLogEntry(eType, static_cast<int>(netGetLocalTime()), *pAccount, remote);
    if (eType == CALL_TYPE_FORWARDED)
    {
        // The entry needs the target too, which ProcessCallForward does not hand back, so it is
        // looked up a second time.
        fwd_GetCallForwardTarget(pAccount->GetAccountId(), iForwardType, entry.strForwardNumber);
        entry.strForwardName = GetNameFromContact(entry.strForwardNumber.c_str(), true);
        entry.strForwardServer = pAccount->GetServerName();
    }
    CommitCallLogEntry(entry);
}

void CTalklogicManager::ProcessBeforeAnswerCall(const CSingleSession* pAnswering)
{
    // Works on a snapshot, because ExitSession may change the session list during the loop.
    // Sessions that are neither dialling nor connecting stay as they are, and so does one that has
    // a host session.
    for (CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionSnapshot())
    {
        if (pSession == pAnswering || pSession->GetHostSession() != nullptr)
            continue;
        if (pSession->IsDialSession() || pSession->IsConnectSession())
            pSession->ExitSession(pSession->IsConnectSession(), true);
    }
}

void CTalklogicManager::ExitFinishedSessions()
{
    CSessionManager::GetInstance()->ExitSession<CFinishedRoutine>();
    StopAutoRedial();
}

void CTalklogicManager::StopAutoRedial()
{
    // Both are needed: the sessions in the redial routine are ended here, and the manager is
    // stopped after them.
    CSessionManager::GetInstance()->ExitSession<CAutoRedialRoutine>();
    GetAutoRedialManagerInstance()->StopAutoRedial(true);
}

void CTalklogicManager::ExitOtherModule()
{
    UIManager_ReturnToIdle(false);
}
