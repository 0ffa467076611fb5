#pragma once

#include <audiopath/VoiceTypes.h>

#include <string>

namespace KVA_BaseHelper
{
struct chRect;
}

// The phone's audio path: which device is open, what plays on it and how loud.
//
// Sound itself is the business of the voice service, a separate process that is told what to do and never answers.
// Nothing reaches it before the program's after-start flag is set. GUI thread only, unless a function says otherwise.

/// Warms the service up, reads the hook switch and opens the idle path.
void voice_Init();

// Channels.

void voice_SwitchChannel(CHANNEL_MODE eMode);
CHANNEL_MODE voice_GetCurrentChannel();
/// True while the handset is off hook.
bool voice_GetHandsetStatus();
bool voice_GetHandfreeStatus();
/// True in headset mode, which is the user's choice and outlasts calls.
bool voice_GetHeadsetStatus();
/// True while the headset path is open over Bluetooth. Safe on any thread.
bool voice_IsBluetoothMode();
bool voiceIsRingHeadset();
bool voice_IsCallCenterMode();
/// The hook, hands-free, headset and wireless-headset keys.
bool voice_IsChannelKey(int nKey);
/// Sees every key press. A channel key switches the path and gives true; any other sounds its key tone.
bool voice_OnChannelKeyPress(int nKey);

// The media of calls. pParam is the call's VOICE_PARAM, which is copied.

void voice_StartTalk(int nCallId, const void* pParam, bool bUnused = false, int nUnused = 0);
void voice_StopTalk(int nCallId);
/// Gives a running call a new media description.
void voice_ResetTalk(const void* pParam, int nCallId);
/// False for a null description.
bool voice_SetupNetwork(int nCallId, const void* pParam);
void voice_SetdownNetwork(int nCallId);
void voice_SetFarMute(int nCallId, const void* pParam, bool bFarMute);
void voice_Hold(int nCallId);
void voice_StartConf(int nCount, const int* pCallIds, int nUnused = 0, bool bUnused = false);
void voice_StopConf(int nCount, const int* pCallIds, int nUnused = 0);
void voice_SetMuteVoice(int nCallId, bool bMute);
/// nKey is the key's character.
void voice_SendRemoteDTMF(int nCallId, int nKey, DTMF_DIR eDirection);

// Tones and rings. When one ends, the path that it displaced comes back, unless the user chose another meanwhile.

/// The local key tone. bForce sounds it also where keys are normally silent, but never against the user's setting.
void voice_PlayDTMF(int nKey, bool bForce);
/// Replaces the tone that plays. CHANNEL_AUTO keeps a call's path, or else opens the speaker or headset.
void voice_PlayTone(TONE_TYPE eTone, int nDurationMs = TONE_UNTIL_STOPPED, CHANNEL_MODE eMode = CHANNEL_AUTO,
                    int nFlag = TONE_FLAG_PLAY);
void voice_PlayToneInTalk(TONE_TYPE eTone, int nDurationMs = TONE_UNTIL_STOPPED, CHANNEL_MODE eMode = CHANNEL_AUTO);
/// Does nothing when a different tone plays.
void voice_StopTone(TONE_TYPE eTone = TONE_ANY);
void voice_StopToneInTalk(TONE_TYPE eTone = TONE_ANY);
/// A path too long for the service (100 characters) plays the default ring.
void voice_PlayRing(const std::string& strPath);
void voice_PlayDefaultRing();
void voice_StopRing();
/// Ends a ring preview, but never silences an incoming call.
void voice_StopRingInMenu();
bool voice_IsPlayingRing();

// Volumes, clamped to MIN_VOLUME..MAX_VOLUME.

int voice_GetVolume(VOLUME_TYPE eType);
void voice_SetVolume(int nVolume, VOLUME_TYPE eType, bool bSave);

// The wireless headset, whose adapter sits on the expansion port. Without one these do nothing.

void voice_EHSInsert(int nExpansionIndex);
void voice_EHSRemove(int nExpansionIndex);
void voice_CloseEHS();
/// Takes the wireless headset off hook when the headset path is in use.
void voice_SwitchEHSStatus();
/// The headset's own button, which comes back as a key press.
void voice_EHSOnKeyPressed();
/// -1 without an adapter.
int voice_GetEHSIndex();

// The factory's echo test.

void voice_EnterEchoTest();
void voice_ExitEchoTest();
void voice_RecordEchoTest();
void voice_PlayEchoTest();

// Video and PSTN hardware, which this model lacks: the calls are accepted, have no effect and answer 0.

void voice_SetMuteVideo(int nCallId, bool bMute);
int voice_ResizeVideoRect(int nCallId, const void* pRect);
void voice_ResendIFrame(int nCallId);
int voice_PreviewVideo(int nPreview, const KVA_BaseHelper::chRect& rcWindow);
void voice_SetConfMode(bool bConference);
void voice_SetMute(MUTE_TYPE eType, int nValue);
bool voice_GetMute(MUTE_TYPE eType);
void voice_SetPSTNMode(bool bOn);
void voice_SetPSTNBusy(bool bBusy);
void voice_PlayVideo(const std::string& strPath);
void voice_PauseVideo();
void voice_StopVideo();
