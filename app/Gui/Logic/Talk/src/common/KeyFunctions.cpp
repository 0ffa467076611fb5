#include <callcore/CallFunctions.h>

#include <audiopath/Voice.h>
#include <callview/TalkUI.h>
#include <paramdb/ConfigParser.h>
#include <protocol/PhoneKeys.h>

namespace
{

enum KEY_AS_SEND
{
    SEND_BY_POUND = 1,
    SEND_BY_STAR = 2,
};

} // namespace

bool IsDigitKey(int iKey)
{
    return (iKey >= PHONE_KEY_0 && iKey <= PHONE_KEY_9) || (iKey >= 'A' && iKey <= 'D') || iKey == PHONE_KEY_STAR ||
           iKey == PHONE_KEY_POUND;
}

bool IsSendDigitKey(int iKey)
{
    const int iSendKey = configParser_GetConfigInt(cfg::KeyAsSendSwitch);
    return (iSendKey == SEND_BY_POUND && iKey == PHONE_KEY_POUND) ||
           (iSendKey == SEND_BY_STAR && iKey == PHONE_KEY_STAR);
}

bool IsChannelKeyToExit(int iKey)
{
    const bool bSpeakerAndHandsetOff = !voice_GetHandfreeStatus() && !voice_GetHandsetStatus();
    const bool bOnHeadset = voice_GetCurrentChannel() == CHANNEL_HEADSET;
    switch (iKey)
    {
    case PHONE_KEY_HANDFREE:
        return bSpeakerAndHandsetOff;
    case PHONE_KEY_ON_HOOK:
        return !voice_IsCallCenterMode() && bSpeakerAndHandsetOff && !bOnHeadset;
    case PHONE_KEY_WIRELESS_CLOSE:
        return !voice_IsCallCenterMode() && bOnHeadset;
    default:
        return false;
    }
}

std::string GetDigitKeyString(int iKey)
{
    return talkUI_GetInputChar(configParser_GetConfigString(cfg::DialingIMEName), iKey);
}
