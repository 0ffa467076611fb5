#pragma once

#include "VPMMSGHandlerSIP.h"
#include "VolumeManager.h"
#include "WirelessHeadset.h"

#include <mutex>
#include <optional>
#include <set>

/// Owns the audio path.
///
/// Three facts say what the user wants: the hook switch, the hands-free flag and headset mode. From them and from
/// what is to be heard follows the current channel, and from that the device path that is open in the voice service.
/// The idle channel has no path of its own: it rests on the handset or the headset.
class CVoiceManager
{
public:
    static CVoiceManager* GetInstance();

    void Init();

    CVPMMSGHandlerSIP& Writer() { return m_writer; }
    CVolumeManager& Volume() { return m_volume; }

    CHANNEL_MODE GetCurrentChannel() const { return m_eChannel; }
    bool GetHandsetStatus() const { return m_bOffHook; }
    bool GetHandfreeStatus() const { return m_bHandfree; }
    bool GetHeadsetStatus() const { return m_bHeadsetMode; }
    /// Safe on any thread.
    bool IsBluetoothMode() const;
    bool IsRingHeadset() const;

    void SwitchChannel(CHANNEL_MODE eMode);
    void SetBTHSStatus(bool bConnected);
    static bool IsChannelKey(int nKey);
    bool OnChannelKeyPress(int nKey);

    void StartTalk(int nCallId, const VOICE_PARAM* pParam);
    void StopTalk(int nCallId);
    bool PreviewVideo(int nPreview);
    void ExitEchoTest();

    void PlayRing(const std::string& strPath);
    void StopRing(bool bInMenu);
    bool IsPlayingRing() const { return m_bRingPlaying; }
    const std::string& GetCurrentRingFile() const { return m_strRingFile; }
    void PlayTone(TONE_TYPE eTone, int nDurationMs, CHANNEL_MODE eMode, int nFlag);
    void StopTone(TONE_TYPE eTone);
    bool IsPlayingTone() const { return m_bTonePlaying; }
    void PlayDTMF(int nKey, bool bForce);

    /// Null without an adapter.
    CWirelessHeadset* GetWirelessHeadset() { return m_wirelessHeadset ? &*m_wirelessHeadset : nullptr; }
    void EHSInsert(int nExpansionIndex);
    void EHSRemove();
    /// These two may be called on any thread.
    void EHSOnKeyPressed();
    int GetEHSIndex();
    void SwitchEHSStatus();

private:
    /// Whether opening the headset also takes a wireless one off hook.
    enum class Wireless
    {
        Leave,
        Open
    };

    CVoiceManager() = default;

    void WarmUpService();
    void ResetVPM();
    bool IsHeadsetInUse() const;

    void OpenRealChannel(REAL_CHANNEL eChannel);
    void OpenHandset();
    void OpenHandfree(CHANNEL_MODE eMode = CHANNEL_HANDFREE);
    void OpenHeadset(Wireless eWireless = Wireless::Leave, bool bTwoHeadsets = false);
    void OpenRingChannel();
    void OpenIdleChannel();
    void OpenTalkChannel();
    void SwitchChannelToPlayToneOnIdle();
    void SetGroup(bool bForce);
    void CloseHeadsetOnIdle();

    bool OnKeyPress(int nKey);
    bool OnKeyPressForCallCenter(int nKey);
    /// True when the key has switched hands-free off and left the next device to the caller.
    bool OnHandfreeKey();
    void OnHeadsetKeyInHeadsetMode(bool bCallCenter);

    void OpenToneChannel(CHANNEL_MODE eMode);
    void ResumeChannel(CHANNEL_MODE& eRemembered);
    bool IsKeyAudible(int nKey) const;

    CVPMMSGHandlerSIP m_writer;
    CVolumeManager m_volume{*this};
    std::optional<CWirelessHeadset> m_wirelessHeadset;
    std::mutex m_headsetMutex; ///< Held while the headset comes or goes, and by other threads while they use it.

    bool m_bOffHook = false;
    bool m_bHandfree = false;
    bool m_bHeadsetMode = false;
    CHANNEL_MODE m_eChannel = CHANNEL_IDLE;
    bool m_bGroupFromHeadset = false;

    bool m_bRingPlaying = false;
    std::string m_strRingFile;
    bool m_bTonePlaying = false;
    TONE_TYPE m_eTone = TONE_ANY;
    chThreadTimer m_toneTimer;
    // Where to return when the ring or tone ends; CHANNEL_AUTO for nowhere.
    CHANNEL_MODE m_eChannelBeforeRing = CHANNEL_AUTO;
    CHANNEL_MODE m_eChannelBeforeTone = CHANNEL_AUTO;

    std::set<int> m_runningCalls;
    bool m_bPreviewingVideo = false;
};
