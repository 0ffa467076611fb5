#include <callcore/FinishedRoutine.h>

#include "RoutineSupport.h"
#include "TextScanner.h"

#include <callcore/ConnectingRoutine.h>
#include <callcore/RingingRoutine.h>
#include <callcore/TalkRoutine.h>

namespace
{
constexpr int DEFAULT_SHOW_MS = 3000;

/// The seconds in "hh:mm:ss"; nothing for any other text.
std::optional<int> ParseTalkTime(std::string_view text)
{
    constexpr size_t FIELD_WIDTH = 2;
    constexpr int SEXAGESIMAL = 60;

    CTextScanner scanner(text);
    int iTotal = 0;
    for (const char* pszSeparator : {"", ":", ":"})
    {
        const std::optional<int> field = scanner.Skip(pszSeparator) ? scanner.Number(FIELD_WIDTH) : std::nullopt;
        if (!field)
            return std::nullopt;
        iTotal = iTotal * SEXAGESIMAL + *field;
    }
    return iTotal;
}
} // namespace

void CFinishedRoutine::AfterRoutineCreate(void* pParam)
{
    m_data.pCallInfo = m_pCallInfo;
    if (pParam != nullptr)
        TakeText(static_cast<const char*>(pParam));

    const int64_t iShowMs = SettingAsMilliseconds(cfg::BusytoneDelay);
    SetToneDelay(iShowMs != 0 ? iShowMs : DEFAULT_SHOW_MS);
    UnmuteAfterLastCall();
    StopTalk(m_pCallInfo);
    m_pCallInfo->m_bAltRingback = false;
}

void CFinishedRoutine::TakeText(const char* pszText)
{
    m_data.strText = pszText;
    if (const std::optional<int> seconds = ParseTalkTime(m_data.strText))
        m_pCallInfo->SetCallDuration(*seconds);
    else
        m_data.bError = m_pCallInfo->m_bCallFailed = true;

    m_data.bInvalidAccount = m_data.strText == REASON_INVALID_ACCOUNT;
    m_data.bOfferNewCall = !Sessions().IsSessionExist<CConnectingRoutine>(nullptr, false) &&
                           !Sessions().IsSessionExist<CRingingRoutine>(nullptr, false) &&
                           m_data.strText != REASON_SHARE_LINE_UNAVAILABLE;
}

void CFinishedRoutine::UnmuteAfterLastCall()
{
    if (TalkManager().GetMuteStatus() && !Sessions().IsSessionExist<CTalkRoutine>(nullptr, false))
        m_pCallSession->SetMute(MUTE_OFF, true);
}

void CFinishedRoutine::BeforeRoutineDestroy(bool)
{
    CancelToneDelay();
    voice_StopTone(TONE_BUSY);
}

void CFinishedRoutine::OnFocusEvent(bool bFocused)
{
    if (!bFocused)
        voice_StopTone(TONE_BUSY);
    else if (!Sessions().IsTalkingSessionExist())
        voice_PlayTone(TONE_BUSY);
}

bool CFinishedRoutine::OnTimer(uintptr_t uTimerId, bool&)
{
    if (!m_timerClose.Expire(uTimerId))
        return false;

    Close();
    return true;
}

bool CFinishedRoutine::OnActionEvent(DataUI2Logic* pAction, bool&)
{
    if (pAction->eAction != TALK_ACTION_CANCEL)
        return pAction->eAction == TALK_ACTION_NEW_CALL && CreateNewDial();

    Close();
    return true;
}

CSingleSession* CFinishedRoutine::OpenDialSession()
{
    CSingleSession* pSession = OpenNewSession();
    if (pSession == nullptr)
        return nullptr;

    if (TalkManager().IsNetworkAvailable())
        pSession->EnterRoutine(RS_DIALING, NewCallOnSameAccount());
    else
        pSession->EnterRoutine(RS_FINISHED, NewCallOnSameAccount(), const_cast<char*>(REASON_NETWORK_UNAVAILABLE));
    return pSession;
}

bool CFinishedRoutine::CreateNewDial()
{
    CSingleSession* pSession = m_data.bInvalidAccount ? nullptr : OpenDialSession();
    if (pSession == nullptr)
        return false;

    Close();
    FocusOn(pSession);
    return true;
}

bool CFinishedRoutine::ProcessNoBindDsskey(CDssKey* pKey, bool& bRefresh)
{
    if (pKey == nullptr)
        return false;

    if (IsCallKey(pKey->GetDsskeyType()) && pKey->GetDsskeyType() != DT_PAGING)
        CloseForNewCall();
    return StartCallOfKey(pKey, bRefresh);
}

bool CFinishedRoutine::ProcessFocusSessionInDsskey(CDssKeyBindSession* pKey, bool&)
{
    if (pKey == nullptr || !HasFocus() || !IsCallKey(pKey->GetDsskeyType()))
        return false;

    Close();
    return true;
}
