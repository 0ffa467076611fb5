// Calls that the server or a programmable key asks for.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "common/SipAddress.h"
#include "manager/MakeCallRequest.h"
#include "manager/SipReplies.h"

#include <callcore/CallInfo.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>

#include <audiopath/Voice.h>
#include <keypanel/DssKeyBLFBase.h>
#include <keypanel/DssKeyMeetMeConference.h>
#include <lines/AccountManager.h>
#include <sharedline/SharedLineApi.h>

namespace
{

/// A click-to-dial request without a call answers the one that rings.
constexpr int CLICK_NO_CALL = 0;
// With CLICK_NO_CALL the request value is not looked at; this one counts only when a call id is
// given.
constexpr int CLICK_CONFERENCE = 2;

// A key set to DEFAULT_ACCOUNT_ID has no account of its own and takes the one that the account
// manager offers as usable. The result can be null, so the caller has to test it.
CAccount* AccountOf(CDssKeyBindSession& key)
{
    CAccountManager* pAccounts = CAccountManager::GetInstance();
    const int iAccountID = key.GetRealAccount();
    return iAccountID == DEFAULT_ACCOUNT_ID ? pAccounts->GetUsableAccount(false)
                                            : pAccounts->GetAccountByAccountId(iAccountID);
}

/// A BLF key that picks up or barges in goes on showing the party that it watches.
bool ShowsItsCall(CDssKeyBindSession& key)
{
    const auto* pBLF = dynamic_cast<const CDssKeyBLFBase*>(&key);
    if (pBLF == nullptr || key.GetDsskeyType() != DT_BLF)
        return true;

    // A BLF key is bound to its call only when all four tests pass: the watched party is neither
    // ringing nor talking, no BLF index is set, and the call-out is not a directed pickup.
    const int iStatus = pBLF->GetRemoteStatus();
    const CallOut_Param& param = key.GetCallOutParam();
    return iStatus != CN_BLF_STATUS_RINGING && iStatus != CN_BLF_STATUS_TALKING && param.iBLFIndex == NO_BLF_INDEX &&
           param.eCalloutType != TALK_CALLOUT_DIRECTED_PICKUP;
}

} // namespace

// The answer is MAKE_CALL_RECEIVED on every path, so it says that the message was taken and not
// that a call began.
int CTalklogicManager::ProcessMakeCallMessage(msgObject& msg)
{
    // This comes before the text is read, so a message that is then ignored has also closed the
    // other modules.
    ExitOtherModule();
    const std::optional<MakeCallRequest> request = MakeCallRequest::Read(msg);
    if (!request)
    {
        TALK_WARN("PHONE_MSG_MAKE_CALL with an over-long text, ignored.\n");
        return MAKE_CALL_RECEIVED;
    }

    TALK_INFO("PHONE_MSG_MAKE_CALL Num:%s, AccountID:%d\n", MaskForLog(request->strNumber).c_str(),
              request->iAccountID);
    if (request->bFillOnly)
        TALK_WARN("Error!! not implement talklogic_FillCallNum.\n");
    else
        talkLogic_CallOut(request->strNumber, request->strName, request->iAccountID, &request->param);
    return MAKE_CALL_RECEIVED;
}

// True means that the request was dealt with here. Id 0 answers the ringing call whatever iRequest
// holds; id 5 with request 2 asks for a conference; id 5 with request 1 returns false. bRefresh is
// written only when the id is 0, so the caller must set it beforehand.
bool CTalklogicManager::ProcessClickToDial(int iCallID, int iRequest, bool& bRefresh)
{
    if (iCallID == CLICK_NO_CALL)
    {
        // The audio moves to hands-free only if a call was really answered.
        if (talkLogic_AcceptIncomingCall())
            voice_SwitchChannel(CHANNEL_HANDFREE);
        bRefresh = false;
        return true;
    }
    if (iRequest != CLICK_CONFERENCE)
        return false;

    const CSessionManager* pSessions = CSessionManager::GetInstance();
    // A conference is asked for only when the count is exactly two. With another count nothing is
    // started, yet the request still counts as dealt with.
    if (pSessions->GetSessionListSize(true) == 2)
    {
        // Some senders name the session rather than the call.
        const CBaseSession* pSession = pSessions->GetSessionByCallID(iCallID);
        DataUI2Logic conference = {TALK_ACTION_CONFERENCE};
        // When no session has this call id, the number is taken to be a session id and passed on
        // unchanged.
        ProcessAction(pSession != nullptr ? pSession->GetSessionID() : iCallID, &conference);
    }
    return true;
}

// A number given by the caller wins over the one stored in the key. Existing sessions are put on
// hold before the number is known, so they are held even when there is nothing to dial and the
// answer is false.
bool CTalklogicManager::CallOutByDsskey(CDssKeyBindSession* pKey, bool bSkipCheck, const std::string& strNumber)
{
    if (pKey == nullptr)
        return false;

    CSessionManager::GetInstance()->HoldAllSession(nullptr);
    const std::string strDialed = strNumber.empty() ? pKey->GetCallOutNumber() : strNumber;
    if (strDialed.empty())
        return false;

    CAccount* pAccount = AccountOf(*pKey);
    if (pAccount == nullptr)
        TALK_WARN("pAccount is null\n");
    // The callback fills in what only the key knows. It holds the bare pointer, so the key must
    // still exist when the callback runs.
    return StartNewCall(strDialed, "", pAccount, bSkipCheck, &pKey->GetCallOutParam(),
                        [pKey](CSingleSession& session, CCallInfo& call) {
                            if (const auto* pMeetMe = dynamic_cast<const CDssKeyMeetMeConference*>(pKey))
                                call.m_strPreDTMF = pMeetMe->GetAutoDTMF();
                            if (ShowsItsCall(*pKey))
                                CDsskeyBindManager::GetInstance()->AddBinder(&session, pKey, false);
                        });
}

bool CTalklogicManager::DialByDsskey(CDssKeyBindSession* pKey, bool bSkipCheck)
{
    if (pKey == nullptr)
        return false;
    // The empty text makes CallOutByDsskey take the number from the key itself. A key without a
    // number opens a dial screen bound to it instead.
    if (!pKey->GetCallOutNumber().empty())
        return CallOutByDsskey(pKey, bSkipCheck, "");

    EnterDialUI(pKey, "");
    return true;
}

bool CTalklogicManager::CallOutBySCALine(int iAccountID, int iIndex)
{
    TALK_INFO("CallOutBySCALine[%d,%d]\n", iAccountID, iIndex);
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(iAccountID);
    if (pAccount == nullptr)
    {
        TALK_WARN("Invalid SCA Account[%d]\n", iAccountID);
        return false;
    }

    // An appearance is reached by calling the line's own name.
    const std::string strOwnName = pAccount->GetRegisterName();
    // The callback sets this pointer through its reference capture, so the call can still be
    // completed after StartNewCall returns. It stays null if the callback was not run.
    CCallInfo* pStarted = nullptr;
    if (!StartNewCall(strOwnName, "", pAccount, false, nullptr, [&](CSingleSession&, CCallInfo& call) {
            call.m_iBLAIndex = iIndex;
            call.m_bLineSeized = true;
            pStarted = &call;
        }))
        return false;

    chString strName;
    chString strURI;
    // The call starts under the line's own name; if the appearance has call details, they replace
    // it as the remote party. Only the user part of the URI is kept as the number.
    if (pStarted != nullptr && bsSCA_GetLineIndexCallInfo(iAccountID, iIndex, strName, strURI))
    {
        pStarted->m_tRemoteInfo.strName = strName.str();
        pStarted->m_tRemoteInfo.strNumber = SipAddress::Split(strURI.str()).strUser;
    }
    return true;
}
