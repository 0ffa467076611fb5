#pragma once

// Action URLs report what happens on the phone to a web server; action URIs let a server control the phone.
// GUI thread only.

struct ActionUrlData;

enum ACTION_URL_EVENT : int
{
    ACTION_URL_SETUP_COMPLETED = 1,
    ACTION_URL_LOG_ON = 2,
    ACTION_URL_LOG_OFF = 3,
    ACTION_URL_REGISTER_FAILED = 4,
    ACTION_URL_OFF_HOOK = 5,
    ACTION_URL_ON_HOOK = 6,
    ACTION_URL_INCOMING_CALL = 7,
    ACTION_URL_REJECT_INCOMING_CALL = 8,
    ACTION_URL_FORWARD_INCOMING_CALL = 9,
    ACTION_URL_CALL_REMOTE_CANCELED = 10,
    ACTION_URL_ANSWER_NEW_IN_CALL = 11,
    ACTION_URL_REJECT_NEW_IN_CALL = 12,
    ACTION_URL_CALL_OUT = 13,
    ACTION_URL_CANCEL_CALL_OUT = 14,
    ACTION_URL_REMOTE_BUSY = 15,
    ACTION_URL_ESTABLISHED = 16,
    ACTION_URL_TERMINATED = 17,
    ACTION_URL_OPEN_DND = 18,
    ACTION_URL_CLOSE_DND = 19,
    ACTION_URL_OPEN_ALWAYS_FORWARD = 20,
    ACTION_URL_CLOSE_ALWAYS_FORWARD = 21,
    ACTION_URL_OPEN_BUSY_FORWARD = 22,
    ACTION_URL_CLOSE_BUSY_FORWARD = 23,
    ACTION_URL_OPEN_NO_ANSWER_FORWARD = 24,
    ACTION_URL_CLOSE_NO_ANSWER_FORWARD = 25,
    ACTION_URL_TRANSFER_CALL = 26,
    ACTION_URL_BLIND_TRANSFER = 27,
    ACTION_URL_ATTENDED_TRANSFER = 28,
    ACTION_URL_TRANSFER_FINISHED = 29,
    ACTION_URL_TRANSFER_FAILED = 30,
    ACTION_URL_HOLD = 31,
    ACTION_URL_UNHOLD = 32,
    ACTION_URL_MUTE = 33,
    ACTION_URL_UNMUTE = 34,
    ACTION_URL_MISSED_CALL = 35,
    ACTION_URL_BUSY_TO_IDLE = 36,
    ACTION_URL_IDLE_TO_BUSY = 37,
    ACTION_URL_IP_CHANGED = 38,
    ACTION_URL_REMOTE_FORWARD = 39,
    ACTION_URL_AUTOP_FINISH = 40,
};

/// Starts taking PHONE_MSG_ACTION_URI and reports ACTION_URL_SETUP_COMPLETED. Whoever posts that message must have
/// checked the requester against AURILimitIP.
bool ActionUr_Init();
/// Stops taking action URIs. Action URLs can still be sent.
void ActionUr_Final();

/// Requests the URL configured for an ACTION_URL_EVENT, in the background. False if there is none.
bool ActionUR_SendUrl(int nEvent);
/// The same, with values for the URL's call variables.
bool ActionUR_SendUrlAndData(int nEvent, const ActionUrlData& data);
/// Tells the server in AUUCServer the phone's address and accounts. This happens by itself ten seconds after the start
/// and when either changes.
void ActionUR_SendPhoneInfo();
