/*
 * Gives the rest of the phone plain functions over the single CVoiceManager. Requests that touch
 * the channel, the ring, tones or headsets go to the manager, volume goes to its volume manager,
 * and call settings that need none of that state go straight to its writer. voice_Init prepares
 * the manager and then registers the handlers that bring in adapter and Bluetooth messages. Some
 * requests, video among them, are only traced or do nothing.
 */
#include <audiopath/Voice.h>

#include "VoiceManager.h"

#include <audiopath/RingFile.h>

#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <paramdb/ConfigParser.h>
#include <protocol/ExpansionMessages.h>
#include <sundry/Bluetooth.h>

namespace
{

CVoiceManager& Manager()
{
    return *CVoiceManager::GetInstance();
}

// The public functions take untyped pointers, so callers must pass a VOICE_PARAM or null; the cast
// checks nothing.
const VOICE_PARAM* AsVoiceParam(const void* pParam)
{
    return static_cast<const VOICE_PARAM*>(pParam);
}

int voice_OnEXPStatusChange(msgObject& msg)
{
    // The handler is registered for the range from EHS_MSG_ADAPTER_IN to EHS_MSG_ADAPTER_OUT, so
    // whatever is not an insertion is taken as a removal.
    if (msg.message == EHS_MSG_ADAPTER_IN)
        voice_EHSInsert(msg.SignedWParam());
    else
        voice_EHSRemove(msg.SignedWParam());
    return 0;
}

int voice_OnBTHSMSG(msgObject& msg)
{
    // Only the value 1 counts as connected; any other state is handled as a disconnect.
    Manager().SetBTHSStatus(msg.wParam == 1);
    return 0;
}

} // namespace

void voice_Init()
{
    Manager().Init();
    // Only the expansion port's own thread sees an adapter come and go.
    msgKeepInProcess(EHS_MSG_ADAPTER_IN, EHS_MSG_ADAPTER_OUT);
    // Registered after Init, so these handlers find the channel state already set up.
    KvaMsgHandler_RegisterMsgHandle(EHS_MSG_ADAPTER_IN, EHS_MSG_ADAPTER_OUT, voice_OnEXPStatusChange);
    KvaMsgHandler_RegisterMsgHandle(BT_NOTIFY_HEADSET_STATE, BT_NOTIFY_HEADSET_STATE, voice_OnBTHSMSG);
}

void voice_SwitchChannel(CHANNEL_MODE eMode)
{
    Manager().SwitchChannel(eMode);
}

CHANNEL_MODE voice_GetCurrentChannel()
{
    return Manager().GetCurrentChannel();
}

bool voice_GetHandsetStatus()
{
    return Manager().GetHandsetStatus();
}

bool voice_GetHandfreeStatus()
{
    return Manager().GetHandfreeStatus();
}

bool voice_GetHeadsetStatus()
{
    return Manager().GetHeadsetStatus();
}

bool voice_IsBluetoothMode()
{
    return Manager().IsBluetoothMode();
}

bool voiceIsRingHeadset()
{
    return Manager().IsRingHeadset();
}

bool voice_IsCallCenterMode()
{
    // Read from the settings at each call, so a changed switch takes effect at the next decision
    // without a restart.
    return configParser_GetConfigInt(cfg::HeadsetTrainingSwitch) != 0;
}

bool voice_IsChannelKey(int nKey)
{
    return CVoiceManager::IsChannelKey(nKey);
}

bool voice_OnChannelKeyPress(int nKey)
{
    return Manager().OnChannelKeyPress(nKey);
}

// The last two arguments are accepted but have no effect.
void voice_StartTalk(int nCallId, const void* pParam, bool, int)
{
    Manager().StartTalk(nCallId, AsVoiceParam(pParam));
}

void voice_StopTalk(int nCallId)
{
    Manager().StopTalk(nCallId);
}

// Sends a running call its parameters again and then the volume, chosen as for a talk. The volume
// is sent even when the parameters are null and no setup was posted.
void voice_ResetTalk(const void* pParam, int nCallId)
{
    voice_SetupNetwork(nCallId, pParam);
    Manager().Volume().SetVolume(true);
}

bool voice_SetupNetwork(int nCallId, const void* pParam)
{
    // False means only that the parameters were null; a dropped post still returns true.
    return Manager().Writer().SetupNetwork(nCallId, AsVoiceParam(pParam));
}

void voice_SetdownNetwork(int)
{
    // The service releases a call's ports when its media stop.
}

void voice_SetFarMute(int nCallId, const void* pParam, bool bFarMute)
{
    Manager().Writer().SetFarMute(nCallId, AsVoiceParam(pParam), bFarMute);
}

void voice_Hold(int nCallId)
{
    Manager().Writer().SetCallHold(nCallId);
}

void voice_StartConf(int nCount, const int* pCallIds, int, bool)
{
    // Start and stop post the same message with the same list of calls, and only the flag differs.
    Manager().Writer().SetConference(nCount, pCallIds, true);
}

void voice_StopConf(int nCount, const int* pCallIds, int)
{
    Manager().Writer().SetConference(nCount, pCallIds, false);
}

void voice_SetMuteVoice(int nCallId, bool bMute)
{
    Manager().Writer().SetMuteVoice(nCallId, bMute);
}

void voice_SendRemoteDTMF(int nCallId, int nKey, DTMF_DIR eDirection)
{
    Manager().Writer().SendRemoteDTMF(nCallId, nKey, eDirection);
}

void voice_PlayDTMF(int nKey, bool bForce)
{
    Manager().PlayDTMF(nKey, bForce);
}

void voice_PlayTone(TONE_TYPE eTone, int nDurationMs, CHANNEL_MODE eMode, int nFlag)
{
    Manager().PlayTone(eTone, nDurationMs, eMode, nFlag);
}

void voice_PlayToneInTalk(TONE_TYPE eTone, int nDurationMs, CHANNEL_MODE eMode)
{
    // Differs from voice_PlayTone only in its fixed flag; both share the manager's one tone state.
    Manager().PlayTone(eTone, nDurationMs, eMode, TONE_FLAG_PLAY);
}

void voice_StopTone(TONE_TYPE eTone)
{
    Manager().StopTone(eTone);
}

void voice_StopToneInTalk(TONE_TYPE eTone)
{
    Manager().StopTone(eTone);
}

void voice_PlayRing(const std::string& strPath)
{
    Manager().PlayRing(strPath);
}

void voice_PlayDefaultRing()
{
    // The setting is resolved at each ring, so a newly chosen file is used from the next ring on.
    Manager().PlayRing(GetConfiguredRingFile());
}

void voice_StopRing()
{
    Manager().StopRing(false);
}

void voice_StopRingInMenu()
{
    Manager().StopRing(true);
}

bool voice_IsPlayingRing()
{
    return Manager().IsPlayingRing();
}

int voice_GetVolume(VOLUME_TYPE eType)
{
    return Manager().Volume().GetVolume(eType);
}

void voice_SetVolume(int nVolume, VOLUME_TYPE eType, bool bSave)
{
    Manager().Volume().SetVolume(nVolume, eType, bSave);
}

void voice_EHSInsert(int nExpansionIndex)
{
    Manager().EHSInsert(nExpansionIndex);
}

// The index is ignored because the manager holds at most one wireless headset.
void voice_EHSRemove(int)
{
    Manager().EHSRemove();
}

void voice_CloseEHS()
{
    // The pointer is null when no adapter is present, and then there is nothing to close.
    if (CWirelessHeadset* pHeadset = Manager().GetWirelessHeadset())
        pHeadset->Close(false);
}

void voice_SwitchEHSStatus()
{
    Manager().SwitchEHSStatus();
}

void voice_EHSOnKeyPressed()
{
    Manager().EHSOnKeyPressed();
}

int voice_GetEHSIndex()
{
    return Manager().GetEHSIndex();
}

void voice_EnterEchoTest()
{
    Manager().Writer().RunEchoTest(ECHO_TEST_ENTER);
}

void voice_ExitEchoTest()
{
    // Leaving goes through the manager, unlike the other steps, because it also ends headset mode.
    Manager().ExitEchoTest();
}

void voice_RecordEchoTest()
{
    Manager().Writer().RunEchoTest(ECHO_TEST_RECORD);
}

void voice_PlayEchoTest()
{
    Manager().Writer().RunEchoTest(ECHO_TEST_PLAY);
}

void voice_SetMuteVideo(int, bool)
{
    CVPMMSGHandlerSIP::Refuse("SetMuteVideo");
}

int voice_ResizeVideoRect(int, const void*)
{
    CVPMMSGHandlerSIP::Refuse("ResizeVideoRect");
    return 0;
}

void voice_ResendIFrame(int)
{
    CVPMMSGHandlerSIP::Refuse("ResendIFrame");
}

int voice_PreviewVideo(int nPreview, const KVA_BaseHelper::chRect&)
{
    // The rectangle is ignored: the manager tracks only whether a preview is wanted.
    return Manager().PreviewVideo(nPreview);
}

void voice_SetConfMode(bool)
{
    CVPMMSGHandlerSIP::Refuse("SetConfMode");
}

void voice_SetMute(MUTE_TYPE, int) {}

bool voice_GetMute(MUTE_TYPE)
{
    // voice_SetMute stores nothing, so there is no mute state to report.
    return false;
}

void voice_SetPSTNMode(bool) {}

void voice_SetPSTNBusy(bool) {}

void voice_PlayVideo(const std::string&) {}

void voice_PauseVideo() {}

void voice_StopVideo() {}
