#pragma once

// Bluetooth headsets. Requests are posted to the Bluetooth thread and return at once, false only for a null argument;
// their outcome arrives as the notifications below. Getters hand out copies. Safe on any thread.

#include <list>
#include <string>

/// wParam 1: the current headset is connected; 0: it no longer is.
inline constexpr unsigned BT_NOTIFY_HEADSET_STATE = 0xA56;
/// The device in BT_STATE_PAIRING wants a PIN; answer with Bluetooth_AnswerPin.
inline constexpr unsigned BT_NOTIFY_PIN_REQUEST = 0xA57;
/// wParam an OPERATION_RESULT, lParam 1 for success. Not sent during a scan.
inline constexpr unsigned BT_NOTIFY_OPERATION_RESULT = 0xA58;

enum OPERATION_RESULT : int
{
    BT_RESULT_LIST_CHANGED = 1,
    BT_RESULT_CONNECT_FAILED = 2,
    BT_RESULT_NO_ADAPTER = 3,
    BT_RESULT_DISCONNECT_FAILED = 4,
};

/// The state of the adapter.
enum DEVICE_STATE : int
{
    DEVICE_STATE_NONE = 0,
    DEVICE_STATE_READY = 1,
    DEVICE_STATE_OFF = 2,
    DEVICE_STATE_SCANNING = 3,
};

/// A new headset goes INIT, PAIRING, ANSWER_PIN, PAIRED, CONNECTING, CONNECTED; once known it moves between
/// DISCONNECT, CONNECTING and CONNECTED. Failed pairing falls back to INIT, a failed connection to PAIRED.
enum BT_STATE : int
{
    BT_STATE_INIT = 0,
    BT_STATE_PAIRING = 1,
    BT_STATE_ANSWER_PIN = 2,
    BT_STATE_PAIRED = 3,
    BT_STATE_CONNECTED = 4,
    BT_STATE_CONNECTING = 5,
    BT_STATE_DISCONNECT = 6,
};

struct DeviceInfo
{
    std::string strName;
    char szMac[18] = {};
    int eType = 0; ///< The stack's BT_DEVICE_TYPE.
    BT_STATE eState = BT_STATE_INIT;
    bool bAutoConnect = true;
};

/// Launches the thread, which looks for the adapter five seconds later.
void Bluetooth_Init();
/// Ends the thread and waits for it.
void Bluetooth_Final();

/// Stores the switch and waits until the thread has acted on it.
void Bluetooth_SetEnable(bool bEnable);
bool Bluetooth_IsEnable();
DEVICE_STATE Bluetooth_GetDeviceState();
/// The adapter's own address and name. False without an adapter.
bool Bluetooth_GetDeviceInfo(DeviceInfo& info);
bool Bluetooth_SetDeviceName(const char* pName);

/// A scan ends by itself after five seconds.
bool Bluetooth_StartScanDevice();
bool Bluetooth_StopScanDevice();

/// Both append: every known device in the user's order, or those that the last scan found.
bool Bluetooth_GetDeviceList(std::list<DeviceInfo>& listDevice);
bool Bluetooth_GetScanedDeviceList(std::list<DeviceInfo>& listDevice);
bool Bluetooth_GetBluetoothInfoByMac(const char* pMac, DeviceInfo& info);
bool Bluetooth_IsConnected();

/// Pairs first if need be. One headset is connected at a time.
bool Bluetooth_ConnectDevice(const char* pMac);
bool Bluetooth_DisconnectDevice(const char* pMac);
/// An empty PIN refuses the pairing.
bool Bluetooth_AnswerPin(const char* pMac, const char* pPin);
/// Null deletes every device.
bool Bluetooth_DeleteDevice(const char* pMac);
/// The order of the list is the order in which headsets are tried automatically.
bool Bluetooth_AdjustDevicePos(const char* pMac, bool bUp);
void Bluetooth_SetAutoConnect(const char* pMac, bool bAutoConnect);

/// These keep the headset informed about the call.
bool Bluetooth_CallIn(const char* pNumber);
bool Bluetooth_Callout(const char* pNumber);
bool Bluetooth_AnswerCall();
bool Bluetooth_EndCall();
void Bluetooth_HSPlayRing();
void Bluetooth_HSStopRing();
