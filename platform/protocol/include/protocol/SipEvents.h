#pragma once

// What the SIP stack tells the GUI thread. Events about a call carry its call id in wParam.
// A pair in parentheses gives the meaning of (wParam, lParam); the records are those of SipRecords.h and VoiceParam.h.

inline constexpr unsigned PHONE_MSG_FIRST = 0xa0000;
inline constexpr unsigned PHONE_MSG_REPORT_LINE_STATE = 0xa0001;
/// (account code, form of the text) with the request text; sent.
inline constexpr unsigned PHONE_MSG_MAKE_CALL = 0xa0002;
/// Early media, with a VOICE_PARAM.
inline constexpr unsigned PHONE_MSG_CALL_ESTABLISHED_PREVIEW = 0xa0003;
inline constexpr unsigned PHONE_MSG_CALL_TRYING = 0xa0004;
/// (call, RINGBACK_*), with a VOICE_PARAM when there is early media.
inline constexpr unsigned PHONE_MSG_CALL_RINGBACK = 0xa0005;
/// With a VOICE_PARAM.
inline constexpr unsigned PHONE_MSG_CALL_ESTABLISHED = 0xa0006;
/// With a VOICE_PARAM.
inline constexpr unsigned PHONE_MSG_CALL_SESSION_PROGRESS = 0xa0007;
/// (call, 1 held or 0 resumed)
inline constexpr unsigned PHONE_MSG_CALL_REMOTE_HOLD = 0xa0008;
/// (call, SIP status code)
inline constexpr unsigned PHONE_MSG_CALL_FAIL = 0xa0009;
/// The status code of PHONE_MSG_CALL_FAIL when the far end is busy.
inline constexpr int SIP_BUSY_HERE = 486;
/// With the sipua_user_info_t of the new party.
inline constexpr unsigned PHONE_MSG_CALL_FORWARDED = 0xa000a;
/// (call, new call) with the sipua_user_info_t of its party.
inline constexpr unsigned PHONE_MSG_CALL_BE_TRANSFERED = 0xa000b;
/// (call, new call) with a sipua_ext_user_info_t.
inline constexpr unsigned PHONE_MSG_CALL_REPLACED = 0xa000c;
/// (call, account) with a sipua_ext_user_info_t; sent. The reply is 1 when admitted, else a refusal code.
inline constexpr unsigned PHONE_MSG_CALL_INCOME = 0xa000d;
/// With a text to show. An lParam of -1 keeps a ringing call out of the log.
inline constexpr unsigned PHONE_MSG_CALL_FINISHED = 0xa000e;
/// (account, unread messages), optionally with a VoiceMailCounts.
inline constexpr unsigned PHONE_MSG_NEW_VOICE_MESSAGE = 0xa000f;
inline constexpr unsigned PHONE_MSG_INSTANCE_MESSAGE = 0xa0010;
inline constexpr unsigned PHONE_MSG_INCOME_RINGTYPE_MESSAGE = 0xa0011;
inline constexpr unsigned PHONE_MSG_BLF_STATUS_UPDATE = 0xa0012;
/// An lParam of 0 means the text message went out.
inline constexpr unsigned PHONE_MSG_SMS_RESULT = 0xa0013;
inline constexpr unsigned PHONE_MSG_COLOR_PICTURE = 0xa0014;
/// With the sipua_user_info_t of the remote party.
inline constexpr unsigned PHONE_MSG_CALLEE_ID = 0xa0015;
inline constexpr unsigned PHONE_MSG_IP_TV = 0xa0016;
/// (call, 0 answer or resume, 2 conference, else hold)
inline constexpr unsigned PHONE_MSG_CLICK_TO_DIAL = 0xa0017;
inline constexpr unsigned PHONE_MSG_VIDEO_REQUEST = 0xa0018;
inline constexpr unsigned PHONE_MSG_VIDEO_RESPONSE = 0xa0019;
inline constexpr unsigned PHONE_MSG_I_FRAME_SYNC_REQUEST = 0xa001a;
inline constexpr unsigned PHONE_MSG_GET_ModraSN = 0xa001b;
/// An lParam of 0 means the seizure was refused.
inline constexpr unsigned PHONE_MSG_BLA_SEIZE_LINE = 0xa001c;
/// (call, 0 on success)
inline constexpr unsigned PHONE_MSG_TRANSFER_RESULT = 0xa001d;
inline constexpr unsigned PHONE_MSG_BLA_STATUS_UPDATE = 0xa001e;
/// (account, result) with a sipua_user_info_t.
inline constexpr unsigned PHONE_MSG_CALL_COMPLETION_SUBSCRIBE_RESULT = 0xa001f;
/// (account, 0 when the party is free) with a sipua_user_info_t.
inline constexpr unsigned PHONE_MSG_CALL_COMPLETION_STATUS_UPDATE = 0xa0020;
/// With an XML browser page.
inline constexpr unsigned PHONE_MSG_XML_SIP_NOTIFY = 0xa0021;
inline constexpr unsigned PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT = 0xa0022;
/// (account) with a CSTA event.
inline constexpr unsigned PHONE_MSG_FEATURE_KEY_STATUS_UPDATE = 0xa0023;
inline constexpr unsigned PHONE_MSG_BLF_LIST_UPDATE = 0xa0024;
inline constexpr unsigned PHONE_MSG_CALL_CONFERENCE_STATUS = 0xa0025;
inline constexpr unsigned PHONE_MSG_ACD_STATUS_UPDATE = 0xa0026;
inline constexpr unsigned PHONE_MSG_VOICE_MAIL_CALL = 0xa0027;
inline constexpr unsigned PHONE_MSG_PBXNSIP_BUTTON_MESSAGE = 0xa0028;
inline constexpr unsigned PHONE_MSG_LAST = 0xa0029;

// Later additions, past the end of the named block.

/// (account) with its new server name.
inline constexpr unsigned PHONE_MSG_SERVER_NAME_UPDATE = 0xa002c;
inline constexpr unsigned PHONE_MSG_ACD_COSMOCOM_UPDATE = 0xa002d;
/// (account) with the Call-Info text of a shared line.
inline constexpr unsigned PHONE_MSG_SCA_CALLSTATUS_INFO = 0xa0034;
/// (account, 1) with a number to call.
inline constexpr unsigned PHONE_MSG_DIAL_NUMBER = 0xa0040;
/// The calls that can be picked up; the key library raises it too.
inline constexpr unsigned PHONE_MSG_PICKUP_UPDATE = 0xa0041;
/// (hoteling status)
inline constexpr unsigned PHONE_MSG_HOTELING_STATUS = 0xa0043;
/// (account) with the NOTIFY body.
inline constexpr unsigned PHONE_MSG_CALL_PARK_NOTIFY = 0xa0044;
/// (call, CALL_INFORMATION_*) with the text.
inline constexpr unsigned PHONE_MSG_CALL_INFORMATION_UPDATE = 0xa0046;
/// (account) with the NOTIFY body.
inline constexpr unsigned PHONE_MSG_ACD_QUEUE_STATUS = 0xa0048;
inline constexpr unsigned SIP_EVENT_LAST = 0xa0049;

inline constexpr int RINGBACK_LOCAL = 0;
inline constexpr int RINGBACK_EARLY_MEDIA = 1;
inline constexpr int RINGBACK_ALTERNATIVE_TONE = 2;

inline constexpr int CALL_INFORMATION_CALL_CENTER = 2;
inline constexpr int CALL_INFORMATION_PICTURE_URL = 3;
