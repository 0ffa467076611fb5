// A talking call: its video windows, and the door and camera of a door phone.

#include <callcore/TalkRoutine.h>

#include "RoutineSupport.h"

#include <KVALib/_chTrace.h>
#include <extras/ApplicationApi.h>
#include <misc/CharField.h>

namespace
{
constexpr int UNLOCK_DIGIT_PAUSE_MS = 10;

constexpr char CAMERA_CONTENT_TYPE[] = "application/gs-key-event";
/// By MOBOTIX_DEVICE_CTRL_TYPE.
constexpr const char* CAMERA_SIGNALS[] = {"Signal=LEFT", "Signal=RIGHT", "Signal=UP", "Signal=DOWN", "Signal=OK"};
} // namespace

bool CTalkRoutine::IsVideoIntercom() const
{
    return m_pCallInfo->m_eVideoPhoneType != VIDEO_PHONE_NONE;
}

bool CTalkRoutine::ReseizeVideo(KVA_BaseHelper::chRect rcRemote, KVA_BaseHelper::chRect rcLocal)
{
    CCallInfo& call = *m_pCallInfo;
    if (call.m_iVideoCall != 1 || (rcRemote == call.m_rcRemoteVideo && rcLocal == call.m_rcLocalVideo))
        return false;

    TALK_INFO("Video Rect isn't same!\n");
    call.m_rcRemoteVideo = rcRemote;
    call.m_rcLocalVideo = rcLocal;
    call.SetVPMParam();
    voice_ResizeVideoRect(call.m_iCallID, &call.m_tVPMParam);
    return true;
}

bool CTalkRoutine::ControlLocalVideo(bool bMute)
{
    CCallInfo& call = *m_pCallInfo;
    if (call.m_bLocalHold || call.m_bRemoteHold)
    {
        TALK_TRACE("[TALK] Current Routine is at hold or held status, can't control local video!");
        return false;
    }
    if (call.m_bLocalVideo != bMute)
    {
        TALK_TRACE(fmtString("[TALK] Current Routine is already %s local video!", bMute ? "stop" : "start"));
        return false;
    }

    call.m_bLocalVideo = !bMute;
    voice_SetMuteVideo(call.m_iCallID, bMute);
    return true;
}

void CTalkRoutine::OpenDoor()
{
    if (m_pCallInfo->m_eVideoPhoneType != VIDEO_PHONE_DOOR)
        return;

    if (const DoorPhoneData* pDoor = application_FindDoorPhoneByNumber(m_pCallInfo->m_tRemoteInfo.strNumber.c_str()))
        SendDTMFString(pDoor->strUnlockPin.c_str());
}

void CTalkRoutine::SendDTMFString(const char* pszDigits)
{
    if (pszDigits != nullptr)
        SendDTMFWithPauses(pszDigits, UNLOCK_DIGIT_PAUSE_MS);
}

void CTalkRoutine::SetMobotixControl(MOBOTIX_DEVICE_CTRL_TYPE eControl)
{
    if (!IsVideoIntercom() || GetBindAccount() == nullptr || eControl < CAMERA_LEFT || eControl > CAMERA_OK)
        return;

    SipInfoContent info{};
    CopyToField(info.content_type, CAMERA_CONTENT_TYPE);
    CopyToField(info.body, CAMERA_SIGNALS[eControl]);
    GetBindAccount()->SendInfoRequest(m_pCallInfo->m_iCallID, sizeof(info), &info);
}
