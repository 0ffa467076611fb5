// What the Bluetooth stack reports.

#include "SundryLog.h"
#include "bluetooth/BlueToothManager.h"

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <protocol/PhoneKeys.h>
#include <protocol/SystemMessages.h>
#include <protocol/ThreadNames.h>

namespace NS_CU
{
namespace
{

void PostToGui(unsigned uMessage, uintptr_t wParam = 0)
{
    msgPostMsgToThread(msgGetThreadByName(GUI_THREAD_NAME), uMessage, wParam, 0);
}

/// The headset has one button: it hangs up a call that runs over it, and otherwise goes off hook.
void PressChannelKey()
{
    const bool bHangUp = talkLogic_SessionExist(false) && voice_IsBluetoothMode();
    PostToGui(PHONE_MSG_EXP_KEY, bHangUp ? PHONE_KEY_WIRELESS_CLOSE : PHONE_KEY_WIRELESS_OPEN);
}

} // namespace

void CBlueToothManager::ProcessCallBackEvent(const msgObject& msg)
{
    const std::optional<BT_MSG> event = msg.ExtraRecord<BT_MSG>();
    if (!event)
        CU_ERROR("ProcessCallBackEvent: pMsg == NULL\n");
    else if (OnAdapterEvent(*event))
        return;
    else if (!m_adapter.Is(event->bt_instance))
        CU_ERROR("ProcessCallBackEvent: pMsg->bt_instance != m_BTDongleInstance\n");
    else if (!OnDeviceEvent(*event) && !OnHeadsetEvent(*event))
        CU_WARN("BlutTooth CallBack Event: 0x%x\n", event->event);
}

bool CBlueToothManager::OnAdapterEvent(const BT_MSG& event)
{
    const bool bMissing = m_adapter.GetState() == DEVICE_STATE_NONE;
    switch (event.event)
    {
    case BT_ADAPTER_ADDED:
        if (bMissing)
            DoRealInit();
        return true;
    case BT_ADAPTER_REMOVED:
        if (!bMissing)
            OnAdapterRemoved(event.device.address);
        return true;
    default:
        return false;
    }
}

bool CBlueToothManager::OnDeviceEvent(const BT_MSG& event)
{
    const std::string strMac = event.device.address;
    switch (event.event)
    {
    case BT_FOUND_DEV:
        OnDeviceFound(strMac);
        break;
    case BT_FOUND_DEV_DISAPPEARED:
        m_adapter.Forget(strMac);
        m_devices.SetState(strMac, BT_STATE_DISCONNECT);
        break;
    case BT_DEV_PROPERTY_CHANGED:
        m_devices.SetName(strMac, DisplayNameOf(event.device));
        break;
    case BT_REQ_PIN:
        OnPinWanted(strMac);
        break;
    case BT_DEV_PAIR_CHANGED:
        OnPairChanged(strMac, event.device.paired != 0);
        break;
    case BT_AUTHORIZE:
        // Only the phone decides which headset connects.
        m_adapter.RefuseConnection();
        break;
    case BT_CREATE_DEV:
    case BT_PIN_CONFIRM:
    case BT_PAIR_CANCEL:
    case BT_DEV_DISCONNECT_REQUESTED:
        break;
    default:
        return false;
    }
    return true;
}

bool CBlueToothManager::OnHeadsetEvent(const BT_MSG& event)
{
    switch (event.event)
    {
    case BT_PF_HS_CONNECTED:
        m_adapter.SetProfile(event.device.address);
        ProcessConnected(event.device.address);
        break;
    case BT_PF_HS_DISCONNECTED:
        OnHeadsetDisconnected(event.device.address);
        break;
    case BT_PF_HS_ANSWER_REQUEST:
    case BT_PF_HS_CALL_ANSWER:
        PressChannelKey();
        break;
    case BT_PF_HS_CALL_TERMINATED:
        PostToGui(PHONE_MSG_EXIT_FOCUSED_SESSION);
        break;
    case BT_PF_HS_CALL_REDIAL:
        PostToGui(PHONE_MSG_REDIAL);
        break;
    case BT_PF_HS_SPK_GAIN:
    case BT_PF_HS_MIC_GAIN:
        break;
    default:
        return false;
    }
    return true;
}

void CBlueToothManager::OnAdapterRemoved(const std::string& strMac)
{
    if (const std::optional<DeviceInfo> device = m_devices.Find(strMac))
    {
        if (device->eState == BT_STATE_CONNECTED)
            OnLinkLost();
        m_devices.SetState(strMac, IsPairedState(device->eState) ? BT_STATE_DISCONNECT : BT_STATE_INIT);
    }
    m_adapter.Destroy(DEVICE_STATE_NONE);
}

void CBlueToothManager::OnPinWanted(const std::string& strMac)
{
    const std::optional<DeviceInfo> device = m_devices.Find(strMac);
    if (device && device->eState == BT_STATE_PAIRING)
        KvaMsgHandler_NotifyApp(false, BT_NOTIFY_PIN_REQUEST, 0, 0);
    else
        AnswerPin(strMac, ""); // The user did not ask for this pairing.
}

void CBlueToothManager::OnPairChanged(const std::string& strMac, bool bPaired)
{
    const std::optional<DeviceInfo> device = m_devices.Find(strMac);
    if (!device)
        return;

    if (!bPaired)
        m_devices.SetState(strMac, BT_STATE_INIT);
    else if (!IsPairedState(device->eState))
        m_devices.SetState(strMac, BT_STATE_PAIRED);
    SaveSoon();

    const bool bConnected = m_adapter.IsDeviceConnected(strMac);
    if (bPaired && strMac == m_strCurrentMac)
    {
        if (bConnected)
            ProcessConnected(strMac);
        else
            ConnectPairedHeadset(strMac);
        return;
    }

    // Another headset may stand in for a current one that is not connected.
    if (bPaired && device->bAutoConnect && !bConnected && m_devices.Find(m_strCurrentMac) && !IsCurrentConnected())
        ConnectPairedHeadset(strMac);
    UpdateUI();
}

void CBlueToothManager::OnHeadsetDisconnected(const std::string& strMac)
{
    m_adapter.ClearProfile(strMac);
    m_devices.SetState(strMac, BT_STATE_DISCONNECT);
    if (ServeWaitingRequest() || strMac != m_strCurrentMac)
        return;

    OnLinkLost();
    StartAutoConnectTimer();
    UpdateUI();
}

void CBlueToothManager::OnLinkLost()
{
    RemoveStatus(PS_BLUETOOTH_CONNECTED);
    if (m_bEnable)
        AddStatus(PS_BLUETOOTH_ON);
    NotifyHeadset(false);
    m_bAllowAutoConnect = true;
}

} // namespace NS_CU
