#pragma once

inline constexpr char BLUETOOTH_THREAD_NAME[] = "bluetooththread";

// To the Bluetooth thread. A flag travels in wParam as 1 or 0, an address or number as the text.

/// With a BT_MSG.
inline constexpr unsigned BT_REQ_STACK_EVENT = 0xA55;
/// Follow the BluetoothSwitch setting.
inline constexpr unsigned BT_REQ_RELOAD_SWITCH = 0xA59;
inline constexpr unsigned BT_REQ_RING = 0xA5A;
inline constexpr unsigned BT_REQ_ENABLE = 0xA5B;
inline constexpr unsigned BT_REQ_SCAN = 0xA5C;
/// The text is the address, PIN_SEPARATOR and the PIN.
inline constexpr unsigned BT_REQ_ANSWER_PIN = 0xA5D;
inline constexpr unsigned BT_REQ_CONNECT = 0xA5E;
/// Without a text: every device.
inline constexpr unsigned BT_REQ_DELETE = 0xA5F;
inline constexpr unsigned BT_REQ_SET_NAME = 0xA60;
inline constexpr unsigned BT_REQ_MOVE = 0xA61;
inline constexpr unsigned BT_REQ_AUTO_CONNECT = 0xA62;
inline constexpr unsigned BT_REQ_CALL_OUT = 0xA63;
inline constexpr unsigned BT_REQ_CALL_END = 0xA64;
inline constexpr unsigned BT_REQ_CALL_ANSWER = 0xA65;
inline constexpr unsigned BT_REQ_CALL_IN = 0xA66;

inline constexpr char PIN_SEPARATOR = '&';

// From the Bluetooth thread to the GUI thread, which alone may touch the status list and the audio path.

/// wParam is the status id.
inline constexpr unsigned BT_GUI_ADD_STATUS = 0xA67;
inline constexpr unsigned BT_GUI_REMOVE_STATUS = 0xA68;
/// Audio that ran over the previous headset has to move to the new one.
inline constexpr unsigned BT_GUI_REOPEN_AUDIO = 0xA69;
