#pragma once

#include "bluetooth/Adapter.h"
#include "bluetooth/DeviceList.h"

#include <kva/Thread.h>
#include <kva/Timer.h>
#include <sundry/Status.h>

namespace NS_CU
{

/// The Bluetooth thread. Requests, stack events and timers all arrive as its messages, so every change happens here;
/// other threads only use the three getters. It never waits for the GUI thread, which may be waiting for it: changes
/// to the status list and the audio path are posted.
///
/// The *current* device is the one last asked to connect. Automatic connection tries one paired device every five
/// seconds, and pauses during a scan, a call, and from a connect request until that fails or its link ends.
class CBlueToothManager : public chThreadLocal
{
public:
    static CBlueToothManager& GetInstance();
    ~CBlueToothManager() override;

    bool IsEnable() const { return m_bEnable; }
    const CAdapter& GetAdapter() const { return m_adapter; }
    const CDeviceList& GetDevices() const { return m_devices; }

    int TryThreadMessage(msgObject& msg) override;
    void AfterThreadLaunched() override;
    void BeforeThreadShutdown() override;

private:
    static constexpr int TIMER_PERIOD_MS = 5000;
    static constexpr int NO_POSITION = -1;

    CBlueToothManager();

    // BlueToothManager.cpp: requests, switching on and off.
    bool OnKVAMessage(msgObject& msg);
    bool OnHeadsetRequest(const msgObject& msg);
    void OnConnectRequest(bool bConnect, const std::string& strMac);
    void OnPinRequestAnswered(const std::string& strText);
    void OnStartUpTimer();
    void DoRealInit();
    void SetEnable(bool bEnable);
    void SwitchOff();
    void SetAdapterName(const std::string& strName);
    void UpdateUI(OPERATION_RESULT eResult = BT_RESULT_LIST_CHANGED) const;
    static void NotifyHeadset(bool bConnected);
    static void AddStatus(PHONE_STATUS_ID eStatus);
    static void RemoveStatus(PHONE_STATUS_ID eStatus);

    // Devices.cpp: scans and the list.
    bool IsInScan() const { return m_scanTimer.IsTimerRuning(); }
    void StartScan();
    void StopScan();
    void OnDeviceFound(const std::string& strMac);
    void UpdateScanedDeviceInfo();
    void GetDeviceFromDrive();
    void DeleteDevices(const std::optional<std::string>& strMac);
    void AdjustDevicePos(const std::string& strMac, bool bUp);
    void SetAutoConnect(const std::string& strMac, bool bOn);
    void SaveSoon();

    // Connection.cpp: pairing and connecting, on request and automatically.
    bool ConnectDevice(const std::string& strMac);
    bool StartConnection(const std::string& strMac);
    bool ConnectPairedHeadset(const std::string& strMac);
    bool DisconnectDevice(const std::string& strMac);
    void AnswerPin(const std::string& strMac, const std::string& strPin);
    void ProcessConnected(const std::string& strMac);
    bool ServeWaitingRequest();
    bool IsCurrentConnected() const;
    void StartAutoConnectTimer();
    void OnAutoConnectTimer();
    /// Tries the paired device at that position or, for NO_POSITION, the first that allows it.
    void AutoConnect(int nPosition);

    // StackEvents.cpp
    void ProcessCallBackEvent(const msgObject& msg);
    bool OnAdapterEvent(const BT_MSG& event);
    bool OnDeviceEvent(const BT_MSG& event);
    bool OnHeadsetEvent(const BT_MSG& event);
    void OnAdapterRemoved(const std::string& strMac);
    void OnPinWanted(const std::string& strMac);
    void OnPairChanged(const std::string& strMac, bool bPaired);
    void OnHeadsetDisconnected(const std::string& strMac);
    void OnLinkLost();

    std::atomic<bool> m_bEnable;
    CAdapter m_adapter;
    CDeviceList m_devices;

    std::string m_strCurrentMac;
    std::optional<std::string> m_strWaitingMac; ///< The newest request that came while a device was busy.
    bool m_bAllowAutoConnect = true;
    int m_iAutoConnectIndex = NO_POSITION; ///< Among the paired devices.

    chThreadTimer m_initTimer;
    chThreadTimer m_saveTimer;
    chThreadTimer m_scanTimer;
    chThreadTimer m_autoConnectTimer;
};

} // namespace NS_CU
