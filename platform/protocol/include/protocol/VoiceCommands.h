#pragma once

// What the phone tells the voice-processing service. Nothing comes back.
// A pair in parentheses gives the meaning of (wParam, lParam).

/// (call, 1) with a VOICE_PARAM starts the media, (call, 0) stops them, (VPM_RESET, 0) resets the service.
inline constexpr unsigned VPM_MSG_TALK = 0x70001;
/// (call or VPM_ALL_CALLS, 1 to mute or 0 to unmute)
inline constexpr unsigned VPM_MSG_MUTE = 0x70002;
/// (call, 1)
inline constexpr unsigned VPM_MSG_HOLD = 0x70003;
/// (number of calls, 1 to start or 0 to stop) with their ids.
inline constexpr unsigned VPM_MSG_CONFERENCE = 0x70004;
/// (call, digit code) with the direction as a 32-bit word.
inline constexpr unsigned VPM_MSG_REMOTE_DTMF = 0x70005;
/// (0, key tone code)
inline constexpr unsigned VPM_MSG_KEY_TONE = 0x70006;
/// (tone id, 1) plays, (0, 0) stops.
inline constexpr unsigned VPM_MSG_TONE = 0x70007;
/// (1, 1) with a file path plays, (0, 0) stops.
inline constexpr unsigned VPM_MSG_RING = 0x70008;
inline constexpr unsigned VPM_MSG_OPEN_HANDSET = 0x7000c;
inline constexpr unsigned VPM_MSG_OPEN_HANDSFREE = 0x7000d;
inline constexpr unsigned VPM_MSG_OPEN_HEADSET = 0x7000e;
/// (0 exit, 1 enter, 2 record, 3 play)
inline constexpr unsigned VPM_MSG_ECHO_TEST = 0x7000f;
/// (1, 0 with the handset, 1 with the headset, 2 for two headsets)
inline constexpr unsigned VPM_MSG_OPEN_GROUP = 0x70011;
/// (1, volume from 0 to 15)
inline constexpr unsigned VPM_MSG_VOLUME = 0x70014;
inline constexpr unsigned VPM_MSG_OPEN_HANDSFREE_SECOND = 0x70015;
/// (call, 1) with a VOICE_PARAM.
inline constexpr unsigned VPM_MSG_SETUP_NETWORK = 0x70016;
inline constexpr unsigned VPM_MSG_OPEN_BLUETOOTH = 0x70017;

inline constexpr int VPM_ALL_CALLS = -1;
inline constexpr int VPM_RESET = -2;
