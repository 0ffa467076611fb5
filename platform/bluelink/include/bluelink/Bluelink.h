#pragma once

// The Bluetooth stack: one adapter, the devices it knows, and the headset profile of one of them. There is no radio
// behind it; see <bluelink/RadioSimulator.h>.
//
// Safe on any thread. An int result is 0 for success unless it says otherwise. What takes time ends in an event.

#include <cstdint>

inline constexpr int BT_ADDRESS_SIZE = 18;
inline constexpr int BT_NAME_SIZE = 208;

inline constexpr int BT_HEADSET_SVCLASS_ID = 0x1108;
inline constexpr int BT_HANDSFREE_SVCLASS_ID = 0x111E;

enum BT_DEVICE_TYPE : int
{
    BT_DEVICE_UNKNOWN = 0,
    BT_DEVICE_COMPUTER = 1,
    BT_DEVICE_HEADSET = 5,
};

enum BT_EVENT : uint32_t
{
    BT_ADAPTER_ADDED = 0x10000,
    BT_ADAPTER_REMOVED = 0x10001, ///< Names the device that was connected, if any.
    BT_FOUND_DEV = 0x20002,
    BT_CREATE_DEV = 0x20003,
    BT_REQ_PIN = 0x20004,
    BT_PIN_CONFIRM = 0x20005,
    BT_PAIR_CANCEL = 0x20006,
    BT_AUTHORIZE = 0x20007, ///< A device asks to connect by itself.
    BT_DEV_DISCONNECT_REQUESTED = 0x30001,
    BT_DEV_PROPERTY_CHANGED = 0x30002,
    BT_FOUND_DEV_DISAPPEARED = 0x30003,
    BT_DEV_PAIR_CHANGED = 0x30004,
    BT_PF_HS_DISCONNECTED = 0x40001,
    BT_PF_HS_ANSWER_REQUEST = 0x40002,
    BT_PF_HS_CALL_TERMINATED = 0x40003,
    BT_PF_HS_SPK_GAIN = 0x40004,
    BT_PF_HS_MIC_GAIN = 0x40005,
    BT_PF_HS_CONNECTED = 0x40006,
    BT_PF_HS_CALL_REDIAL = 0x40007,
    BT_PF_HS_CALL_ANSWER = 0x40008,
};

struct BT_DEVICE_PROPERTY
{
    char address[BT_ADDRESS_SIZE];
    char name[BT_NAME_SIZE];
    char alias[BT_NAME_SIZE];
    int32_t paired;
    int32_t connected;
};

struct BT_ADAPTER_PROPERTY
{
    char address[BT_ADDRESS_SIZE];
    char name[BT_NAME_SIZE];
};

struct BT_HS_PROPERTY
{
    int32_t connected;
};

/// An event, with the device that it is about as that device is now.
struct BT_MSG
{
    void* bt_instance;
    uint32_t event;
    BT_DEVICE_PROPERTY device;

    void Terminate()
    {
        device.address[BT_ADDRESS_SIZE - 1] = '\0';
        device.name[BT_NAME_SIZE - 1] = '\0';
        device.alias[BT_NAME_SIZE - 1] = '\0';
    }
};

struct BT_CONFIG
{
    /// Called on any thread, perhaps from inside a bt_ function. It must not call the stack.
    void (*callback)(const BT_MSG* pMsg);
};

int bt_init(const BT_CONFIG* pConfig);

/// Null when no adapter is plugged in.
void* bt_create_singleton(int nAdapter);
void bt_destroy(void* pInstance);
int bt_power(void* pInstance, int nOn);
int bt_set_name(void* pInstance, const char* pszName);
int bt_get_property(void* pInstance, BT_ADAPTER_PROPERTY* pProperty);

/// Reports BT_FOUND_DEV for each device in range.
int bt_scan_device(void* pInstance);
int bt_scan_device_stop(void* pInstance);

/// Walks the known devices: start with cursor 0 and go on with *pNext until that is 0. When there are none, the first
/// record has an empty address.
int bt_iterate_devices(void* pInstance, int nCursor, int* pNext, BT_DEVICE_PROPERTY* pProperty);
/// A BT_DEVICE_TYPE.
int bt_dev_get_type(void* pInstance, const char* pszAddress);
int bt_dev_get_property(void* pInstance, const char* pszAddress, BT_DEVICE_PROPERTY* pProperty);
/// Forgets the device and its pairing.
int bt_remove_device(void* pInstance, const char* pszAddress);

/// Ends in BT_DEV_PAIR_CHANGED, after a BT_REQ_PIN if the device wants one.
int bt_create_paired_device(void* pInstance, const char* pszAddress);
int bt_answer_pin(void* pInstance, const char* pszPin);
int bt_answer_authorize(void* pInstance, int nAllow);

/// 1 if the device offers the service.
int bt_dev_search_service(void* pInstance, const char* pszAddress, int nServiceClass);
/// One device at a time has the profile. The first answers non-zero if it is this one.
int bt_dev_is_set_profile(void* pInstance, const char* pszAddress, int nServiceClass);
int bt_dev_set_profile(void* pInstance, const char* pszAddress, int nServiceClass);
int bt_dev_unset_profile(void* pInstance, const char* pszAddress, int nServiceClass);

/// These end in BT_PF_HS_CONNECTED and BT_PF_HS_DISCONNECTED.
int bt_pf_hs_connect();
int bt_pf_hs_disconnect();
int bt_pf_hs_get_property(BT_HS_PROPERTY* pProperty);

/// These fail while no headset is connected.
int bt_pf_hs_ring(int nOn);
int bt_pf_hs_call_in(const char* pszNumber);
int bt_pf_hs_call_out(const char* pszNumber);
int bt_pf_hs_call_ans();
int bt_pf_hs_call_end();
