// What phonectl asks of phonesim. All of these are sent. A pair in parentheses gives the meaning of (wParam, lParam).
#pragma once

inline constexpr char SIMULATOR_THREAD_NAME[] = "phonesim";

/// The reply is an id that no call has yet.
inline constexpr unsigned SIM_MSG_NEW_CALL_ID = 0xd0001;
/// (call, account) with the caller's number and name, each terminated. The reply is the phone's.
inline constexpr unsigned SIM_MSG_RING = 0xd0002;

/// (call). The reply is 1, or 0 when the far end cannot do that with this call.
inline constexpr unsigned SIM_MSG_ANSWER = 0xd0003;
inline constexpr unsigned SIM_MSG_BUSY = 0xd0004;
inline constexpr unsigned SIM_MSG_HANG_UP = 0xd0005;

/// With the name of the asker's queue, which gets the log as a CONTROL_MSG_ANSWER. The reply is 1.
inline constexpr unsigned SIM_MSG_GET_LOG = 0xd0006;

/// (0 idle, 1 ringing, 2 talking) with the number of another extension. The reply is 0 when no key watches it.
inline constexpr unsigned SIM_MSG_PARTY_STATUS = 0xd0010;

/// The reply to SIM_MSG_RING when the phone gave none.
inline constexpr int SIM_NO_REPLY = -1000;
