#pragma once

// How a program of the phone's own user works the keypad and looks at the screen. Requests go to the GUI thread, which
// takes them only when phoneapp was started with CONTROL_CHANNEL_OPTION; otherwise they are answered with 0 and
// nothing else.

/// Opens the channel. A phone started as the firmware starts it has no such channel: with it, any program that may
/// write to the phone's queues would press keys as the user and read whatever the screen shows.
inline constexpr char CONTROL_CHANNEL_OPTION[] = "--control-channel";

/// (phone key code, 1 for a press or 0 for a release). The reply is 1.
inline constexpr unsigned CONTROL_MSG_KEY = 0xc0001;

/// These two carry the name of the asker's queue, which then gets a CONTROL_MSG_ANSWER. The reply is 1.
inline constexpr unsigned CONTROL_MSG_DESCRIBE_SCREEN = 0xc0002;
inline constexpr unsigned CONTROL_MSG_CAPTURE_SCREEN = 0xc0003;

/// With the text or the PNG file that was asked for.
inline constexpr unsigned CONTROL_MSG_ANSWER = 0xc0004;

/// Broadcast once, when the event loop runs and the first screen has been painted.
inline constexpr unsigned BROAD_MSG_SCREEN_READY = 0xc0005;
