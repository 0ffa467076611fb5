#include "VolumeManager.h"

#include "VoiceLog.h"
#include "VoiceManager.h"

#include <callcore/TalkLogic.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace
{

constexpr std::pair<VOLUME_TYPE, const char*> VOLUME_KEYS[] = {
    {VOLUME_RING, cfg::VolumeRing},
    {VOLUME_COLOR_RINGBACK, cfg::VolumeColorRingback},
    {VOLUME_TALK_HANDFREE, cfg::VolumeTalkOutputHandfree},
    {VOLUME_TALK_HANDSET, cfg::VolumeTalkOutputHandset},
    {VOLUME_TALK_HEADSET, cfg::VolumeTalkOutputHeadset},
    {VOLUME_TONE_HANDFREE, cfg::VolumeToneHandfree},
    {VOLUME_TONE_HANDSET, cfg::VolumeToneHandset},
    {VOLUME_TONE_HEADSET, cfg::VolumeToneHeadset},
    {VOLUME_GROUP, cfg::VolumeOutputGroup},
};

/// For an unknown type, a key that reads as 0 and cannot be written.
const char* KeyOf(VOLUME_TYPE eType)
{
    for (const auto& [eKnown, pszKey] : VOLUME_KEYS)
    {
        if (eKnown == eType)
            return pszKey;
    }
    return "";
}

int ValidLogicVolume(int nVolume)
{
    return std::clamp(nVolume, MIN_VOLUME, MAX_VOLUME);
}

} // namespace

int CVolumeManager::GetVolume(VOLUME_TYPE eType) const
{
    if (eType == VOLUME_BY_CHANNEL)
        eType = GetVolumeType(false);
    return ValidLogicVolume(configParser_GetConfigInt(KeyOf(eType)));
}

void CVolumeManager::SetVolume(int nVolume, VOLUME_TYPE eType, bool bSave)
{
    if (eType == VOLUME_BY_CHANNEL)
        eType = GetVolumeType(false);

    nVolume = ValidLogicVolume(nVolume);
    if (bSave)
        configParser_SetConfigInt(KeyOf(eType), nVolume);
    SetVolumeToVPM(eType, nVolume);
}

void CVolumeManager::SetVolume(bool bTalk)
{
    const VOLUME_TYPE eType = GetVolumeType(bTalk);
    SetVolumeToVPM(eType, GetVolume(eType));
}

VOLUME_TYPE CVolumeManager::GetVolumeType(bool bTalk) const
{
    if (m_voice.IsPlayingRing() && talkLogic_IsAllSessionRinging())
        return VOLUME_RING;

    // Colour ringback plays at the volume of its channel; its own is used only by callers that name it.
    bool bCallTalks = false;
    bool bColorRingback = false;
    talkLogic_GetTalkAndColorRingbackStatus(bCallTalks, bColorRingback);
    return GetVolumeTypeByChannel(bTalk || bCallTalks);
}

VOLUME_TYPE CVolumeManager::GetVolumeTypeByChannel(bool bTalk) const
{
    switch (m_voice.GetCurrentChannel())
    {
    case CHANNEL_IDLE:
        if (m_voice.GetHeadsetStatus())
            return VOLUME_TONE_HEADSET;
        return m_voice.IsPlayingTone() ? VOLUME_TONE_HANDFREE : VOLUME_TONE_HANDSET;
    case CHANNEL_RING:
        return VOLUME_RING;
    case CHANNEL_HANDSET:
        return bTalk ? VOLUME_TALK_HANDSET : VOLUME_TONE_HANDSET;
    case CHANNEL_HANDFREE:
    case CHANNEL_HANDFREE_MUTED:
    case CHANNEL_HANDFREE_ALT:
        return bTalk ? VOLUME_TALK_HANDFREE : VOLUME_TONE_HANDFREE;
    case CHANNEL_HEADSET:
    case CHANNEL_TWO_HEADSET:
        return bTalk ? VOLUME_TALK_HEADSET : VOLUME_TONE_HEADSET;
    case CHANNEL_GROUP:
        return VOLUME_GROUP;
    default:
        VOICE_WARNING("VolumeManager", "[VOICE] GetVolumeTypeByChannel, can't get correct channel!");
        return VOLUME_TONE_HANDSET;
    }
}

void CVolumeManager::SetVolumeToVPM(VOLUME_TYPE eType, int nVolume)
{
    if (eType == VOLUME_RING)
        ProcessZeroVolumeOfRing(nVolume);

    // The wired and the Bluetooth headset share their volume types, so a repeat may be meant for the other device.
    const bool bHeadset = eType == VOLUME_TALK_HEADSET || eType == VOLUME_TONE_HEADSET;
    if (!bHeadset && eType == m_eLastType && nVolume == m_nLastVolume)
    {
        VOICE_LOG("Volume %d of type %d is set already", nVolume, eType);
        return;
    }

    m_eLastType = eType;
    m_nLastVolume = nVolume;
    m_voice.Writer().SetVolumeToVPM(nVolume);
}

/// A ring at volume 0 is stopped in the service, while for the rest of the phone it goes on playing.
void CVolumeManager::ProcessZeroVolumeOfRing(int nVolume)
{
    if (!m_voice.IsPlayingRing())
        return;

    CVPMMSGHandlerSIP& writer = m_voice.Writer();
    if (nVolume == 0)
        writer.StopRing();
    else if (!writer.IsRealPlayRing())
        writer.PlayRing(m_voice.GetCurrentRingFile());
}
