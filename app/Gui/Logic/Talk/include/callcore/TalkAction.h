#pragma once

#include <string>

/// What a screen, a key or a remote request asks of a session. `wParam`, `lParam` and "data" are those of DataUI2Logic.
enum TALK_ACTION_TYPE : int
{
    TALK_ACTION_NONE = 0,
    TALK_ACTION_KEY_PRESS = 1,   ///< wParam: key code. Data: the soft key's label as C text, or null.
    TALK_ACTION_TEXT_CHANGE = 2, ///< Data: std::string.
    /// Dial, retrieve, forward, park or redial. Data, optional: DataDialTarget on the dial screens, C text on the
    /// forward and park entries.
    TALK_ACTION_CONFIRM = 3,
    TALK_ACTION_DIRECTED_PICKUP = 4, ///< Data, optional: DataDialTarget.
    TALK_ACTION_GROUP_PICKUP = 5,
    TALK_ACTION_CANCEL = 6, ///< wParam: CANCEL_BY_REQUEST or 0.
    TALK_ACTION_NEW_CALL = 7,
    TALK_ACTION_ANSWER = 8,
    TALK_ACTION_REFUSE = 9,
    TALK_ACTION_SILENCE = 10,
    TALK_ACTION_FORWARD = 11,
    TALK_ACTION_HOLD = 12,
    TALK_ACTION_RESUME = 13,
    TALK_ACTION_SWAP = 14,
    TALK_ACTION_MUTE = 15,
    /// On the transfer target entry wParam is the call to transfer to, or 0 for the number (data, optional: C text).
    TALK_ACTION_TRANSFER = 16,
    TALK_ACTION_CONFERENCE = 17, ///< Data, optional, on a dial screen: DataDialTarget.
    TALK_ACTION_SPLIT = 18,
    TALK_ACTION_VIDEO_LAYOUT = 19,  ///< Data for a single call: DataVideoLayout.
    TALK_ACTION_FOCUS_SESSION = 20, ///< wParam: session id.
    TALK_ACTION_LOCAL_VIDEO_OFF = 21,
    TALK_ACTION_LOCAL_VIDEO_ON = 22,
    TALK_ACTION_KEY_ACTIVITY = 23,
    TALK_ACTION_RING_VOLUME = 24, ///< wParam: the new volume.
    TALK_ACTION_UNSILENCE = 25,
    TALK_ACTION_FULL_SCREEN = 26,    ///< wParam: on or off.
    TALK_ACTION_CAMERA_CONTROL = 27, ///< wParam: MOBOTIX_DEVICE_CTRL_TYPE.
    TALK_ACTION_OPEN_DOOR = 28,
    TALK_ACTION_REDIAL = 29,
    TALK_ACTION_GROUP_LISTEN = 30,
    TALK_ACTION_PUBLIC_HOLD = 31,
    TALK_ACTION_PRIVATE_HOLD = 32,
    TALK_ACTION_TOGGLE_HOLD = 33,
    TALK_ACTION_INPUT_STATE = 34,    ///< wParam: 0 while something covers the screen, 1 when it is back.
    TALK_ACTION_CHANGE_ACCOUNT = 35, ///< wParam: account id.
    TALK_ACTION_REDIAL_NOW = 36,
    TALK_ACTION_REMOVE_MEMBER = 37, ///< wParam: call id.
    TALK_ACTION_FAR_MUTE = 38,      ///< wParam: call id. lParam: 1 mutes.
    TALK_ACTION_MANAGE_CONFERENCE = 39,
    TALK_ACTION_BACK_TO_CONFERENCE = 40,
    TALK_ACTION_PARK = 42, ///< Data, optional: C text.
    TALK_ACTION_GROUP_PARK = 43,
    TALK_ACTION_RETRIEVE_PARK = 44, ///< Data, optional: DataDialTarget.
    TALK_ACTION_FLASH = 45,
    TALK_ACTION_VOICE_MAIL = 46,
    TALK_ACTION_CALL_CENTER_INFO = 47,
    TALK_ACTION_CLEAR_NOTICE = 48,
    TALK_ACTION_TRANSFER_TO_SESSION = 49, ///< wParam: session id.
};

/// wParam of TALK_ACTION_CANCEL when it comes from the phone-wide end request, which spares a held call.
inline constexpr unsigned CANCEL_BY_REQUEST = 2;

/// The label of the soft key that dials, which may sound a key tone.
inline constexpr char SEND_SOFTKEY_LABEL[] = "Send";

/// Whom to call.
struct DataDialTarget
{
    std::string strNumber;
    std::string strName;
};

/// Where to steer a door phone's camera.
enum MOBOTIX_DEVICE_CTRL_TYPE : int
{
    CAMERA_LEFT = 0,
    CAMERA_RIGHT = 1,
    CAMERA_UP = 2,
    CAMERA_DOWN = 3,
    CAMERA_OK = 4,
};
