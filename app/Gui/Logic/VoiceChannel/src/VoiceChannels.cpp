// Opening the channels.

#include "VoiceLog.h"
#include "VoiceManager.h"

#include <audiopath/Voice.h>

#include <callcore/TalkLogic.h>
#include <callview/TalkUI.h>
#include <factorytest/TestMode.h>
#include <lamps/LedLamp.h>
#include <paramdb/ConfigParser.h>
#include <sundry/Status.h>

namespace
{

// Where the ring goes in headset mode. Any other value means the speaker.
constexpr int RINGER_HEADSET = 1;
constexpr int RINGER_HEADSET_AND_SPEAKER = 2;

/// The factory test drives the lamps itself.
void SetHeadsetLamp(bool bOn)
{
    if (!TestMode_IsTestRunning())
        ledlamp::ledlamp_PostEvent(ledlamp::LE_HEADSET, bOn);
}

// Any mode other than the two special ones opens the plain hands-free path.
REAL_CHANNEL HandfreePathOf(CHANNEL_MODE eMode)
{
    if (eMode == CHANNEL_HANDFREE_MUTED)
        return REAL_HANDFREE_MUTED;
    return eMode == CHANNEL_HANDFREE_ALT ? REAL_HANDFREE_ALT : REAL_HANDFREE;
}

} // namespace

// Turns a requested mode into the method that opens it. CHANNEL_AUTO, CHANNEL_IDLE and
// CHANNEL_TALK are not devices: they are settled from the sessions, the ring, the hook and headset
// mode.
void CVoiceManager::SwitchChannel(CHANNEL_MODE eMode)
{
    switch (eMode)
    {
    case CHANNEL_AUTO:
        // Recurses just once, since neither of the two results is CHANNEL_AUTO.
        return SwitchChannel(talkLogic_SessionExist(false) ? CHANNEL_TALK : CHANNEL_IDLE);
    case CHANNEL_IDLE:
        return OpenIdleChannel();
    case CHANNEL_RING:
        return OpenRingChannel();
    case CHANNEL_HANDSET:
        return OpenHandset();
    case CHANNEL_HANDFREE:
    case CHANNEL_HANDFREE_MUTED:
    case CHANNEL_HANDFREE_ALT:
        return OpenHandfree(eMode);
    case CHANNEL_HEADSET:
    case CHANNEL_TWO_HEADSET:
        return OpenHeadset(Wireless::Leave, eMode == CHANNEL_TWO_HEADSET);
    case CHANNEL_GROUP:
        return SetGroup(false);
    case CHANNEL_TALK:
        return OpenTalkChannel();
    case CHANNEL_NONE:
        // Leaves the current channel and the open path untouched.
        return;
    }
}

// The volume type follows from the current channel, so callers set m_eChannel before they come
// here. Otherwise the new device would get the volume of the old one.
void CVoiceManager::OpenRealChannel(REAL_CHANNEL eChannel)
{
    m_writer.OpenChannel(eChannel);
    m_volume.SetVolume(false);
}

void CVoiceManager::OpenHandset()
{
    if (m_eChannel == CHANNEL_HANDSET)
    {
        VOICE_WARNING("VoiceManager", "[VOICE] current channel is already handset!");
        return;
    }

    // Headset mode is left as it is, so picking up the handset does not forget that the headset
    // was in use.
    m_eChannel = CHANNEL_HANDSET;
    m_bHandfree = false;
    SetHeadsetLamp(false);
    OpenRealChannel(REAL_HANDSET);
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::OpenHandfree(CHANNEL_MODE eMode)
{
    // Set ahead of the check for a repeat, so that a request for the open channel still marks
    // hands-free as wanted.
    m_bHandfree = true;
    if (m_eChannel == eMode)
    {
        VOICE_LOG("[Warning] current channel is already handfree!\n");
        return;
    }

    m_eChannel = eMode;
    // Unlike the handset, the speaker ends headset mode, and with it the status icon goes.
    m_bHeadsetMode = false;
    SetHeadsetLamp(false);
    CommonUnits_RemoveStatus(PS_HEADSET);
    OpenRealChannel(HandfreePathOf(eMode));
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::OpenHeadset(Wireless eWireless, bool bTwoHeadsets)
{
    const CHANNEL_MODE eMode = bTwoHeadsets ? CHANNEL_TWO_HEADSET : CHANNEL_HEADSET;
    if (m_eChannel == eMode)
    {
        if (bTwoHeadsets)
            VOICE_LOG("[Warning] current channel is already 2headset!\n");
        else
            VOICE_WARNING("VoiceManager", "[VOICE] current channel is already headset!");
        return;
    }

    m_eChannel = eMode;
    m_bHandfree = false;
    m_bHeadsetMode = true;
    // A wireless headset is taken off hook only when the caller asks for it and a session exists;
    // resting on the headset while idle does not do so.
    if (eWireless == Wireless::Open && m_wirelessHeadset && talkLogic_SessionExist(false))
        m_wirelessHeadset->Open(false);

    SetHeadsetLamp(true);
    CommonUnits_AddStatus(PS_HEADSET, "");
    OpenRealChannel(bTwoHeadsets ? REAL_TWO_HEADSET : REAL_HEADSET);
    talkUI_UpdateChannelIcon();

    // Remembers the headset for OpenIdleChannel, which may return to it later. The value is
    // written only when it changes.
    if (configParser_GetConfigInt(cfg::LastHeadSet) == 0)
        configParser_SetConfigInt(cfg::LastHeadSet, 1);
}

bool CVoiceManager::IsRingHeadset() const
{
    const int nRinger = configParser_GetConfigInt(cfg::RingerDevice);
    // Both conditions are needed: with headset mode off, the ring goes to the speaker whatever the
    // setting says.
    return m_bHeadsetMode && (nRinger == RINGER_HEADSET || nRinger == RINGER_HEADSET_AND_SPEAKER);
}

void CVoiceManager::OpenRingChannel()
{
    REAL_CHANNEL ePath = REAL_HANDFREE;
    if (IsRingHeadset())
    {
        ledlamp::ledlamp_PostEvent(ledlamp::LE_HEADSET, true);
        // In headset mode a setting of 1 rings in the headset alone and 2 in headset and speaker
        // together. Without it, REAL_HANDFREE from above stays.
        ePath = configParser_GetConfigInt(cfg::RingerDevice) == RINGER_HEADSET ? REAL_HEADSET : REAL_GROUP_HEADSET;
    }

    // The speaker only rings, so the hands-free key must answer rather than hang up.
    if (talkLogic_IsAllSessionRinging())
        m_bHandfree = false;

    // There is no check for a repeat here, so a second call still picks the path afresh, for
    // instance after the ringer setting has changed.
    m_eChannel = CHANNEL_RING;
    OpenRealChannel(ePath);
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::OpenIdleChannel()
{
    // Coming from another channel, the service is reset and the list of running calls emptied; a
    // repeated idle request skips this.
    if (m_eChannel != CHANNEL_IDLE)
        ResetVPM();

    // Idle both before and after: the device is opened even when it was the current channel, but does not become it.
    m_eChannel = CHANNEL_IDLE;
    // Headset mode decides first. Without it, the headset is still chosen if it has priority and
    // was the last one used, and OpenHeadset then turns headset mode on. The handset is the last
    // resort.
    if (m_bHeadsetMode)
        OpenHeadset();
    else if (configParser_GetConfigInt(cfg::HeadsetPriorSwitch) != 0 &&
             configParser_GetConfigInt(cfg::LastHeadSet) != 0)
        OpenHeadset(Wireless::Open);
    else
        OpenHandset();
    // The open methods have put their own channel here, which also gave the device its volume.
    // CHANNEL_IDLE must be set again only after that.
    m_eChannel = CHANNEL_IDLE;
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::OpenTalkChannel()
{
    // A ring comes before any device. The handset is next, but only off hook, outside headset mode
    // and outside call-centre mode.
    if (m_bRingPlaying)
        OpenRingChannel();
    else if (m_bOffHook && !m_bHeadsetMode && !voice_IsCallCenterMode())
        OpenHandset();
    else
        SwitchChannelToPlayToneOnIdle();
}

/// The headset or the speaker: the devices that are heard without holding the handset.
void CVoiceManager::SwitchChannelToPlayToneOnIdle()
{
    // Two headsets are opened only in call-centre mode with the handset off hook; otherwise one is
    // enough.
    if (m_bHeadsetMode)
        OpenHeadset(Wireless::Leave, m_bOffHook && voice_IsCallCenterMode());
    else
        OpenHandfree();
}

/// Toggles group listening; bForce only ever opens it.
void CVoiceManager::SetGroup(bool bForce)
{
    if (IsBluetoothMode())
    {
        VOICE_LOG("Not support group mode while channel is bluetooth headset\n");
        return;
    }
    if (voice_IsCallCenterMode())
    {
        // In call-centre mode the second headset takes the place of group listening. This only
        // ever adds it, so another request does not go back to one.
        if (m_eChannel == CHANNEL_HEADSET)
            OpenHeadset(Wireless::Leave, true);
        return;
    }
    // Closing returns to the device that the group was opened from.
    if (m_eChannel == CHANNEL_GROUP && !bForce)
        return m_bGroupFromHeadset ? OpenHeadset() : OpenHandset();

    // Group needs a handset or headset to start from; with the handset off hook, any current
    // channel will do.
    if (m_eChannel != CHANNEL_HANDSET && m_eChannel != CHANNEL_HEADSET && !m_bOffHook)
    {
        VOICE_WARNING("VoiceManager", "[VOICE] Invalid to open group!");
        return;
    }

    // Must be read before m_eChannel is overwritten, or the way back would always lead to the
    // handset.
    m_bGroupFromHeadset = m_eChannel == CHANNEL_HEADSET;
    m_bHandfree = true;
    m_eChannel = CHANNEL_GROUP;
    OpenRealChannel(m_bGroupFromHeadset ? REAL_GROUP_HEADSET : REAL_GROUP_HANDSET);
    talkUI_UpdateChannelIcon();
}

void CVoiceManager::CloseHeadsetOnIdle()
{
    // The remembered headset is cleared first. Otherwise OpenIdleChannel, with headset priority
    // on, would open the headset again.
    if (configParser_GetConfigInt(cfg::LastHeadSet) != 0)
        configParser_SetConfigInt(cfg::LastHeadSet, 0);
    m_bHeadsetMode = false;
    OpenIdleChannel();
}
