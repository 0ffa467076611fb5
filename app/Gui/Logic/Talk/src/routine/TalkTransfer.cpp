// A talking call: handing it to a third party, and what happens when that fails.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <callcore/DsskeyBindManager.h>
#include <callcore/RingingRoutine.h>
#include <keypanel/DssKeyApi.h>
#include <sundry/PathHider.h>

namespace
{
constexpr int TRANSFER_DIGIT_PAUSE_MS = 80;
constexpr int HOLD_SETTLE_MS = 1000;
constexpr int BLIND_RESULT_TIMEOUT_MS = 120000;

constexpr int ALERT_TONE_MS = 300;
constexpr int ALERT_TONE_INTERVAL_MS = 5000;
// Counts timer runs, not the tone played at the start: from zero, 12 runs of 5000 ms last 60000
// ms, as long as the ring does.
constexpr int ALERT_TONE_REPEATS = 12;
constexpr int ALERT_RING_MS = 60000;
constexpr int PARK_ALERT_MS = 3000;

/// Shared by all calls: an alert that is cut short leaves its count to the next.
int g_iAlertTonesPlayed = 0;

bool HasHost(const CSingleSession* pSession)
{
    return pSession != nullptr && pSession->GetHostSession() != nullptr;
}
} // namespace

// Besides the state of this call, its transfer links count, in both directions: a sponsor or
// follower that still has a host session means that a transfer is already under way.
bool CTalkRoutine::IsAllowTran()
{
    return !m_pCallInfo->m_bRemoteHold && !m_bTranRequested && !m_pCallSession->BeMulticastPage() &&
           !HasHost(m_pCallSession->GetSponsorSession(SPONSOR_TRAN)) &&
           !HasHost(m_pCallSession->GetFollowSession(SPONSOR_TRAN));
}

bool CTalkRoutine::OnTransferAction(bool& bRefresh)
{
    // With this setting the digits alone ask for the transfer, so IsAllowTran is not consulted and
    // no session is opened.
    if (IsSettingOn(cfg::EnableDTMFReplaceTran))
    {
        SendTranDTMF();
        bRefresh = false;
    }
    else if (!IsAllowTran())
        return Decline(bRefresh);
    else
        EstablishTran();
    return true;
}

// The first press opens the number entry; a press while a transfer is being prepared completes it.
void CTalkRoutine::EstablishTran()
{
    if (m_pCallSession->InTransfer())
        m_pCallSession->TranCurrentSession();
    else
        EnterPreTran();
}

bool CTalkRoutine::OnTransferKey(CDssKey* pKey, bool& bRefresh)
{
    if (IsSettingOn(cfg::EnableDTMFReplaceTran))
        return OnTransferAction(bRefresh);
    // A key that just opens a new call transfers nothing, so it works even when a transfer is not
    // allowed.
    if (configParser_GetConfigInt(cfg::TransferModeViaDsskey) != TRANSFER_KEY_NEW_CALL && !IsAllowTran())
        return Decline(bRefresh);

    bRefresh = true;
    return TransferViaDSSkey(pKey);
}

bool CTalkRoutine::TransferViaDSSkey(CDssKey* pKey)
{
    const int iMode = configParser_GetConfigInt(cfg::TransferModeViaDsskey);
    TALK_INFO("[TransferViaDSSkey %d]\n", iMode);
    if (m_pCallSession->InTransfer())
        return false;

    std::string strNumber;
    dsskey_GetDsskeyValue(pKey, strNumber);
    // Done before the mode is looked at, so the call goes on hold in each of them, including a
    // mode that the switch does not know.
    HoldRoutine(true, HOLD_NORMAL, false, true);

    switch (iMode)
    {
    case TRANSFER_KEY_NEW_CALL:
        // A session key is handed over whole; other keys give only their number.
        if (CDssKeyBindSession* pSessionKey = AsSessionKey(pKey))
            return TalkManager().CallOutByDsskey(pSessionKey, false, "");
        return TalkManager().EnterCallOut(strNumber, "", m_pCallInfo->GetAccountID(), false, nullptr);
    case TRANSFER_KEY_ATTENDED:
        EstablishAttendedSession(strNumber);
        return true;
    case TRANSFER_KEY_BLIND:
        kvaSleep(BLIND_TRANSFER_KEY_PAUSE_MS);
        BlindTransfer(strNumber);
        return true;
    default:
        return true;
    }
}

void CTalkRoutine::SendTranDTMF()
{
    const std::string strDigits = configParser_GetConfigString(cfg::TransferDTMF);
    TALK_INFO("Send DTMF:%s\n", strDigits.c_str());
    SendDTMFWithPauses(strDigits, TRANSFER_DIGIT_PAUSE_MS);
}

void CTalkRoutine::EnterPreTran()
{
    CSingleSession* pEntry = OpenNewSession();
    // Without a new session the call simply stays as it is.
    if (pEntry == nullptr)
        return;

    // Linked before the routine starts, so that the entry already belongs to this transfer when it
    // begins.
    pEntry->SetSponsorSession(SPONSOR_TRAN, m_pCallSession);
    pEntry->EnterRoutine(RS_PRE_TRAN, NewCallOnSameAccount());
    FocusOn(pEntry);
}

void CTalkRoutine::EstablishAttendedSession(const std::string& strNumber)
{
    CSingleSession* pConsultation = OpenNewSession();
    if (pConsultation == nullptr)
        return;

    // The link and the focus are in place before dialling starts.
    pConsultation->SetSponsorSession(SPONSOR_TRAN, m_pCallSession);
    FocusOn(pConsultation);
    TalkManager().ProcessCallOut(pConsultation, NewCallOnSameAccount(), strNumber.c_str(), "", nullptr, true);
}

// Works without a consultation call, which is why the request carries NO_CALL_ID. An empty number
// is ignored before the call is put on hold.
void CTalkRoutine::BlindTransfer(const std::string& strNumber)
{
    if (strNumber.empty())
        return;

    if (!m_pCallInfo->m_bLocalHold)
        HoldRoutine(true, HOLD_NORMAL, false, true);
    TALK_INFO("BlindTransfer strNumber=%s\n", HidePSW(strNumber).c_str());

    if (const CAccount* pAccount = GetBindAccount())
    {
        // Gives the hold time to take effect before the transfer is requested; the calling thread
        // waits here.
        kvaSleep(HOLD_SETTLE_MS);
        pAccount->RequestTransfer(m_pCallInfo->m_iCallID, NO_CALL_ID,
                                  FormatSIPNumber(strNumber, pAccount->GetServerName()).c_str());
        SendActionURL(ACTION_URL_TRANSFER_CALL);
        SendActionURL(ACTION_URL_BLIND_TRANSFER);
    }

    // From here the call waits out of sight. Success ends it, failure brings it back through
    // EnterRecall, and OnTimer hangs up when no result comes.
    m_bTranRequested = true;
    m_pCallSession->SetHide(true);
    CDsskeyBindManager::GetInstance()->DeleteBindBySession(m_pCallSession);
    Sessions().ResetFocusedSession(m_pCallSession);
    // The running timer is also how OnTransferResult tells a blind transfer from an attended one.
    m_timerBlindTransfer.Start(BLIND_RESULT_TIMEOUT_MS);
}

void CTalkRoutine::AttendedTransfer(CSingleSession* pConsultation)
{
    // TransferToSession passes null for a session of another type, and a call cannot be
    // transferred to itself.
    if (pConsultation == nullptr || pConsultation == m_pCallSession || pConsultation->GetCallInfo() == nullptr)
        return;

    // Some servers take the transfer only once both calls have been on hold for a moment.
    if (const int iDelayMs = configParser_GetConfigInt(cfg::HoldTranDelay); iDelayMs != 0)
    {
        // The consultation goes on hold first, then this call, with a wait after each: a delay of
        // 500 holds the thread up for 1000 ms in all.
        for (CSingleSession* pSession : {pConsultation, m_pCallSession})
        {
            pSession->HoldSession(true, HOLD_NORMAL, false);
            kvaSleep(iDelayMs);
        }
    }
    RequestTransferTo(pConsultation);
}

void CTalkRoutine::SemiAttendedTransfer(CSingleSession* pConsultation)
{
    if (pConsultation == nullptr || pConsultation->GetCallInfo() == nullptr)
        return;

    if (IsSettingOn(cfg::SemiAttendedTranSwitch))
    {
        RequestTransferTo(pConsultation);
        return;
    }
    // Copied before ExitSession, because the call info belongs to the session that is about to
    // end. The transfer then goes on as a blind one to the same number.
    const std::string strNumber = pConsultation->GetCallInfo()->GetDialableNumber();
    pConsultation->ExitSession(true, true);
    BlindTransfer(strNumber);
}

void CTalkRoutine::RequestTransferTo(CSingleSession* pConsultation)
{
    const CCallInfo& target = *pConsultation->GetCallInfo();
    // A consultation that is still being dialled has no call for the server to replace.
    if (GetBindAccount() == nullptr || target.m_pSipAccount == nullptr || target.m_iCallID == NO_CALL_ID)
        return;

    // The server name comes from the consultation's account, which may differ from the account of
    // this call.
    const std::string strURI = FormatSIPNumber(target.GetDialableNumber(), target.m_pSipAccount->GetServerName());
    GetBindAccount()->RequestTransfer(m_pCallInfo->m_iCallID, target.m_iCallID, strURI.c_str());
    SendActionURL(ACTION_URL_TRANSFER_CALL);
    SendActionURL(ACTION_URL_ATTENDED_TRANSFER);
    m_bTranRequested = true;
    // Comes last, since target refers to the call info of this session.
    pConsultation->ExitSession(false, true);
}

// True when the ID names a session, even if AttendedTransfer turned it down.
bool CTalkRoutine::TransferToSession(int iSessionID)
{
    CBaseSession* pSession = Sessions().GetSession(iSessionID);
    AttendedTransfer(dynamic_cast<CSingleSession*>(pSession));
    return pSession != nullptr;
}

bool CTalkRoutine::OnTransferResult(bool bSuccess, bool& bRefresh)
{
    if (!m_bTranRequested)
        return false;

    // Read first, because EnterRecall cancels the timer.
    const bool bBlind = m_timerBlindTransfer.IsRunning();
    SendActionURL(bSuccess ? ACTION_URL_TRANSFER_FINISHED : ACTION_URL_TRANSFER_FAILED);
    if (bSuccess)
    {
        // A blindly transferred call is already hidden, so its end changes nothing on the screen.
        bRefresh = !bBlind;
        m_pCallSession->ExitSession(IsSettingOn(cfg::HangUpAfterSuccessTrans), true);
    }
    else if (bBlind)
        EnterRecall();
    else
        AlertForTransFailed(false);
    return true;
}

void CTalkRoutine::EnterRecall()
{
    // Left running, the timer would make OnTimer hang up the recalled call.
    m_timerBlindTransfer.Cancel();
    // Brings back the key binding that BlindTransfer deleted.
    CDsskeyBindManager::GetInstance()->AddBinder(m_pCallSession, GetBindAccount());

    // Shown first, so that the recall counts itself among the calls that ring.
    m_pCallSession->SetHide(false);
    SwitchTo(RS_RECALL);
    // With other calls on the screen, the recall does not take the focus from them.
    if (VisibleSessionCount() == 1)
        TakeFocus();
}

void CTalkRoutine::AlertForTransFailed(bool bPark)
{
    m_bAlertForPark = bPark;
    // No alert while another call rings or has the focus. The flag is cleared at once, since no
    // ExitTransFailedAlert will follow to do it, and the call can then be transferred again.
    if (Sessions().IsSessionExist<CRingingRoutine>(nullptr, false) || !m_pCallSession->IsFocusedSession())
    {
        m_bTranRequested = false;
        return;
    }

    // Someone who has left the phone on the speaker may have walked away, so it rings.
    const bool bRing = voice_GetCurrentChannel() == CHANNEL_HANDFREE && !Sessions().IsTalkingSessionExist();
    if (bRing)
    {
        std::string strPath = "Resource:" + configParser_GetConfigString(cfg::RingForTranFailed);
        voice_PlayRing(CommonUnits_Hide2Real(strPath, PH_RING));
    }
    else
    {
        voice_PlayTone(TONE_TRANSFER_FAILED, ALERT_TONE_MS);
    }
    // For a ring the timer is the length of the whole alert; for the tone it is the gap to the
    // next one. A park alert gets one run of 3000 ms in either case.
    m_timerFailureAlert.Start(bPark ? PARK_ALERT_MS : bRing ? ALERT_RING_MS : ALERT_TONE_INTERVAL_MS);
}

/// True when the alert is over.
bool CTalkRoutine::OnFailureAlertDue()
{
    // A ring is over the first time the timer is due. A tone is repeated until the count wraps to
    // zero, or just once more for a park.
    bool bOver = voice_GetCurrentChannel() == CHANNEL_RING;
    if (!bOver)
    {
        voice_PlayTone(TONE_TRANSFER_FAILED, ALERT_TONE_MS);
        g_iAlertTonesPlayed = (g_iAlertTonesPlayed + 1) % ALERT_TONE_REPEATS;
        bOver = g_iAlertTonesPlayed == 0 || m_bAlertForPark;
    }

    if (bOver)
        ExitTransFailedAlert();
    return bOver;
}

void CTalkRoutine::ExitTransFailedAlert()
{
    // OnSIPMsg calls this for each event other than a transfer result, so it must do nothing
    // without an alert. Otherwise an unrelated event would clear m_bTranRequested while a transfer
    // still awaits its result.
    if (!m_timerFailureAlert.Cancel())
        return;

    if (voice_IsPlayingRing())
        voice_StopRing();
    m_bTranRequested = false;
}
