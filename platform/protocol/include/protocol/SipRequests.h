#pragma once

// What the phone asks of the SIP stack, through the client thread of an account unless noted.
// A pair in parentheses gives the meaning of (wParam, lParam). Targets travel with their terminator.

/// (account)
inline constexpr unsigned SIP_REQ_REGISTER = 0x40002;
/// (call, media type plus flags) with the target.
inline constexpr unsigned SIP_REQ_INVITE = 0x40003;
/// (call)
inline constexpr unsigned SIP_REQ_HANG_UP = 0x40004;
/// (call, key code)
inline constexpr unsigned SIP_REQ_DTMF = 0x40005;
/// (call, bit 0 set to hold and clear to resume)
inline constexpr unsigned SIP_REQ_HOLD = 0x40006;
/// (call, 1 with video)
inline constexpr unsigned SIP_REQ_ACCEPT = 0x40007;
/// (call, SIP status code or 0)
inline constexpr unsigned SIP_REQ_REFUSE = 0x40008;
/// (call) with the target.
inline constexpr unsigned SIP_REQ_FORWARD = 0x40009;
/// (call, other call or -1 for a blind transfer) with the target.
inline constexpr unsigned SIP_REQ_TRANSFER = 0x4000a;
/// (text length, target length) with the text, then the target.
inline constexpr unsigned SIP_REQ_TEXT_MESSAGE = 0x4000b;
/// (call, type)
inline constexpr unsigned SIP_REQ_VIDEO_TYPE = 0x4000d;
/// To the server thread.
inline constexpr unsigned SIP_REQ_QUERY_BLF_STATUS = 0x4000e;
/// (new call, number of members) with their call ids.
inline constexpr unsigned SIP_REQ_CONFERENCE_CREATE = 0x4000f;
/// (conference call, call to add)
inline constexpr unsigned SIP_REQ_CONFERENCE_ADD = 0x40010;
/// (call, flag)
inline constexpr unsigned SIP_REQ_CONTROL_AD = 0x40011;
/// (call)
inline constexpr unsigned SIP_REQ_FLASH = 0x40014;
/// To the server thread: (number of expansion modules)
inline constexpr unsigned SIP_REQ_EXP_COUNT = 0x40015;
/// (call, 1 to seize or 0 to release) with the appearance text.
inline constexpr unsigned SIP_REQ_SEIZE_LINE = 0x40016;
/// (call, 1 to hold or 0 to resume) on a shared line.
inline constexpr unsigned SIP_REQ_PUBLIC_HOLD = 0x40017;
inline constexpr unsigned SIP_REQ_PRIVATE_HOLD = 0x40018;
/// (call, 1 to subscribe or 0 to unsubscribe) with the party.
inline constexpr unsigned SIP_REQ_CALL_COMPLETION = 0x4001a;
/// (call, 1 to start or 0 to stop)
inline constexpr unsigned SIP_REQ_RECORD = 0x4001b;
/// With a CSTA request, unterminated.
inline constexpr unsigned SIP_REQ_CSTA = 0x4001c;
inline constexpr unsigned SIP_REQ_ACD_STATE = 0x4001d;
/// (call, kind) with the body of a SIP INFO.
inline constexpr unsigned SIP_REQ_INFO = 0x40021;
inline constexpr unsigned SIP_REQ_HOTELING = 0x40029;
inline constexpr unsigned SIP_REQ_ACD_QUEUE_STATUS = 0x40030;
