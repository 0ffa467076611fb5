/*
 * Turns audio requests into messages for the voice service's thread, with numbers or flags in the
 * two parameters and larger data attached as bytes. What is posted goes through PostMSGToVPMEx,
 * which drops it before start-up is complete. Opening a path and ringing keep state here: a path
 * is posted only when it differs from the last one, and a ring stop only after a ring start. The
 * results of posts are not looked at, so this state tells what was asked for, not what the service
 * did.
 */
#include "VPMMSGHandlerSIP.h"

#include "VoiceLog.h"

#include <kva/Messaging.h>
#include <protocol/ThreadNames.h>
#include <protocol/VoiceCommands.h>
#include <protocol/VoiceParam.h>
#include <viewcore/AfterInit.h>

#include <string_view>

namespace
{

constexpr int ON = 1;
constexpr int OFF = 0;
constexpr int NO_CALL = -1;
/// The muted hands-free path mutes under this number, which is no call's id.
constexpr int HANDFREE_MUTE_ID = 1;

/// The service's variants of VPM_MSG_OPEN_GROUP.
enum GROUP_TYPE : int
{
    GROUP_WITH_HANDSET = 0,
    GROUP_WITH_HEADSET = 1,
    GROUP_TWO_HEADSETS = 2,
};

constexpr int UNKNOWN_TONE_ID = -1;
// Several tones share an id, such as 38 for call completion and voice mail, so an id cannot be
// mapped back to one tone.
constexpr std::pair<TONE_TYPE, int> TONE_IDS[] = {
    {TONE_DIAL, 18},
    {TONE_RINGBACK, 32},
    {TONE_AUTO_ANSWER, 80},
    {TONE_BUSY, 20},
    {TONE_CALL_WAITING_1, 40},
    {TONE_CALL_WAITING_2, 41},
    {TONE_CALL_WAITING_3, 42},
    {TONE_CALL_WAITING_4, 43},
    {TONE_CALL_COMPLETION, 38},
    {TONE_VOICE_MAIL, 38},
    {TONE_TEXT_MESSAGE, 82},
    {TONE_TRANSFER_FAILED, 38},
    {TONE_HOLD_REMINDER, 38},
    {TONE_PARTITION_DIAL, 19},
    {TONE_RINGBACK_ALT, 46},
    {TONE_CALL_WAITING_ALERT_INFO, 40},
};

// A key's code is its position here, counted from the first code of its kind.
constexpr std::string_view DTMF_KEYS = "0123456789ABCD*#";
constexpr int FIRST_REMOTE_CODE = 64;
constexpr int UNKNOWN_REMOTE_CODE = 0;
constexpr int FIRST_KEY_TONE_CODE = 0;
constexpr int FUNCTION_KEY_TONE_CODE = 10;

// The position in DTMF_KEYS is added to the first code: '*' is at 14, so it becomes 78 as a remote
// code and 14 as a key tone. A key outside the list gets the caller's fallback.
int DtmfCodeOf(int nKey, int nFirstCode, int nCodeOfOthers)
{
    for (size_t nPosition = 0; nPosition < DTMF_KEYS.size(); ++nPosition)
    {
        if (DTMF_KEYS[nPosition] == nKey)
            return nFirstCode + static_cast<int>(nPosition);
    }
    return nCodeOfOthers;
}

int ToneIdOf(TONE_TYPE eTone)
{
    for (const auto& [eKnown, nId] : TONE_IDS)
    {
        if (eKnown == eTone)
            return nId;
    }
    return UNKNOWN_TONE_ID;
}

bool PostMSGToVPMEx(unsigned uMessage, int wParam, int lParam, size_t nSize, const void* pData)
{
    if (!g_bAfterInit)
        return false;

    // The parameters of these two are the digits that the user keys in, PINs among them.
    if (uMessage == VPM_MSG_REMOTE_DTMF || uMessage == VPM_MSG_KEY_TONE)
        VOICE_LOG("PostMSGToVPM(0x%x)", uMessage);
    else
        VOICE_LOG("PostMSGToVPM(0x%x, %d, %d)", uMessage, wParam, lParam);
    // The thread is looked up by name for each post, so no handle has to be kept or renewed here.
    return msgPostMsgToThreadEx(msgGetThreadByName(VOICE_THREAD_NAME), uMessage, wParam, lParam,
                                static_cast<int>(nSize), pData);
}

bool PostMSGToVPM(unsigned uMessage, int wParam, int lParam)
{
    return PostMSGToVPMEx(uMessage, wParam, lParam, 0, nullptr);
}

} // namespace

void CVPMMSGHandlerSIP::OpenChannel(REAL_CHANNEL eChannel)
{
    // The new path is stored before anything is posted, so it counts as open even if the post is
    // dropped, and asking for it again posts nothing.
    const REAL_CHANNEL ePrevious = m_eRealChannel.exchange(eChannel);
    if (ePrevious == eChannel)
        return;

    // The mute belongs to the path being left, so it is lifted before the next one opens. Going
    // from REAL_HANDFREE_MUTED to REAL_HANDSET posts the unmute, then the handset.
    if (ePrevious == REAL_HANDFREE_MUTED)
        SetMuteVoice(HANDFREE_MUTE_ID, false);
    PostOpen(eChannel);
    if (eChannel == REAL_HANDFREE_MUTED)
        SetMuteVoice(HANDFREE_MUTE_ID, true);
}

// The three group paths share one message and differ only in its last parameter; the muted
// hands-free path opens like the plain one, and OpenChannel adds the mute.
void CVPMMSGHandlerSIP::PostOpen(REAL_CHANNEL eChannel)
{
    switch (eChannel)
    {
    case REAL_NONE:
        break;
    case REAL_HANDSET:
        PostMSGToVPM(VPM_MSG_OPEN_HANDSET, ON, 0);
        break;
    case REAL_HEADSET:
        // The Bluetooth state is read at the moment of posting. A change while this path is open
        // therefore reaches the service only after the path has been forgotten and opened again.
        PostMSGToVPM(m_bBluetoothConnected ? VPM_MSG_OPEN_BLUETOOTH : VPM_MSG_OPEN_HEADSET, ON, 0);
        break;
    case REAL_HANDFREE:
    case REAL_HANDFREE_MUTED:
        PostMSGToVPM(VPM_MSG_OPEN_HANDSFREE, ON, 0);
        break;
    case REAL_HANDFREE_ALT:
        PostMSGToVPM(VPM_MSG_OPEN_HANDSFREE_SECOND, ON, 0);
        break;
    case REAL_GROUP_HEADSET:
        PostMSGToVPM(VPM_MSG_OPEN_GROUP, ON, GROUP_WITH_HEADSET);
        break;
    case REAL_GROUP_HANDSET:
        PostMSGToVPM(VPM_MSG_OPEN_GROUP, ON, GROUP_WITH_HANDSET);
        break;
    case REAL_TWO_HEADSET:
        PostMSGToVPM(VPM_MSG_OPEN_GROUP, ON, GROUP_TWO_HEADSETS);
        break;
    }
}

void CVPMMSGHandlerSIP::PlayRing(const std::string& strPath)
{
    if (strPath.empty())
        return;

    m_bRealPlayRing = true;
    // The extra byte carries the terminating zero: a path of 10 characters is sent as 11 bytes.
    PostMSGToVPMEx(VPM_MSG_RING, ON, ON, strPath.size() + 1, strPath.c_str());
}

void CVPMMSGHandlerSIP::StopRing()
{
    // Clearing the flag in the same step makes a second stop post nothing.
    if (std::exchange(m_bRealPlayRing, false))
        PostMSGToVPM(VPM_MSG_RING, OFF, OFF);
}

void CVPMMSGHandlerSIP::PlayTone(TONE_TYPE eTone, int nFlag)
{
    // A tone without an entry in the table is still posted, with UNKNOWN_TONE_ID.
    PostMSGToVPM(VPM_MSG_TONE, ToneIdOf(eTone), nFlag);
}

void CVPMMSGHandlerSIP::StopTone()
{
    PostMSGToVPM(VPM_MSG_TONE, 0, OFF);
}

void CVPMMSGHandlerSIP::PlayDTMF(int nKey)
{
    PostMSGToVPM(VPM_MSG_KEY_TONE, 0, DtmfCodeOf(nKey, FIRST_KEY_TONE_CODE, FUNCTION_KEY_TONE_CODE));
}

void CVPMMSGHandlerSIP::SetVolumeToVPM(int nVolume)
{
    PostMSGToVPM(VPM_MSG_VOLUME, ON, nVolume);
}

void CVPMMSGHandlerSIP::StartTalk(int nCallId, const VOICE_PARAM* pParam)
{
    if (pParam != nullptr)
        PostMSGToVPMEx(VPM_MSG_TALK, nCallId, ON, sizeof(*pParam), pParam);
}

void CVPMMSGHandlerSIP::StopTalk(int nCallId)
{
    PostMSGToVPM(VPM_MSG_TALK, nCallId, OFF);
}

bool CVPMMSGHandlerSIP::SetupNetwork(int nCallId, const VOICE_PARAM* pParam)
{
    if (pParam == nullptr)
        return false;

    PostMSGToVPMEx(VPM_MSG_SETUP_NETWORK, nCallId, ON, sizeof(*pParam), pParam);
    return true;
}

// Far mute is a network setup with another media direction. Unmuting sends the parameters as they
// are, so they must hold the direction that the call is to return to.
void CVPMMSGHandlerSIP::SetFarMute(int nCallId, const VOICE_PARAM* pParam, bool bFarMute)
{
    if (nCallId == NO_CALL || pParam == nullptr)
        return;

    // The change is made in a copy, so the caller's parameters keep their own direction for the
    // later unmute.
    VOICE_PARAM param = *pParam;
    if (bFarMute)
        param.audio_send_recv = MEDIA_SEND_ONLY;
    SetupNetwork(nCallId, &param);
}

void CVPMMSGHandlerSIP::SetCallHold(int nCallId)
{
    PostMSGToVPM(VPM_MSG_HOLD, nCallId, ON);
}

void CVPMMSGHandlerSIP::SetMuteVoice(int nCallId, bool bMute)
{
    PostMSGToVPM(VPM_MSG_MUTE, nCallId, bMute);
}

void CVPMMSGHandlerSIP::SetConference(int nCount, const int* pCallIds, bool bStart)
{
    static_assert(sizeof(*pCallIds) == sizeof(int32_t));
    // The ids are attached as raw 32-bit values and their count goes in the first parameter: three
    // calls give 12 bytes. The array must hold at least nCount ids.
    PostMSGToVPMEx(VPM_MSG_CONFERENCE, nCount, bStart, nCount * sizeof(*pCallIds), pCallIds);
}

void CVPMMSGHandlerSIP::SendRemoteDTMF(int nCallId, int nKey, DTMF_DIR eDirection)
{
    // Copied into a 32-bit integer so that the attached size does not hang on the type of the
    // enum.
    const int32_t nDirection = eDirection;
    PostMSGToVPMEx(VPM_MSG_REMOTE_DTMF, nCallId, DtmfCodeOf(nKey, FIRST_REMOTE_CODE, UNKNOWN_REMOTE_CODE),
                   sizeof(nDirection), &nDirection);
}

void CVPMMSGHandlerSIP::RunEchoTest(ECHO_TEST_STEP eStep)
{
    PostMSGToVPM(VPM_MSG_ECHO_TEST, eStep, 0);
}

void CVPMMSGHandlerSIP::ResetVPM()
{
    // The reset has no message of its own: it is the end of a talk under the special id VPM_RESET.
    StopTalk(VPM_RESET);
}

void CVPMMSGHandlerSIP::Refuse(const char* pszOperation)
{
    VOICE_WARNING("VPMMSGHandlerSIP",
                  ("[VOICE] " + std::string(pszOperation) + " can not used for SIP Phone!").c_str());
}
