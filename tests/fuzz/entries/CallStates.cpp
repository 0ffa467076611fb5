// What the states of a call read from the far end, and the orders in which events can reach them.

#include "EntryPoint.h"

#include <callcore/CallInfo.h>
#include <callcore/SessionManager.h>
#include <callcore/TalkLogic.h>
#include <callcore/TalkRoutine.h>
#include <misc/CharField.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/VoiceParam.h>

namespace
{

// Differs from CALL_ID, so both calls can exist side by side.
constexpr int SECOND_CALL_ID = FuzzPhone::CALL_ID + 1;

sipua_ext_user_info_t SecondCaller()
{
    sipua_ext_user_info_t caller{};
    CopyToField(caller.user.user_name, "201");
    return caller;
}

// Gives null when no call has the focus or the focused session is of another class, so both feeds
// that use it establish a call with Talk() first.
CSingleSession* FocusedCall()
{
    return dynamic_cast<CSingleSession*>(CSessionManager::GetInstance()->GetFocusedSession());
}

/// Once as the only call, and once beside one that talks.
void RingAloneAndWaiting(FuzzPhone& phone, const sipua_ext_user_info_t& caller)
{
    constexpr int LONGER_THAN_THE_ALERT_MS = 400;
    phone.Ring(AsExtra(caller));
    phone.Advance(LONGER_THAN_THE_ALERT_MS);
    // The first call has to end here because Talk() below uses the same ID again.
    phone.Post(PHONE_MSG_CALL_FINISHED, FuzzPhone::CALL_ID);

    phone.Talk();
    phone.Send(PHONE_MSG_CALL_INCOME, SECOND_CALL_ID, 0, AsExtra(caller));
    phone.Advance(LONGER_THAN_THE_ALERT_MS);
}

void FeedAnswerMode(FuzzPhone& phone, const std::string& strInput)
{
    sipua_ext_user_info_t caller = SecondCaller();
    // copy() adds no terminator, so a long input fills the field to its last byte.
    strInput.copy(caller.answer_mode, sizeof caller.answer_mode);
    RingAloneAndWaiting(phone, caller);
}

/// The URLs stay on loopback: the input is their path, and may fill the area to its last byte.
void FeedAlertInfo(FuzzPhone& phone, const std::string& strInput)
{
    InputReader input(strInput);
    sipua_ext_user_info_t caller = SecondCaller();
    input.Line().copy(caller.ring_name, sizeof caller.ring_name);
    input.Line().copy(caller.ring_source, sizeof caller.ring_source);
    input.Line().copy(caller.alert_info_extra, sizeof caller.alert_info_extra);
    // Going through c_str() cuts the line at its first zero, since a zero separates the two URLs
    // in the record.
    const auto nextUrl = [&] { return phone.Server().Url("/") + input.Line().c_str(); };
    std::string strUrls = nextUrl();
    // Must be read before the second URL takes its line: it is true only if input is left after
    // the first four lines.
    caller.has_picture = !input.AtEnd();
    // The zero goes in front of the second URL. That URL is added even when the input has run out,
    // and is then the bare server address.
    strUrls += '\0' + nextUrl();
    strUrls.copy(caller.urls, sizeof caller.urls);
    RingAloneAndWaiting(phone, caller);
}

void FeedQueueDetails(FuzzPhone& phone, const std::string& strInput)
{
    // The update names CALL_ID, so that call has to exist first.
    phone.Ring();
    phone.Post(PHONE_MSG_CALL_INFORMATION_UPDATE, FuzzPhone::CALL_ID, CALL_INFORMATION_CALL_CENTER, strInput);
    phone.Screen();
}

/// The finished screen takes a text for the talk time when it looks like one.
void FeedFailureText(FuzzPhone& phone, const std::string& strInput)
{
    constexpr int NOT_FOUND = 404;
    phone.Talk();
    phone.Post(PHONE_MSG_CALL_FAIL, FuzzPhone::CALL_ID, NOT_FOUND, strInput);
    phone.Screen();
}

void FeedRecordingReplies(FuzzPhone& phone, const std::string& strInput)
{
    phone.Talk();
    // Each line is one reply, and the focused call is looked up again for each.
    for (InputReader input(strInput); !input.AtEnd();)
        FocusedCall()->ProcessURLRecord(FuzzPhone::CALL_ID, true, input.Line().c_str());
}

void FeedDtmfString(FuzzPhone& phone, const std::string& strInput)
{
    phone.Talk();
    RoutineOf<CTalkRoutine>(FocusedCall())->SendDTMF(strInput);
}

void PostCallEvent(FuzzPhone& phone, uint8_t uWhat, uint8_t uValue)
{
    constexpr unsigned EVENTS[] = {PHONE_MSG_CALL_ESTABLISHED_PREVIEW,
                                   PHONE_MSG_CALL_RINGBACK,
                                   PHONE_MSG_CALL_ESTABLISHED,
                                   PHONE_MSG_CALL_REMOTE_HOLD,
                                   PHONE_MSG_CALL_FAIL,
                                   PHONE_MSG_CALL_FORWARDED,
                                   PHONE_MSG_CALL_FINISHED,
                                   PHONE_MSG_CLICK_TO_DIAL,
                                   PHONE_MSG_BLA_SEIZE_LINE,
                                   PHONE_MSG_TRANSFER_RESULT};
    constexpr int VALUES = 3;

    // The IDs are collected before anything is posted, so the session list is not being walked
    // while the phone handles the event. Only calls that exist can be picked, and without one
    // nothing is posted.
    std::vector<int> vecCallIDs;
    for (const CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionList())
    {
        if (const CCallInfo* pCall = pSession->GetCallInfoAsSub())
            vecCallIDs.push_back(pCall->m_iCallID);
    }
    // One byte carries both the call and the value. With two calls, 7 gives 7 / 3 = 2, and 2 % 2 =
    // 0 picks the first call, while 7 % 3 = 1 is the value.
    if (!vecCallIDs.empty())
        phone.Post(EVENTS[uWhat % std::size(EVENTS)], vecCallIDs[uValue / VALUES % vecCallIDs.size()], uValue % VALUES,
                   AsExtra(VOICE_PARAM{}));
}

/// Three bytes to a step: its kind, which one of that kind, and a value.
void FeedCallSteps(FuzzPhone& phone, const std::string& strInput)
{
    enum Kind
    {
        INCOMING,
        EVENT,
        ACTION,
        KEY,
        TIME,
        KIND_COUNT
    };
    constexpr int KEYS[] = {'2',
                            PHONE_KEY_POUND,
                            PHONE_KEY_OK,
                            PHONE_KEY_CANCEL,
                            PHONE_KEY_OFF_HOOK,
                            PHONE_KEY_ON_HOOK,
                            PHONE_KEY_HANDFREE,
                            PHONE_KEY_HEADSET,
                            PHONE_KEY_LINE1};
    constexpr int TIME_UNIT_MS = 50;
    constexpr int MAX_STEPS = 40;

    InputReader input(strInput);
    // At most 40 steps, or 120 bytes, are used. A last step that is cut short reads its missing
    // bytes as 0.
    for (int nStep = 0; nStep < MAX_STEPS && !input.AtEnd(); ++nStep)
    {
        // The remainder makes each byte a valid kind: 7 % 5 = 2 is ACTION.
        const int iKind = input.Byte() % KIND_COUNT;
        const uint8_t uWhat = input.Byte();
        const uint8_t uValue = input.Byte();
        // Adding the step number gives each incoming call a new ID, from 78 to 117. Keys are
        // picked by remainder, but an action takes the byte as it is, so values that name no
        // action get through as well.
        if (iKind == INCOMING)
            phone.Send(PHONE_MSG_CALL_INCOME, SECOND_CALL_ID + nStep, 0, AsExtra(SecondCaller()));
        else if (iKind == EVENT)
            PostCallEvent(phone, uWhat, uValue);
        else if (iKind == ACTION)
            talkLogic_UIEvent(talkLogic_GetFocusedSessionID(), static_cast<TALK_ACTION_TYPE>(uWhat), uValue);
        else if (iKind == KEY)
            phone.Press(KEYS[uWhat % std::size(KEYS)]);
        // Time moves on after each step, by 1 ms or, for TIME, by up to 255 * 50 = 12750 ms.
        phone.Advance(iKind == TIME ? uValue * TIME_UNIT_MS : 1);
    }
    phone.Press(PHONE_KEY_ON_HOOK);
    // Ends the sessions that hanging up left open, so that none reaches the next input.
    CSessionManager::GetInstance()->ExitAllSession(nullptr);
}

void ShowQueueDetails(FuzzPhone&)
{
    configParser_SetAccountInt(cfg::AccountEnableCallInfo, 0, 1);
}

void ShowFinishedScreen(FuzzPhone&)
{
    // Replaces the 0 that FuzzPhone::Start() sets just before it calls this.
    configParser_SetConfigInt(cfg::BusytoneDelay, 1);
}

// The third value of a row runs before the phone starts; rows without one use the default
// settings.
const EntryPoints CALL_STATE_ENTRIES = {
    {"answer_mode", FeedAnswerMode},
    {"caller_alert_info", FeedAlertInfo},
    {"queue_details", FeedQueueDetails, ShowQueueDetails},
    {"call_failure_text", FeedFailureText, ShowFinishedScreen},
    {"recording_replies", FeedRecordingReplies},
    {"dtmf_string", FeedDtmfString},
    {"call_steps", FeedCallSteps, ShowFinishedScreen},
};

} // namespace
