#pragma once

#include <bluelink/Bluelink.h>
#include <sundry/Bluetooth.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace NS_CU
{

/// The phone's hold on the Bluetooth adapter. Without one, every operation fails without calling the stack; failures
/// of the stack are logged here. Bluetooth thread only, except GetState and GetOwnInfo.
class CAdapter
{
public:
    /// Lets go of an adapter that is held already.
    void Create();
    void Destroy(DEVICE_STATE eNewState);

    bool Exists() const { return m_pInstance != nullptr; }
    bool Is(const void* pInstance) const { return m_pInstance == pInstance; }
    DEVICE_STATE GetState() const { return m_eState; }
    bool GetOwnInfo(DeviceInfo& info) const;
    void SetName(const std::string& strName);

    bool StartScan();
    /// Whatever the result, the adapter no longer counts as scanning.
    bool StopScan();

    /// False if the stack failed part-way; `devices` then holds those that came before.
    bool ListDevices(std::vector<BT_DEVICE_PROPERTY>& devices) const;
    int GetType(const std::string& strMac) const;
    /// Nothing if the stack does not know the device.
    std::optional<DeviceInfo> Describe(const std::string& strMac) const;
    /// The state is BT_STATE_INIT, BT_STATE_PAIRED or BT_STATE_CONNECTED.
    DeviceInfo Describe(const BT_DEVICE_PROPERTY& property) const;
    void Forget(const std::string& strMac);

    bool StartPairing(const std::string& strMac);
    bool AnswerPin(const std::string& strPin);
    void RefuseConnection();

    bool SetProfile(const std::string& strMac);
    void ClearProfile(const std::string& strMac);
    bool IsDeviceConnected(const std::string& strMac) const;

private:
    int ProfileOf(const std::string& strMac) const;
    bool HasProfile(const std::string& strMac) const;

    std::atomic<void*> m_pInstance = nullptr;
    std::atomic<DEVICE_STATE> m_eState = DEVICE_STATE_NONE;
};

/// The alias if the device has one.
std::string DisplayNameOf(const BT_DEVICE_PROPERTY& property);

} // namespace NS_CU
