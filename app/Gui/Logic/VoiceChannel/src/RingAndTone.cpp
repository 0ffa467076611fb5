// Rings, tones and key tones, and the way back to the channel that they displaced.

#include "VoiceManager.h"

#include <audiopath/RingFile.h>

#include <callcore/CallFunctions.h>
#include <callcore/TalkLogic.h>
#include <callview/TalkUI.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <protocol/VoiceCommands.h>
#include <sundry/Bluetooth.h>
#include <windowmgr/UIManager.h>

void CVoiceManager::ResumeChannel(CHANNEL_MODE& eRemembered)
{
    const CHANNEL_MODE eMode = std::exchange(eRemembered, CHANNEL_AUTO);
    if (eMode == CHANNEL_AUTO || eMode == CHANNEL_RING)
        return;

    if (eMode == CHANNEL_GROUP)
        SetGroup(true);
    else if (eMode != CHANNEL_IDLE || !talkLogic_SessionExist(false))
        SwitchChannel(eMode);
}

void CVoiceManager::PlayRing(const std::string& strPath)
{
    if (strPath.size() >= RING_PATH_LIMIT)
        return PlayRing(GetConfiguredRingFile());
    if (strPath.empty() || (m_bRingPlaying && strPath == m_strRingFile))
        return;

    StopRing(false);
    m_eChannelBeforeRing = m_eChannel;
    OpenRingChannel();
    m_strRingFile = strPath;

    // Headsets with a ringer of their own sound for calls only, not for previews.
    const bool bIncomingCall = talkLogic_IsAllSessionRinging();
    if (m_wirelessHeadset && bIncomingCall)
        m_wirelessHeadset->PlayRing();
    // No party is to hear the ring through our microphone.
    if (!talkLogic_GetMuteStatus())
        m_writer.SetMuteVoice(VPM_ALL_CALLS, true);
    if (m_writer.IsBluetoothConnected() && bIncomingCall)
        Bluetooth_HSPlayRing();

    m_bRingPlaying = true;
    m_writer.PlayRing(strPath);
    m_volume.SetVolume(false);
}

void CVoiceManager::StopRing(bool bInMenu)
{
    if (!m_bRingPlaying || (bInMenu && talkLogic_IsAllSessionRinging()))
        return;

    if (m_wirelessHeadset)
        m_wirelessHeadset->StopRing();
    if (!talkLogic_GetMuteStatus())
        m_writer.SetMuteVoice(VPM_ALL_CALLS, false);
    if (m_writer.IsBluetoothConnected())
        Bluetooth_HSStopRing();

    m_bRingPlaying = false;
    m_writer.StopRing();
    m_strRingFile.clear();
    ResumeChannel(m_eChannelBeforeRing);
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::OpenToneChannel(CHANNEL_MODE eMode)
{
    if (eMode == m_eChannel || (eMode == CHANNEL_AUTO && talkLogic_SessionExist(false)))
    {
        m_eChannelBeforeTone = CHANNEL_AUTO;
        return;
    }

    m_eChannelBeforeTone = m_eChannel;
    if (eMode == CHANNEL_AUTO)
        SwitchChannelToPlayToneOnIdle();
    else
        SwitchChannel(eMode);
}

void CVoiceManager::PlayTone(TONE_TYPE eTone, int nDurationMs, CHANNEL_MODE eMode, int nFlag)
{
    const bool bPlaysAlready = m_bTonePlaying && eTone == m_eTone;
    if (bPlaysAlready && (eMode == CHANNEL_AUTO || eMode == m_eChannel))
        return;
    if (!bPlaysAlready)
        StopTone(TONE_ANY);

    OpenToneChannel(eMode);
    m_bTonePlaying = true;
    if (nDurationMs > 0)
        m_toneTimer.SetSingleShot(nDurationMs, [this] { StopTone(TONE_ANY); });
    m_volume.SetVolume(false);

    if (!bPlaysAlready)
        m_writer.PlayTone(eTone, nFlag);
    m_eTone = eTone;
}

void CVoiceManager::StopTone(TONE_TYPE eTone)
{
    if (!m_bTonePlaying || (eTone != TONE_ANY && eTone != m_eTone))
        return;

    m_toneTimer.KillTimer();
    m_writer.StopTone();
    m_bTonePlaying = false;
    m_eTone = TONE_ANY;
    ResumeChannel(m_eChannelBeforeTone);
}

bool CVoiceManager::IsKeyAudible(int nKey) const
{
    if (m_bRingPlaying || nKey == PHONE_KEY_VOLUME_UP || nKey == PHONE_KEY_VOLUME_DOWN)
        return false;

    if (talkLogic_SessionExist(false))
        return UIManager_IsInTalk() && talkLogic_IsPlayKeyDTMF(nKey);
    // On the idle screen a digit opens the dial screen, which sounds it.
    return !(UIManager_IsInIdle() && IsDigitKey(nKey));
}

void CVoiceManager::PlayDTMF(int nKey, bool bForce)
{
    if (configParser_GetConfigInt(cfg::VolumeButtonSoundOn) == 0 || !(bForce || IsKeyAudible(nKey)))
        return;

    StopTone(TONE_ANY);
    m_writer.PlayDTMF(nKey);
}
