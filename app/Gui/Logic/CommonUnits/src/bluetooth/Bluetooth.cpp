#include <sundry/Bluetooth.h>

#include "bluetooth/BlueToothManager.h"
#include "bluetooth/BluetoothMessages.h"

#include <audiopath/Voice.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>

using NS_CU::CBlueToothManager;

namespace
{

CBlueToothManager& Manager()
{
    return CBlueToothManager::GetInstance();
}

bool Post(unsigned uRequest, bool bFlag = false)
{
    Manager().PostThreadMsg(uRequest, bFlag, 0);
    return true;
}

bool PostText(unsigned uRequest, const char* pszText, bool bFlag = false)
{
    if (pszText == nullptr)
        return false;

    Manager().PostThreadMsgEx(uRequest, bFlag, 0, static_cast<int>(std::strlen(pszText) + 1), pszText);
    return true;
}

bool Append(std::list<DeviceInfo>& listDevice, const std::vector<DeviceInfo>& devices)
{
    listDevice.insert(listDevice.end(), devices.begin(), devices.end());
    return true;
}

/// Does on the GUI thread what the Bluetooth thread may not do itself.
int OnGuiErrand(msgObject& msg)
{
    if (msg.message == BT_GUI_ADD_STATUS)
    {
        CommonUnits_AddStatus(msg.SignedWParam(), "");
    }
    else if (msg.message == BT_GUI_REMOVE_STATUS)
    {
        CommonUnits_RemoveStatus(msg.SignedWParam());
    }
    else if (voice_IsBluetoothMode())
    {
        // Asking for the channel that is already open would do nothing.
        voice_SwitchChannel(CHANNEL_HANDSET);
        voice_SwitchChannel(CHANNEL_HEADSET);
    }
    return 1;
}

} // namespace

void Bluetooth_Init()
{
    KvaMsgHandler_RegisterMsgHandle(BT_GUI_ADD_STATUS, BT_GUI_REOPEN_AUDIO, OnGuiErrand);
    uCSystemShareHelpergetGlobalObject().LaunchLocalThread(Manager());
}

void Bluetooth_Final()
{
    uCSystemShareHelpergetGlobalObject().ShutdownLocalThread(&Manager());
}

void Bluetooth_SetEnable(bool bEnable)
{
    msgSendMsgToThread(msgGetThreadByName(BLUETOOTH_THREAD_NAME), BT_REQ_ENABLE, bEnable, 0);
}

bool Bluetooth_IsEnable()
{
    return Manager().IsEnable();
}

DEVICE_STATE Bluetooth_GetDeviceState()
{
    return Manager().GetAdapter().GetState();
}

bool Bluetooth_GetDeviceInfo(DeviceInfo& info)
{
    return Manager().GetAdapter().GetOwnInfo(info);
}

bool Bluetooth_SetDeviceName(const char* pName)
{
    return PostText(BT_REQ_SET_NAME, pName);
}

bool Bluetooth_StartScanDevice()
{
    return Post(BT_REQ_SCAN, true);
}

bool Bluetooth_StopScanDevice()
{
    return Post(BT_REQ_SCAN, false);
}

bool Bluetooth_GetDeviceList(std::list<DeviceInfo>& listDevice)
{
    return Append(listDevice, Manager().GetDevices().All());
}

bool Bluetooth_GetScanedDeviceList(std::list<DeviceInfo>& listDevice)
{
    return Append(listDevice, Manager().GetDevices().Scanned());
}

bool Bluetooth_GetBluetoothInfoByMac(const char* pMac, DeviceInfo& info)
{
    const std::optional<DeviceInfo> device = pMac != nullptr ? Manager().GetDevices().Find(pMac) : std::nullopt;
    if (device)
        info = *device;
    return device.has_value();
}

bool Bluetooth_IsConnected()
{
    return Manager().GetDevices().Any([](const DeviceInfo& device) { return device.eState == BT_STATE_CONNECTED; });
}

bool Bluetooth_ConnectDevice(const char* pMac)
{
    return PostText(BT_REQ_CONNECT, pMac, true);
}

bool Bluetooth_DisconnectDevice(const char* pMac)
{
    return PostText(BT_REQ_CONNECT, pMac, false);
}

bool Bluetooth_AnswerPin(const char* pMac, const char* pPin)
{
    return pMac != nullptr && pPin != nullptr &&
           PostText(BT_REQ_ANSWER_PIN, (std::string(pMac) + PIN_SEPARATOR + pPin).c_str());
}

bool Bluetooth_DeleteDevice(const char* pMac)
{
    return pMac != nullptr ? PostText(BT_REQ_DELETE, pMac) : Post(BT_REQ_DELETE);
}

bool Bluetooth_AdjustDevicePos(const char* pMac, bool bUp)
{
    return PostText(BT_REQ_MOVE, pMac, bUp);
}

void Bluetooth_SetAutoConnect(const char* pMac, bool bAutoConnect)
{
    PostText(BT_REQ_AUTO_CONNECT, pMac, bAutoConnect);
}

bool Bluetooth_CallIn(const char* pNumber)
{
    return PostText(BT_REQ_CALL_IN, pNumber);
}

bool Bluetooth_Callout(const char* pNumber)
{
    return PostText(BT_REQ_CALL_OUT, pNumber);
}

bool Bluetooth_AnswerCall()
{
    return Post(BT_REQ_CALL_ANSWER);
}

bool Bluetooth_EndCall()
{
    return Post(BT_REQ_CALL_END);
}

void Bluetooth_HSPlayRing()
{
    Post(BT_REQ_RING, true);
}

void Bluetooth_HSStopRing()
{
    Post(BT_REQ_RING, false);
}
