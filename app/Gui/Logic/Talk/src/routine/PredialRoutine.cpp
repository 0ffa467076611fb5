#include <callcore/PredialRoutine.h>

#include "RoutineSupport.h"

#include <factorytest/TestMode.h>
#include <kvamsg/KvaMsgHandler.h>
#include <sundry/AutoPCodePaser.h>

namespace
{
constexpr std::string_view TEST_MODE_CODE = "#*6";
/// Lets the last key's tone sound before the test takes the audio path.
constexpr int TEST_MODE_PAUSE_MS = 100;
} // namespace

bool CPredialRoutine::IsTestModePrefix(const std::string& strText)
{
    return !strText.empty() && TEST_MODE_CODE.starts_with(strText);
}

bool CPredialRoutine::IsServiceCodePrefix(const std::string& strText)
{
    return GetParserInstance()->MatchAutoProvisionPrefix(strText) != AUTOP_CODE_NONE || IsTestModePrefix(strText);
}

void CPredialRoutine::AfterRoutineCreate(void* pParam)
{
    if (pParam != nullptr)
    {
        m_iFirstKey = *static_cast<const int*>(pParam);
        m_strNumber = GetDigitKeyString(m_iFirstKey);
    }

    voice_SwitchEHSStatus();
    if (!IsServiceCodePrefix(m_strNumber) && !CheckBLA())
        return;

    SetAutoDialAndQuitTimer();
    m_timerFirstKeyTone.Start(NEXT_PASS_MS);
    TalkManager().StopAutoRedial();
}

bool CPredialRoutine::OnTimer(uintptr_t uTimerId, bool& bRefresh)
{
    if (!m_timerFirstKeyTone.Expire(uTimerId))
        return CDialRoutine::OnTimer(uTimerId, bRefresh);

    voice_PlayDTMF(std::exchange(m_iFirstKey, DataDial::NO_FIRST_KEY), false);
    bRefresh = false;
    return true;
}

void* CPredialRoutine::GetDataToUI()
{
    DataDial* pData = FillRecord(DIAL_TYPE_PREDIAL);
    pData->iFirstKey = m_iFirstKey;
    return pData;
}

void CPredialRoutine::SetAutoDialAndQuitTimer()
{
    if (DialNow())
    {
        CancelAutoQuit();
    }
    else if (IsSettingOn(cfg::PredialAutodial) && !m_strNumber.empty() && !IsServiceCodePrefix(m_strNumber))
    {
        SetAutoDial(false);
        CancelAutoQuit();
    }
    else
    {
        SetAutoQuit();
        CancelAutoDial();
    }
}

bool CPredialRoutine::OnTextChange(const char* pszText)
{
    if (pszText == nullptr || m_strNumber == pszText)
        return false;

    m_strNumber = pszText;
    const int iMatch = GetParserInstance()->MatchAutoProvisionPrefix(m_strNumber);
    if (iMatch == AUTOP_CODE_NONE && m_strNumber == TEST_MODE_CODE)
    {
        EnterTestMode();
        return true;
    }

    PlayDialTone();
    if (iMatch == AUTOP_CODE_PARTIAL)
        return false;
    if (iMatch == AUTOP_CODE_COMPLETE)
    {
        Close();
        KvaMsgHandler_NotifyApp(false, TALK_NOTIFY_AUTOP_CODE, 0, 0);
        return true;
    }

    if (!IsTestModePrefix(m_strNumber) && !TalkManager().IsAccountEnableToCallout(GetBindAccount()))
    {
        FinishWith(REASON_INVALID_ACCOUNT);
        return true;
    }
    SetAutoDialAndQuitTimer();
    return false;
}

void CPredialRoutine::EnterTestMode()
{
    kvaSleep(TEST_MODE_PAUSE_MS);
    Close();
    TALK_INFO("[CPredialRoutine] Enter TestMode!!\n");
    TestMode_TestBegin();
}

bool CPredialRoutine::OnKeyPress(int iKey)
{
    PreOnPhoneKeyPress();
    // The send key is a character of some service codes.
    return IsSendDigitKey(iKey) && ReadInput() && !IsServiceCodePrefix(m_strNumber + GetDigitKeyString(iKey)) &&
           CallOut(m_strNumber);
}
