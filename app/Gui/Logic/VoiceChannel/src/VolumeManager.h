#pragma once

#include <audiopath/VoiceTypes.h>

class CVoiceManager;

/// Picks the stored volume that fits what is heard, and keeps the voice service at it.
class CVolumeManager
{
public:
    explicit CVolumeManager(CVoiceManager& voice) : m_voice(voice) {}

    int GetVolume(VOLUME_TYPE eType) const;
    void SetVolume(int nVolume, VOLUME_TYPE eType, bool bSave);
    /// Applies the stored volume after the path or its use has changed. bTalk: a call's media are starting.
    void SetVolume(bool bTalk);

private:
    VOLUME_TYPE GetVolumeType(bool bTalk) const;
    VOLUME_TYPE GetVolumeTypeByChannel(bool bTalk) const;
    void SetVolumeToVPM(VOLUME_TYPE eType, int nVolume);
    void ProcessZeroVolumeOfRing(int nVolume);

    CVoiceManager& m_voice;
    VOLUME_TYPE m_eLastType = VOLUME_BY_CHANNEL;
    int m_nLastVolume = -1;
};
