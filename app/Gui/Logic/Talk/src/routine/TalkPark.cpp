// A talking call: parking it on an extension.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <callview/TalkUI.h>
#include <holdbay/CallParkApi.h>

// Parking takes two calls: the first opens the number entry through EstablishPark, the next one
// parks. A null number stands for the text that OnTextChange has collected so far.
bool CTalkRoutine::OnParkAction(const char* pszNumber)
{
    if (!m_bInPark)
        return EstablishPark();

    ParkOn(pszNumber != nullptr ? pszNumber : m_dataPark.strNumber);
    return true;
}

bool CTalkRoutine::EstablishPark()
{
    // A server conference has no record for the entry screen.
    if (GetRoutineState() != RS_TALKING)
        return false;

    m_bInPark = true;
    m_dataPark.eType = DIAL_TYPE_PARK;
    m_dataPark.pCallInfo = m_pCallInfo;
    m_pCallSession->ChangeUI(DLG_DIALING);
    return true;
}

void CTalkRoutine::ExitPrePark()
{
    m_bInPark = false;
    m_dataPark.strNumber.clear();
    m_pCallSession->ChangeUI(DLG_TALKING);
}

// True only when the text differs from the stored one: "12" followed by "123" gives true, a second
// "123" gives false.
bool CTalkRoutine::OnTextChange(const std::string& strText)
{
    return std::exchange(m_dataPark.strNumber, strText) != strText;
}

/// True when the key completed the park entry.
bool CTalkRoutine::OnKeyPress(int iKey)
{
    // The key goes out as DTMF in either case, also while the park entry is open.
    SendDTMF(iKey);
    if (!m_bInPark || !IsSendDigitKey(iKey))
        return false;

    ParkOn(talkUI_GetInputContent());
    return true;
}

void CTalkRoutine::ParkOn(std::string strNumber)
{
    if (const CAccount* pAccount = GetBindAccount())
    {
        // An empty entry parks the call under the account's own register name.
        if (strNumber.empty())
            strNumber = pAccount->GetRegisterName();
        callPark_CallPark(m_pCallInfo->m_iCallID, strNumber, m_pCallInfo->m_tRemoteInfo.strNumber,
                          pAccount->GetAccountId());
    }
    // Runs without an account too, so the entry closes even when no park request went out.
    ExitPrePark();
}

void CTalkRoutine::ParkFailed(const chString& strReason)
{
    TALK_INFO("CTalkRoutine::ParkFailed[%s]\n", strReason.c_str());
    HoldRoutine(true);
    m_data.eNotice = TALK_NOTICE_PARK_FAILED;
    m_data.strNotice = strReason;
}

void CTalkRoutine::ExitParkFailed()
{
    m_data.eNotice = TALK_NOTICE_NONE;
    m_data.strNotice.Clear();
}
