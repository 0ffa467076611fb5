// A ringing call: the rules by which the phone answers, or turns it away, by itself.
//
// Each rule answers true when the call is taken care of and need not ring.

#include <callcore/RingingRoutine.h>

#include "RoutineSupport.h"
#include "TextScanner.h"

namespace
{
constexpr int ALERT_MS = 300;
constexpr int SILENT_ANSWER_MS = 100;
constexpr int REFUSE_MS = 100;

/// The special alert tone is played a whole number of times.
constexpr int SPECIAL_TONE_MS = 932;
constexpr int MAX_SPECIAL_TONES = 4;
constexpr int DEFAULT_SPECIAL_TONES = 3;

bool IsOnlyCall()
{
    return VisibleSessionCount() == 1;
}

/// There are two other calls already.
bool IsCrowded()
{
    return VisibleSessionCount() > 2;
}

int64_t AnswerDelay(int iSeconds)
{
    return iSeconds == 0 ? ALERT_MS : int64_t{iSeconds} * MS_PER_SECOND;
}

CHANNEL_MODE ChannelOfDevice(std::string_view device)
{
    const CHANNEL_MODE eOnHook = voice_GetHeadsetStatus() ? CHANNEL_HEADSET : CHANNEL_HANDFREE;
    if (device == "headset")
        return eOnHook;
    if (device == "speaker")
        return CHANNEL_HANDFREE;
    if (device == "active" || device == "handset")
        return voice_GetHandsetStatus() ? CHANNEL_HANDSET : eOnHook;
    return CHANNEL_AUTO;
}
} // namespace

bool CRingingRoutine::ProcessAutoAnswer(const sipua_ext_user_info_t* pCaller)
{
    if (pCaller == nullptr)
        return false;
    if (AutoAnswerByAccount())
        return true;
    return m_pCallInfo->m_bIntercom ? AutoAnswerIntercom() : AutoAnswerBySIPInfo(pCaller->answer_mode);
}

bool CRingingRoutine::AutoAnswerByAccount()
{
    const CAccount* pAccount = GetBindAccount();
    if (pAccount == nullptr || !pAccount->IsAutoAnswerEnable() || !IsOnlyCall())
        return false;

    int iTones = configParser_GetConfigInt(cfg::AutoAnswerDelay);
    if (iTones < 1 || iTones > MAX_SPECIAL_TONES)
        iTones = DEFAULT_SPECIAL_TONES;
    SetAutoAnswerTimer(
        IsSettingOn(cfg::SpecialAutoAnswerTone) ? iTones * SPECIAL_TONE_MS : pAccount->GetAutoAnswerTime(), true);
    return true;
}

bool CRingingRoutine::AutoAnswerIntercom()
{
    if (IsOnlyCall() || IsSettingOn(cfg::IntercomBargeSwitch))
    {
        SetAutoAnswerTimer(ALERT_MS, true);
        return true;
    }
    RefuseWhenCrowded();
    return IsCrowded();
}

bool CRingingRoutine::AutoAnswerBySIPInfo(const char* pszMode)
{
    const std::string_view word = CTextScanner(pszMode).Word();
    const bool bBargesIn = word == "urgent" || word == "imperious";
    const bool bSilent = word == "silent";
    if (!bBargesIn && !bSilent && word != "normal")
    {
        const bool bNamesDevice = std::string_view(pszMode).find(";device=") != std::string_view::npos;
        return bNamesDevice ? AutoAnswerOnDevice(pszMode) : AutoAnswerAfterDelay(word);
    }

    if (word == "imperious" && IsCrowded())
        Sessions().ExitAllSession(m_pCallSession);
    if (bBargesIn ? IsCrowded() : !IsOnlyCall())
    {
        RefuseWhenCrowded();
        return false;
    }

    SetAutoAnswerTimer(bSilent ? SILENT_ANSWER_MS : ALERT_MS, !bSilent);
    m_pCallInfo->m_bSilentAnswer |= bSilent;
    return true;
}

/// "<seconds>" or "<seconds>;force".
bool CRingingRoutine::AutoAnswerAfterDelay(std::string_view word)
{
    CTextScanner scanner(word);
    const std::optional<int> seconds = scanner.Number();
    if (!seconds)
        return false;

    if (IsOnlyCall() || (scanner.Skip(";") && scanner.Word() == "force"))
    {
        SetAutoAnswerTimer(AnswerDelay(*seconds), true);
        return true;
    }

    if (IsCrowded())
        SetRefuseCallTimer();
    else
        m_bAllowRemoteAnswer = false;
    return false;
}

/// "<seconds>;device=<name>;force=<true or false>".
bool CRingingRoutine::AutoAnswerOnDevice(const char* pszMode)
{
    CTextScanner scanner(pszMode);
    const std::optional<int> seconds = scanner.Number();
    const std::string_view device = seconds && scanner.Skip(";device=") ? scanner.Until(";") : "";
    const std::string_view force = !device.empty() && scanner.Skip(";force=") ? scanner.Word() : "";
    if (force.empty() || (force != "true" && !IsOnlyCall()))
        return false;

    m_eAnswerChannel = ChannelOfDevice(device);
    SetAutoAnswerTimer(AnswerDelay(*seconds), true);
    return true;
}

void CRingingRoutine::SetAutoAnswerTimer(int64_t iMilliseconds, bool bTone)
{
    m_timerAutoAnswer.Start(iMilliseconds);
    if (bTone && (!m_pCallInfo->m_bIntercom || IsSettingOn(cfg::IntercomToneSwitch)))
        voice_PlayToneInTalk(TONE_AUTO_ANSWER);
}

void CRingingRoutine::CancelAutoAnswerTimer()
{
    if (m_timerAutoAnswer.Cancel())
        voice_StopToneInTalk(TONE_AUTO_ANSWER);
}

void CRingingRoutine::OnAutoAnswerDue()
{
    CancelAutoAnswerTimer();
    AnswerIncomingCall(true, AV_DEFAULT);
    if (m_pCallInfo->m_bIntercom && IsSettingOn(cfg::IntercomMuteSwitch))
        m_pCallSession->SetMute(MUTE_ON, false);
    TakeFocus();
}

void CRingingRoutine::SetRefuseCallTimer()
{
    m_timerRefuse.Start(REFUSE_MS);
}

void CRingingRoutine::RefuseWhenCrowded()
{
    if (IsCrowded())
        SetRefuseCallTimer();
}

void CRingingRoutine::SetIntercomToneTimer()
{
    if (!m_pCallInfo->m_bIntercom || !IsSettingOn(cfg::IntercomToneSwitch) || IsSettingOn(cfg::IntercomBargeSwitch))
        return;

    m_timerIntercomTone.Start(ALERT_MS);
    voice_PlayToneInTalk(TONE_AUTO_ANSWER);
}

void CRingingRoutine::CancelIntercomToneTimer()
{
    if (m_timerIntercomTone.Cancel())
        voice_StopTone(TONE_AUTO_ANSWER);
}
