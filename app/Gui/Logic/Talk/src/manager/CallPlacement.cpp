// From a number to an INVITE.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "common/SipAddress.h"

#include <callcore/CallInfo.h>
#include <callcore/DialRuleController.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/RoutineData.h>
#include <callcore/SessionManager.h>

#include <KVALib/_chTrace.h>
#include <board/Clock.h>
#include <board/Network.h>
#include <busyretry/CallCompletion.h>
#include <eventhooks/ActionUR.h>
#include <lines/AccountManager.h>
#include <sundry/Bluetooth.h>
#include <sundry/EmergencyManager.h>

namespace
{

/// These tell the SIP stack which parameters follow the target.
enum INVITE_FLAG
{
    // Each value is a bit of its own, so that they can be combined: an intercom call with a local
    // number has 4 + 128 = 132.
    INVITE_INTERCOM = 4,
    INVITE_APPEARANCE = 16,
    INVITE_BLF_INDEX = 32,
    INVITE_LOCAL_NUMBER = 128,
};

// True while a call on a BLA_TYPE_APPEARANCES account still has m_bNeedSeizeLine set;
// ProcessCallOut and AppendOptions both depend on it.
bool NeedsAppearance(const CCallInfo& call)
{
    return call.GetBLAType() == BLA_TYPE_APPEARANCES && call.m_bNeedSeizeLine;
}

/// Appends the call's options to the target and answers with their flags.
int AppendOptions(std::string& strTarget, const CCallInfo& call, const CallOut_Param& param)
{
    // With appearance index 2 and BLF index 3, a target "100" becomes
    // "100;appearance-index=2;BLF-Index=3" and the flags are 16 + 32 = 48.
    int iFlags = param.bIntercom ? INVITE_INTERCOM : 0;
    // An index below 1 is not sent, and its flag stays off with it.
    if (NeedsAppearance(call) && call.m_iBLAIndex >= 1)
    {
        strTarget += ";appearance-index=" + std::to_string(call.m_iBLAIndex);
        iFlags |= INVITE_APPEARANCE;
    }
    if (param.iBLFIndex != NO_BLF_INDEX)
    {
        strTarget += ";BLF-Index=" + std::to_string(param.iBLFIndex);
        iFlags |= INVITE_BLF_INDEX;
    }
    if (!param.strLocalNumber.empty())
    {
        strTarget += ";local_number=" + param.strLocalNumber;
        iFlags |= INVITE_LOCAL_NUMBER;
    }
    // The code goes into the target without a flag of its own.
    if (!param.strCode.empty())
        strTarget += ";code=" + param.strCode;
    return iFlags;
}

/// A call that has no routine yet takes its line key later, and the focus may be with another call altogether.
void MoveLineKeyToNewAccount(const CCallInfo& call)
{
    CBaseSession* pFocused = CSessionManager::GetInstance()->GetFocusedSession();
    if (pFocused == nullptr || pFocused->GetCallInfoAsSub() != &call)
        return;

    // The old binding goes first, so that the session does not hold keys of two accounts.
    CDsskeyBindManager::GetInstance()->DeleteBindBySession(pFocused);
    CDsskeyBindManager::GetInstance()->AddBinder(pFocused, call.m_pSipAccount);
}

// Takes the target by value, since the options are appended to it. The dialled text comes along
// for the log, because the target was made from it and may carry its password.
void SendInvite(CCallInfo& call, std::string strTarget, const std::string& strDialed, const CallOut_Param& param)
{
    const int iFlags = AppendOptions(strTarget, call, param);
    TALK_INFO("[TALK]CSessionManager::CallOut (%s)(%d)(%d)\n", MaskForLog(strTarget, strDialed).c_str(), call.m_iCallID,
              call.GetAccountID());
    call.m_pSipAccount->CallInvite(call.m_iCallID, call.m_pSipAccount->GetDefaultCallMode(), iFlags, strTarget.c_str());
    call.SendActionURL(ACTION_URL_CALL_OUT, nullptr);
    Bluetooth_Callout(strTarget.c_str());
}

bool Fail(std::string& strError, const char* pszReason)
{
    strError = pszReason;
    return false;
}

} // namespace

// Offers the number to the focused session first, and starts a call of its own when that does not
// take it. False means that the number was empty or too long, or that no session could be created.
bool CTalklogicManager::EnterCallOut(const std::string& strNumber, const std::string& strName, int iAccountID,
                                     bool bConfAfterAnswer, const CallOut_Param* pParam)
{
    if (strNumber.size() > MAX_NUMBER_LENGTH)
        TALK_WARN("[TALK] A number of %zu characters is too long to call.\n", strNumber.size());
    if (strNumber.empty() || strNumber.size() > MAX_NUMBER_LENGTH)
        return false;

    // A URI is taken apart only when no account was chosen. For "sip:12@pbx" the focused session
    // is offered "12", while a new call gets the whole text and "pbx" helps to choose its account.
    const std::optional<SipAddress> uri =
        iAccountID == DEFAULT_ACCOUNT_ID ? SipAddress::ParseURI(strNumber) : std::nullopt;
    if (DialByCurrentSession(uri ? uri->strUser : strNumber, strName, DEFAULT_ACCOUNT_ID))
    {
        ExitOtherModule();
        return true;
    }

    // Done before the new session exists, which is therefore not put on hold itself.
    CSessionManager::GetInstance()->HoldAllSession(nullptr);
    CAccount* pAccount = GetUsableAccount(iAccountID, uri ? uri->strHost : "");
    return StartNewCall(strNumber, strName, pAccount, false, pParam, [&](CSingleSession&, CCallInfo& call) {
        call.m_bConfAfterAnswer = bConfAfterAnswer;
        if (pParam != nullptr)
            call.m_strPreDTMF = pParam->strPreDTMF;
    });
}

// True also when the focused session objects to the call, since the request has then been dealt
// with; false when no session could be created. The prepare function runs before ProcessCallOut,
// which may send the INVITE at once, so what it sets is in place by then.
bool CTalklogicManager::StartNewCall(const std::string& strNumber, const std::string& strName, CAccount* pAccount,
                                     bool bSkipCheck, const CallOut_Param* pParam,
                                     const std::function<void(CSingleSession&, CCallInfo&)>& prepare)
{
    if (!bSkipCheck && !ProcessBeforeCallOut(strNumber, pAccount))
    {
        ExitOtherModule();
        return true;
    }

    CSingleSession* pSession = CSessionManager::GetInstance()->CreateSingleSession();
    if (pSession == nullptr)
        return false;

    auto* pCall = new CCallInfo(pAccount);
    prepare(*pSession, *pCall);
    ProcessCallOut(pSession, pCall, strNumber.c_str(), strName, pParam, true);
    CSessionManager::GetInstance()->SetFocusSession(pSession);
    ExitOtherModule();
    return true;
}

// With valid arguments, each path puts the session into a routine: RS_FINISHED with the reason for
// a failure, RS_BLA_CONNECT when an appearance must be seized first, or RS_CONNECTING once the
// INVITE is out. Passing false for bAllowSeizure skips the seizing and dials directly.
void CTalklogicManager::ProcessCallOut(CSingleSession* pSession, CCallInfo* pCall, const char* pszNumber,
                                       const std::string& strName, const CallOut_Param* pParam, bool bAllowSeizure)
{
    if (pSession == nullptr || pCall == nullptr || pszNumber == nullptr)
        return;

    std::string strError = REASON_NETWORK_UNAVAILABLE;
    if (!IsNetworkAvailable())
    {
        pSession->EnterRoutine(RS_FINISHED, pCall, strError.data());
        return;
    }

    // Comes after the network check, so a call that fails there leaves auto redial alone.
    StopAutoRedial();
    if (bAllowSeizure && NeedsAppearance(*pCall))
    {
        // This lives on the stack until the end of the block, so the routine must copy whatever it
        // keeps.
        BLAConnect_Param connect = {pszNumber, strName, pParam != nullptr ? *pParam : CallOut_Param()};
        pSession->EnterRoutine(RS_BLA_CONNECT, pCall, &connect);
    }
    else if (CallOut(pCall, pszNumber, strName.c_str(), strError, pParam))
    {
        pSession->EnterRoutine(RS_CONNECTING, pCall);
    }
    else
    {
        pSession->EnterRoutine(RS_FINISHED, pCall, strError.data());
    }
}

// Sends the INVITE, or gives false with the reason in strError. A null argument also gives false,
// but leaves strError as it was.
bool CTalklogicManager::CallOut(CCallInfo* pCall, const char* pszNumber, const char* pszName, std::string& strError,
                                const CallOut_Param* pParam)
{
    if (pCall == nullptr || pszNumber == nullptr || pszName == nullptr)
        return false;

    // Copies, since the caller's texts may be the call's own, which are about to change.
    const std::string strDialed = pszNumber;
    const std::string strName = pszName;
    const CallOut_Param param = pParam != nullptr ? *pParam : CallOut_Param();

    pCall->m_tStartTime = static_cast<int>(netGetLocalTime());
    // Remembered because FormatAccountAndNumber may give the call another account, and its line
    // key must then move too.
    const CAccount* pChosenAccount = pCall->m_pSipAccount;
    if (pChosenAccount == nullptr)
    {
        TALK_TRACE("[TALK] CallOut : pCallInfo->m_pSipAccount == NULL");
        // A call that fails here is still shown as finished, so its password is masked first.
        pCall->MaskRemotePassword(strDialed, strName);
        return Fail(strError, REASON_INVALID_ACCOUNT);
    }

    // The target is rewritten in place, while strDialed keeps what the user entered for the
    // emergency check, the block rules and the masking.
    std::string strTarget = strDialed;
    if (!FormatAccountAndNumber(pCall, strTarget, strName.c_str(), param.bFormatNumber))
        return Fail(strError, REASON_INVALID_ACCOUNT);
    if (pCall->m_pSipAccount != pChosenAccount)
        MoveLineKeyToNewAccount(*pCall);

    const SipUserInfo& remote = pCall->m_tRemoteInfo;
    pCall->MaskRemotePassword(remote.strNumber, remote.strName);
    if (!pCall->m_strRealNumber.empty())
        TALK_INFO("CallOut strHidedSipNum:%s\n", MaskForLog(pCall->m_strRealNumber, strDialed).c_str());

    // An emergency number skips the block rules, so none of them can stop it, and the call
    // completion subscription as well.
    if (!NS_CU::CEmergencyManager::GetInstance()->IsEmergencyNumber(strDialed, false))
    {
        if (CDialRuleController::GetControllerInstance()->IsBlockOutNumber(strDialed, pCall->GetAccountID()))
        {
            TALK_INFO("[TALK]CSessionManager: CallOut Forbidden Number\n");
            return Fail(strError, REASON_FORBIDDEN_NUMBER);
        }
        CallCompletion_Subscibe(pCall->GetAccountID(), pCall->m_iCallID, remote.strName.c_str(),
                                remote.strNumber.c_str(), remote.strServer.c_str());
    }

    // TALK_CALLOUT_UNCHANGED, as its name says, keeps the type that the call already has.
    if (param.eCalloutType != TALK_CALLOUT_UNCHANGED)
        pCall->m_eCalloutType = param.eCalloutType;
    SendInvite(*pCall, strTarget, strDialed, param);
    return true;
}

// Falls back step by step: the chosen account if usable, the one registered for the server name, a
// usable one, one with a server set, and at last the direct IP account. The server name therefore
// counts only when the chosen account is missing or unusable.
CAccount* CTalklogicManager::GetUsableAccount(int iAccountID, const std::string& strServer) const
{
    CAccountManager* pAccounts = CAccountManager::GetInstance();
    CAccount* pAccount = iAccountID != DEFAULT_ACCOUNT_ID ? pAccounts->GetAccountByAccountId(iAccountID) : nullptr;
    if (pAccount != nullptr && pAccount->IsAccountUsable())
        return pAccount;

    pAccount = strServer.empty() ? nullptr : pAccounts->GetAccountByServerName(strServer.c_str());
    if (pAccount == nullptr)
        pAccount = pAccounts->GetUsableAccount(false);
    if (pAccount == nullptr)
        pAccount = pAccounts->GetNoEmptyServerAccount();
    return pAccount != nullptr ? pAccount : pAccounts->GetDirectIPAccount();
}

bool CTalklogicManager::ProcessBeforeCallOut(const std::string& strNumber, CAccount* pAccount)
{
    CBaseSession* pFocused = CSessionManager::GetInstance()->GetFocusedSession();
    // Without a focused session nothing can object, and any number that is not empty may be
    // called.
    return !strNumber.empty() && (pFocused == nullptr || pFocused->ProcessBeforeCallOut(strNumber, pAccount));
}

bool CTalklogicManager::DialByCurrentSession(const std::string& strNumber, const std::string& strName, int iAccountID)
{
    CBaseSession* pFocused = CSessionManager::GetInstance()->GetFocusedSession();
    // False without a focused session, which makes EnterCallOut go on to a new call.
    return pFocused != nullptr && pFocused->DialByCurrentSession(strNumber, strName, iAccountID);
}

bool CTalklogicManager::IsNetworkAvailable() const
{
    return netIsNetworkReady();
}
