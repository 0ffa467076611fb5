// The sessions that begin without a call: dial screens and park notices.

#include <callcore/TalklogicManager.h>

#include "TalkLog.h"
#include "session/SessionSearch.h"

#include <callcore/CallFunctions.h>
#include <callcore/ConnectingRoutine.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/PredialRoutine.h>
#include <callcore/TalkRoutine.h>

#include <holdbay/CallParkApi.h>
#include <keypanel/DssKeyBindSession.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>

namespace
{

/// There is one dial screen at a time, and the calls wait on hold behind it.
CSingleSession* ReplaceDialSession()
{
    CSessionManager* pSessions = CSessionManager::GetInstance();
    pSessions->ExitSession<CDialRoutine>();
    pSessions->HoldAllSession(nullptr);
    // This can be null, and by then the old dial screen is gone and the calls are on hold. Each
    // caller tests for it.
    return pSessions->CreateSingleSession();
}

/// Why no dial screen can open on the account; null when one can.
const char* FindObstacle(CAccount* pAccount)
{
    const CTalklogicManager* pTalk = CTalklogicManager::GetInstance();
    // The account is checked first, so when both account and network fail, the account is the
    // reason shown. A null account counts as invalid.
    if (!pTalk->IsAccountEnableToCallout(pAccount))
        return REASON_INVALID_ACCOUNT;
    return pTalk->IsNetworkAvailable() ? nullptr : REASON_NETWORK_UNAVAILABLE;
}

/// Gives a new session the focus and the wanted routine, or else the finished screen and false. A text typed so far
/// that begins a service code needs neither account nor network.
bool OpenScreen(CSingleSession& session, CCallInfo* pCall, ROUTINE_STATE eState, const void* pParam,
                const std::optional<std::string>& strTyped = std::nullopt)
{
    // Only callers that pass strTyped can skip the checks. A number handed over through pParam, as
    // the dial screens do, is still checked for account and network.
    const bool bServiceCode = strTyped && CPredialRoutine::IsServiceCodePrefix(*strTyped);
    const char* pszObstacle = bServiceCode ? nullptr : FindObstacle(pCall->m_pSipAccount);
    // EnterRoutine takes a pointer that is not const, hence the casts. The finished screen
    // receives the reason text where another routine receives its own parameter.
    if (pszObstacle != nullptr)
        session.EnterRoutine(RS_FINISHED, pCall, const_cast<char*>(pszObstacle));
    else
        session.EnterRoutine(eState, pCall, const_cast<void*>(pParam));

    // The session gets the focus in both cases, so the user also sees the screen that explains the
    // failure.
    CSessionManager::GetInstance()->SetFocusSession(&session);
    return pszObstacle == nullptr;
}

bool ExitCallParkNotify(int iAccountID)
{
    CSingleSession* pNotice = FindSingleSession([iAccountID](const CSingleSession& session) {
        // The state is compared first, so the call info is read only from sessions that are park
        // notices.
        return session.GetSessionState() == SESSION_PARK_NOTIFY && session.GetCallInfo()->GetAccountID() == iAccountID;
    });
    if (pNotice != nullptr)
        pNotice->ExitSession(true, true);
    return pNotice != nullptr;
}

} // namespace

// An account that is not usable still passes if it has a server name and direct IP calls are
// enabled. FormatAccountAndNumber then puts such a call on the direct-IP account.
bool CTalklogicManager::IsAccountEnableToCallout(CAccount* pAccount) const
{
    if (pAccount == nullptr)
        return false;
    return pAccount->IsAccountUsable() ||
           (!pAccount->GetServerName().empty() && configParser_GetConfigInt(cfg::EnableDirectIPCall) != 0);
}

bool CTalklogicManager::EnterDialUI(int iAccountID)
{
    // The account is looked up before any session is touched, so an unknown id leaves the open
    // dial screen and the running calls as they were.
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(iAccountID);
    if (pAccount == nullptr)
    {
        TALK_WARN("[TALK]::EnterDialUI: Warning! NULL Account !!\n");
        return false;
    }

    CSingleSession* pSession = ReplaceDialSession();
    if (pSession == nullptr)
        return false;

    // The result is dropped on purpose of the return value: true means that a session was opened,
    // even if it shows the finished screen.
    OpenScreen(*pSession, new CCallInfo(pAccount), RS_DIALING, nullptr);
    ExitOtherModule();
    return true;
}

// True means that a new session was created. False is also the answer when the number went into a
// dial screen that already had the focus, so it does not always mean failure.
bool CTalklogicManager::EnterDialUI(const std::string& strNumber, int iAccountID, TALK_CALLOUT_TYPE eType)
{
    CSessionManager* pSessions = CSessionManager::GetInstance();
    if (pSessions->IsSessionExist<CConnectingRoutine>(nullptr, true))
    {
        TALK_INFO("[TALK] Not allow to enter DialRoutine when ConnectingRoutine exists.\n");
        return false;
    }

    pSessions->HoldAllSession(nullptr);
    // An open dial screen is reused rather than replaced, and keeps its account; iAccountID and
    // eType then have no effect here.
    if (SetNumberToCurrentSession(strNumber))
    {
        ExitOtherModule();
        return false;
    }

    CSingleSession* pSession = pSessions->CreateSingleSession();
    if (pSession == nullptr)
        return false;

    auto* pCall = new CCallInfo(GetUsableAccount(iAccountID, ""));
    // Set before OpenScreen, so that the routine already finds the call-out type when it is
    // entered.
    pCall->m_eCalloutType = eType;
    OpenScreen(*pSession, pCall, RS_DIALING, strNumber.c_str());
    return true;
}

bool CTalklogicManager::EnterDialUI(CDssKeyBindSession* pKey, const std::string& strNumber)
{
    CSingleSession* pSession = pKey != nullptr ? ReplaceDialSession() : nullptr;
    if (pSession == nullptr)
        return false;

    // The key is bound before the routine is entered. A key whose account cannot be found still
    // gets a session, which then shows the invalid-account reason.
    CDsskeyBindManager::GetInstance()->AddBinder(pSession, pKey, pKey->GetDsskeyType() == DT_LINE);
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(pKey->GetRealAccount());
    OpenScreen(*pSession, new CCallInfo(pAccount), RS_DIALING, strNumber.c_str());
    return true;
}

bool CTalklogicManager::EnterPredialUI(int iAccountID, int iKey)
{
    // Unlike the dial screens, this one neither ends an earlier dial session nor holds the calls
    // itself.
    CSingleSession* pSession = CSessionManager::GetInstance()->CreateSingleSession();
    // The routine gets the address of this method's own parameter, so it has to read the key
    // before EnterRoutine returns. The key's text also goes in as what was typed so far, which
    // lets the first key of a service code through without account or network.
    return pSession != nullptr && OpenScreen(*pSession, new CCallInfo(GetUsableAccount(iAccountID, "")), RS_PREDIAL,
                                             &iKey, GetDigitKeyString(iKey));
}

bool CTalklogicManager::EnterRetrieveParkUI(const std::string& strNumber, int iAccountID)
{
    // With a number the parked call is retrieved at once and no session is made here. Without one,
    // a screen opens to ask for it, and the answer is false if an obstacle is shown instead.
    if (!strNumber.empty())
    {
        callPark_RetrieveCallPark(strNumber, iAccountID);
        return true;
    }

    CSingleSession* pSession = CSessionManager::GetInstance()->CreateSingleSession();
    return pSession != nullptr &&
           OpenScreen(*pSession, new CCallInfo(GetUsableAccount(iAccountID, "")), RS_RETRIEVE_PARK, nullptr, strNumber);
}

CDialRoutine* CTalklogicManager::GetDialRoutineFromCurrentSession() const
{
    return RoutineOf<CDialRoutine>(CSessionManager::GetInstance()->GetFocusedSession());
}

// The answer tells whether the focused session was a dial screen. EnterDialUI relies on it to
// decide whether a new session is needed.
bool CTalklogicManager::SetNumberToCurrentSession(const std::string& strNumber)
{
    CDialRoutine* pDial = GetDialRoutineFromCurrentSession();
    if (pDial != nullptr)
        pDial->SetDialedNumber(strNumber);
    return pDial != nullptr;
}

// The meaning of wParam depends on the message: a call id when parking failed, an account id
// otherwise. For a notice, lParam 1 shows it and any other value removes it, and the window is
// redrawn only if something changed.
bool CTalklogicManager::ProcessCallParkNotifyMsg(msgObject& msg)
{
    if (msg.message == CALLPARK_NOTIFY_PARK_FAILED)
    {
        CBaseRoutine* pRoutine = CSessionManager::GetInstance()->FindRoutineByCallID(msg.SignedWParam());
        // The cast gives null both when the call is gone and when it is in another routine, so a
        // late failure report is passed over.
        if (auto* pTalk = dynamic_cast<CTalkRoutine*>(pRoutine))
            pTalk->ParkFailed(msg.ExtraText());
        UpdateWnd();
    }
    else if (msg.SignedLParam() == 1 ? EnterCallParkNotify(msg) : ExitCallParkNotify(msg.SignedWParam()))
    {
        UpdateWnd();
    }
    return true;
}

bool CTalklogicManager::EnterCallParkNotify(msgObject& msg)
{
    // The payload and the account are checked before any session is ended or created, so a notice
    // that cannot be shown changes nothing.
    auto* pParked = msg.Payload<DataParkNotify>();
    if (pParked == nullptr)
        return false;

    const int iAccountID = msg.SignedWParam();
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(iAccountID);
    if (pAccount == nullptr)
    {
        TALK_WARN("Call income with invalid lineid(%d), Ignor.\n", iAccountID);
        return false;
    }

    // Finished sessions are cleared before the new one is created and before the list is counted
    // below.
    ExitFinishedSessions();
    CSessionManager* pSessions = CSessionManager::GetInstance();
    CSingleSession* pSession = pSessions->CreateSingleSession();
    if (pSession == nullptr)
        return false;

    // A notice has no call, so its account's id stands in for the call id.
    auto* pCall = new CCallInfo(pAccount);
    pCall->m_eCallType = CALL_TYPE_PARK_NOTIFY;
    pCall->m_tStartTime = GetCurrentTick();
    pCall->m_iCallID = iAccountID;
    pSession->EnterRoutine(RS_PARK_NOTIFY, pCall, pParked);

    m_bCallInIntercom = false;
    // The notice takes the focus only when it is the sole session, so it does not push aside a
    // call or a dial screen.
    if (pSessions->GetSessionListSize(true) == 1)
        pSessions->SetFocusSession(pSession);
    ExitOtherModule();
    return true;
}
