#pragma once

#include <audiopath/VoiceTypes.h>

#include <atomic>
#include <string>

struct VOICE_PARAM;

/// The device paths of the voice service.
enum REAL_CHANNEL : int
{
    REAL_NONE = 0,
    REAL_HANDSET = 1,
    REAL_HEADSET = 2,
    REAL_HANDFREE = 3,
    REAL_GROUP_HEADSET = 4,
    REAL_GROUP_HANDSET = 5,
    REAL_TWO_HEADSET = 6,
    REAL_HANDFREE_ALT = 7,
    REAL_HANDFREE_MUTED = 8,
};

enum ECHO_TEST_STEP : int
{
    ECHO_TEST_EXIT = 0,
    ECHO_TEST_ENTER = 1,
    ECHO_TEST_RECORD = 2,
    ECHO_TEST_PLAY = 3,
};

/// The one writer to the voice service: it knows the wire format, and what the service was last told to open and ring.
/// Posts are dropped until the after-start flag is set, and are never retried.
///
/// GUI thread only, except that any thread may read the real channel and the Bluetooth state.
class CVPMMSGHandlerSIP
{
public:
    REAL_CHANNEL GetRealChannel() const { return m_eRealChannel; }
    /// Posts nothing for the path that is open. REAL_NONE only forgets that path, so that the next open does post.
    void OpenChannel(REAL_CHANNEL eChannel);

    /// While a Bluetooth headset is connected it takes the place of the wired one.
    bool IsBluetoothConnected() const { return m_bBluetoothConnected; }
    void SetBluetoothConnected(bool bConnected) { m_bBluetoothConnected = bConnected; }

    void PlayRing(const std::string& strPath);
    void StopRing();
    bool IsRealPlayRing() const { return m_bRealPlayRing; }

    void PlayTone(TONE_TYPE eTone, int nFlag);
    void StopTone();
    void PlayDTMF(int nKey);
    void SetVolumeToVPM(int nVolume);

    void StartTalk(int nCallId, const VOICE_PARAM* pParam);
    void StopTalk(int nCallId);
    bool SetupNetwork(int nCallId, const VOICE_PARAM* pParam);
    void SetFarMute(int nCallId, const VOICE_PARAM* pParam, bool bFarMute);
    void SetCallHold(int nCallId);
    void SetMuteVoice(int nCallId, bool bMute);
    void SetConference(int nCount, const int* pCallIds, bool bStart);
    void SendRemoteDTMF(int nCallId, int nKey, DTMF_DIR eDirection);

    void RunEchoTest(ECHO_TEST_STEP eStep);
    void ResetVPM();

    /// Traces a request for something that this model lacks.
    static void Refuse(const char* pszOperation);

private:
    void PostOpen(REAL_CHANNEL eChannel);

    std::atomic<REAL_CHANNEL> m_eRealChannel = REAL_NONE;
    std::atomic<bool> m_bBluetoothConnected = false;
    bool m_bRealPlayRing = false;
};
