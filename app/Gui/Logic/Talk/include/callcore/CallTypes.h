#pragma once

/// The numbers that the call logic shares with its callers and with the call screens.

#include <lines/LineState.h>

#include <cstddef>

inline constexpr int NO_CALL_ID = -1;
inline constexpr int NO_SESSION_ID = -1;
/// The longest number that a call goes out to, and that the dial screen takes.
inline constexpr size_t MAX_NUMBER_LENGTH = 127;

/// Synchronous notification, sent with every lamp refresh: wParam is 1 while any call rings.
inline constexpr unsigned TALK_NOTIFY_RINGING = 2634;
/// Synchronous notification: wParam is 1 when a call that does not ring gets the focus, 0 when that ends.
inline constexpr unsigned TALK_NOTIFY_IN_CALL = 2635;

/// What a call is. The call log stores the first four.
enum CALL_TYPE : int
{
    CALL_TYPE_UNKNOWN = 0,
    CALL_TYPE_DIALED = 1,
    CALL_TYPE_RECEIVED = 2,
    CALL_TYPE_MISSED = 3,
    CALL_TYPE_FORWARDED = 4,
    CALL_TYPE_PAGING = 5,
    CALL_TYPE_PARK_NOTIFY = 6,
};

enum TALK_CALLOUT_TYPE : int
{
    TALK_CALLOUT_UNCHANGED = -1,
    TALK_CALLOUT_NORMAL = 0,
    TALK_CALLOUT_DIRECTED_PICKUP = 1,
};

enum HOLD_TYPE : int
{
    HOLD_NORMAL = 0,
    HOLD_PUBLIC = 1,  ///< any phone on the shared line may take the call
    HOLD_PRIVATE = 2, ///< only this phone may take the call back
};

/// Who holds a talking call. When both ends do, the local hold counts.
enum TALK_STATE : int
{
    TALK_STATE_TALKING = 0,
    TALK_STATE_HOLD = 1, ///< held here
    TALK_STATE_HELD = 2, ///< held by the far end
};

/// A session's state as the screens and the other libraries see it.
enum SESSION_STATE : int
{
    SESSION_NONE = 0,
    SESSION_PREDIAL = 1,
    SESSION_DIALING = 2,
    SESSION_PRE_TRAN = 3,
    SESSION_RETRIEVE_PARK = 5,
    SESSION_CONNECTING = 6,
    SESSION_RINGBACK = 7,
    SESSION_TRAN_CONNECTING = 8, ///< connecting, as the consultation call of a transfer
    SESSION_TRAN_RINGBACK = 9,
    SESSION_RINGING = 10,
    SESSION_TALKING = 11,
    SESSION_TRAN_TALKING = 12, ///< talking while a transfer of this call is under way
    SESSION_FINISHED = 13,
    SESSION_NETWORK_CONF_CONNECTING = 14,
    SESSION_NETWORK_CONF = 15,
    SESSION_LOCAL_CONF = 18,
    SESSION_BE_TRANSFERRED = 19,
    SESSION_AUTO_REDIAL = 20,
    SESSION_RECALL = 21,
    SESSION_PARK_NOTIFY = 22,
};

/// Why a call leg was started from another one, its sponsor.
enum SPONSOR_TYPE : int
{
    SPONSOR_TRAN = 0,
    SPONSOR_CONF = 1,
    SPONSOR_ALL = 2, ///< for CancelSponsor only
};

/// Why the call screens are refreshed.
enum UPDATE_REASON : int
{
    UPDATE_NORMAL = 0,
    UPDATE_MUTE = 1,
    UPDATE_HOLD = 2,
    UPDATE_VIDEO = 3,
};

/// The mode of SetMute.
enum MUTE_MODE : int
{
    MUTE_TOGGLE = -1,
    MUTE_OFF = 0,
    MUTE_ON = 1,
};

/// The far end's kind of device.
enum VIDEO_PHONE_TYPE : int
{
    VIDEO_PHONE_NONE = 0,
    VIDEO_PHONE_CAMERA = 1,
    VIDEO_PHONE_DOOR = 2,
};

/// The account type whose calls each take one appearance of a shared line.
inline constexpr int BLA_TYPE_APPEARANCES = 1;
/// The account type whose shared line is seized as a whole, by its number.
inline constexpr int BLA_TYPE_BRIDGED = 2;
