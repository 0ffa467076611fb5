#pragma once

// Phone key codes. Most are the window system's codes; digits, star and pound are their characters.

inline constexpr int PHONE_KEY_0 = '0';
inline constexpr int PHONE_KEY_9 = '9';
inline constexpr int PHONE_KEY_STAR = '*';
inline constexpr int PHONE_KEY_POUND = '#';

/// Every code below this one is a character.
inline constexpr int PHONE_KEY_FIRST_FUNCTION = 0x1000000;
inline constexpr int PHONE_KEY_DELETE = 0x1000003;
inline constexpr int PHONE_KEY_OK = 0x1000004;
inline constexpr int PHONE_KEY_LEFT = 0x1000012;
inline constexpr int PHONE_KEY_UP = 0x1000013;
inline constexpr int PHONE_KEY_RIGHT = 0x1000014;
inline constexpr int PHONE_KEY_DOWN = 0x1000015;

inline constexpr int PHONE_KEY_SOFT1 = 0x1000030;
inline constexpr int PHONE_KEY_SOFT2 = 0x1000031;
inline constexpr int PHONE_KEY_SOFT3 = 0x1000032;
inline constexpr int PHONE_KEY_SOFT4 = 0x1000033;
inline constexpr int PHONE_KEY_CAMERA = 0x1000034;
inline constexpr int PHONE_KEY_PHONEBOOK = 0x1000035;
inline constexpr int PHONE_KEY_MUTE = 0x1000036;
inline constexpr int PHONE_KEY_TRANSFER = 0x1000037;
inline constexpr int PHONE_KEY_REDIAL = 0x1000038;
inline constexpr int PHONE_KEY_HANDFREE = 0x1000039;
inline constexpr int PHONE_KEY_CANCEL = 0x100003c;
inline constexpr int PHONE_KEY_VOLUME_DOWN = 0x100003d;
inline constexpr int PHONE_KEY_VOLUME_UP = 0x100003e;
inline constexpr int PHONE_KEY_MESSAGE = 0x100003f;
inline constexpr int PHONE_KEY_HEADSET = 0x1000040;
inline constexpr int PHONE_KEY_HOLD = 0x1000043;
inline constexpr int PHONE_KEY_CONFERENCE = 0x1000044;

/// The keys beside the screen follow this one: the left column from the top, then the right one.
inline constexpr int PHONE_KEY_LINE1 = 0x2000200;
inline constexpr int PHONE_LINE_KEY_COUNT = 10;

// Keys that the key filter or another library makes up. They arrive as presses only.

inline constexpr int PHONE_KEY_ON_HOOK = 0x2000080;
inline constexpr int PHONE_KEY_OFF_HOOK = 0x2000081;
inline constexpr int PHONE_KEY_F12_RELEASED = 0x2000082;
inline constexpr int PHONE_KEY_F12_PRESSED = 0x2000083;
inline constexpr int PHONE_KEY_WIRELESS_OPEN = 0x2000084;
inline constexpr int PHONE_KEY_WIRELESS_CLOSE = 0x2000085;
inline constexpr int PHONE_KEY_ANSWER = 0x2000100;
