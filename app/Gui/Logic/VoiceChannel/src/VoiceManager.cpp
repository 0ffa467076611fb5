// Start-up, the media of calls, and headsets that come and go.

#include "VoiceManager.h"

#include "HookSwitch.h"

#include <sundry/Status.h>

CVoiceManager* CVoiceManager::GetInstance()
{
    // Created at the first call; the language makes this happen once even if several threads
    // arrive together.
    static CVoiceManager s_manager;
    return &s_manager;
}

void CVoiceManager::Init()
{
    WarmUpService();
    ResetVPM();

    // This model has no switch in its headset socket.
    m_bHeadsetMode = false;
    // The hook is read before the first switch, so the state is right for the decisions that
    // follow.
    m_bOffHook = IsHandsetOffHook();
    SwitchChannel(CHANNEL_IDLE);
}

/// Runs each device once, with the key tone silenced, so that none has to start cold at its first use.
void CVoiceManager::WarmUpService()
{
    OpenRealChannel(REAL_HEADSET);
    // Opening the path has just set its normal volume, so the silencing must come after it. It is
    // not saved, and the user's setting stays.
    m_volume.SetVolume(MIN_VOLUME, VOLUME_TONE_HEADSET, false);
    m_writer.PlayDTMF('1');
    OpenRealChannel(REAL_HANDSET);
    OpenRealChannel(REAL_HANDFREE);
    // Forgets the speaker path, so the first real open is posted even if it is hands-free.
    OpenRealChannel(REAL_NONE);
}

void CVoiceManager::ResetVPM()
{
    m_writer.ResetVPM();
    m_runningCalls.clear();
}

void CVoiceManager::StartTalk(int nCallId, const VOICE_PARAM* pParam)
{
    // Ends a preview before the call is listed as running.
    PreviewVideo(0);
    m_writer.StartTalk(nCallId, pParam);
    m_runningCalls.insert(nCallId);
    // Sent after the start and chosen as for a talk, whatever the call logic reports at this
    // moment.
    m_volume.SetVolume(true);
}

void CVoiceManager::StopTalk(int nCallId)
{
    m_writer.StopTalk(nCallId);
    m_runningCalls.erase(nCallId);
}

/// True only when the preview is as asked already: the service has none to start or stop.
bool CVoiceManager::PreviewVideo(int nPreview)
{
    constexpr int TOGGLE = -1;
    // A running call blocks starting or toggling a preview, but stopping one with 0 still goes
    // through.
    if (nPreview != 0 && !m_runningCalls.empty())
        return false;

    const bool bPreview = nPreview == TOGGLE ? !m_bPreviewingVideo : nPreview != 0;
    // With no preview on, 0 returns true at once, while 1 stores the new state, is refused and
    // returns false.
    if (std::exchange(m_bPreviewingVideo, bPreview) == bPreview)
        return true;

    CVPMMSGHandlerSIP::Refuse("PreviewVideo");
    return false;
}

void CVoiceManager::ExitEchoTest()
{
    m_bHeadsetMode = false;
    m_writer.RunEchoTest(ECHO_TEST_EXIT);
}

bool CVoiceManager::IsBluetoothMode() const
{
    return m_writer.IsBluetoothConnected() && m_writer.GetRealChannel() == REAL_HEADSET;
}

void CVoiceManager::SetBTHSStatus(bool bConnected)
{
    // A repeated report must not reopen the path or leave headset mode.
    if (bConnected == m_writer.IsBluetoothConnected())
        return;

    m_writer.SetBluetoothConnected(bConnected);
    if (m_writer.GetRealChannel() != REAL_HEADSET)
        return;

    if (bConnected)
    {
        // The path is the same for both kinds of headset, so it has to be forgotten before the
        // writer will post the Bluetooth one.
        m_writer.OpenChannel(REAL_NONE);
        OpenRealChannel(REAL_HEADSET);
    }
    else if (m_bHeadsetMode)
    {
        CommonUnits_RemoveStatus(PS_HEADSET);
        // Cleared before the switch, because CHANNEL_AUTO would otherwise settle on the headset
        // through this flag.
        m_bHeadsetMode = false;
        SwitchChannel(CHANNEL_AUTO);
    }
}

bool CVoiceManager::IsHeadsetInUse() const
{
    // The idle channel hides its device, so headset mode tells whether it rests on the headset.
    return m_eChannel == CHANNEL_HEADSET || (m_eChannel == CHANNEL_IDLE && m_bHeadsetMode);
}

void CVoiceManager::EHSInsert(int nExpansionIndex)
{
    const std::lock_guard lock(m_headsetMutex);
    // An adapter that is already held is destroyed and replaced, so a second insertion needs no
    // removal first.
    m_wirelessHeadset.emplace(nExpansionIndex, IsHeadsetInUse());
}

void CVoiceManager::EHSRemove()
{
    const std::lock_guard lock(m_headsetMutex);
    m_wirelessHeadset.reset();
}

void CVoiceManager::EHSOnKeyPressed()
{
    const std::lock_guard lock(m_headsetMutex);
    if (m_wirelessHeadset)
        m_wirelessHeadset->OnKeyPressed();
}

int CVoiceManager::GetEHSIndex()
{
    const std::lock_guard lock(m_headsetMutex);
    // Without an adapter the index is -1.
    return m_wirelessHeadset ? m_wirelessHeadset->GetIndex() : -1;
}

void CVoiceManager::SwitchEHSStatus()
{
    if (m_wirelessHeadset && IsHeadsetInUse())
        m_wirelessHeadset->Open(false);
}
