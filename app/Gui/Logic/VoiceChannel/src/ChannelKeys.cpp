// The keys that choose the audio device. In call-center mode the handset port holds a trainer's headset, so the hook
// switch adds and removes that listener instead of choosing the handset.

#include "VoiceManager.h"

#include <audiopath/Voice.h>

#include <callcore/TalkLogic.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>
#include <sundry/Status.h>

bool CVoiceManager::IsChannelKey(int nKey)
{
    return nKey == PHONE_KEY_HANDFREE || nKey == PHONE_KEY_HEADSET || nKey == PHONE_KEY_ON_HOOK ||
           nKey == PHONE_KEY_OFF_HOOK || nKey == PHONE_KEY_WIRELESS_OPEN || nKey == PHONE_KEY_WIRELESS_CLOSE;
}

bool CVoiceManager::OnChannelKeyPress(int nKey)
{
    if (m_bHeadsetMode && configParser_GetConfigInt(cfg::HeadSetKeyInTalkSwitch) == 0 && talkLogic_IsSessionInTalking())
        return false;

    if (!(voice_IsCallCenterMode() ? OnKeyPressForCallCenter(nKey) : OnKeyPress(nKey)))
    {
        PlayDTMF(nKey, false);
        return false;
    }

    // The user's choice outlasts a ring or tone that is playing.
    m_eChannelBeforeRing = CHANNEL_AUTO;
    m_eChannelBeforeTone = CHANNEL_AUTO;
    return true;
}

bool CVoiceManager::OnKeyPress(int nKey)
{
    switch (nKey)
    {
    case PHONE_KEY_ON_HOOK:
        m_bOffHook = false;
        break;
    case PHONE_KEY_OFF_HOOK:
        m_bOffHook = true;
        OpenHandset();
        break;
    case PHONE_KEY_HANDFREE:
        if (OnHandfreeKey() && m_bOffHook)
            OpenHandset();
        break;
    case PHONE_KEY_HEADSET:
        if (m_bHeadsetMode)
        {
            OnHeadsetKeyInHeadsetMode(false);
            break;
        }
        m_bHeadsetMode = true;
        OpenHeadset(Wireless::Open);
        if (!talkLogic_SessionExist(false))
            OpenIdleChannel();
        break;
    case PHONE_KEY_WIRELESS_OPEN:
        OpenHeadset(Wireless::Open);
        break;
    }
    return IsChannelKey(nKey);
}

bool CVoiceManager::OnKeyPressForCallCenter(int nKey)
{
    switch (nKey)
    {
    case PHONE_KEY_ON_HOOK:
    case PHONE_KEY_OFF_HOOK:
        m_bOffHook = nKey == PHONE_KEY_OFF_HOOK;
        if (m_bHeadsetMode && talkLogic_SessionExist(false) && !talkLogic_IsAllSessionRinging())
            OpenHeadset(Wireless::Leave, m_bOffHook);
        return true;
    case PHONE_KEY_HANDFREE:
        OnHandfreeKey();
        return true;
    case PHONE_KEY_HEADSET:
        if (std::exchange(m_bHeadsetMode, true))
            OnHeadsetKeyInHeadsetMode(true);
        else if (talkLogic_SessionExist(false))
            OpenHeadset(Wireless::Open, m_bOffHook);
        else
            OpenIdleChannel();
        return true;
    case PHONE_KEY_WIRELESS_OPEN:
        OpenHeadset(Wireless::Open);
        return true;
    default:
        return false;
    }
}

bool CVoiceManager::OnHandfreeKey()
{
    const bool bGroupWithHeadset = m_eChannel == CHANNEL_GROUP && m_bGroupFromHeadset;
    if (m_bHandfree && !bGroupWithHeadset)
    {
        m_bHandfree = false;
        return true;
    }

    OpenHandfree();
    return false;
}

void CVoiceManager::OnHeadsetKeyInHeadsetMode(bool bCallCenter)
{
    CommonUnits_RemoveStatus(PS_HEADSET);
    if (m_eChannel == CHANNEL_IDLE)
        return CloseHeadsetOnIdle();

    const bool bOnHeadset = m_eChannel == CHANNEL_HEADSET || (bCallCenter && m_eChannel == CHANNEL_TWO_HEADSET);
    if (!bOnHeadset)
        return OpenHeadset(Wireless::Open);

    m_bHeadsetMode = false;
    if (m_bOffHook && !bCallCenter)
        OpenHandset();
    else
        OpenHandfree();
}
