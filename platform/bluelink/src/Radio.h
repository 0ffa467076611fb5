#pragma once

#include <bluelink/RadioSimulator.h>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

inline constexpr int BT_OK = 0;
inline constexpr int BT_FAILED = -1;

/// The state of the simulated stack. Reach it through a RadioLock.
struct Radio
{
    using Device = RadioSimulator::Device;

    static std::vector<Device> Devices();
    static std::optional<Device> FindDevice(const std::string& strAddress);
    static void StoreDevice(const Device& device);

    /// The handle of the one adapter there can be.
    void* Instance() { return this; }
    bool IsOpen(const void* pInstance) const { return pInstance == this && bCreated && bPlugged; }
    /// The device, if the adapter is open and knows it.
    std::optional<Device> FindKnown(const void* pInstance, const char* pszAddress) const;

    BT_DEVICE_PROPERTY PropertyOf(const Device& device) const;
    void Report(BT_EVENT eEvent, const std::string& strAddress = {});
    void FinishPairing(bool bPaired);
    /// Ends every link and procedure without a word.
    void DropLinks();

    BT_CONFIG config{};
    RadioSimulator::Fault eFault = RadioSimulator::Fault::None;
    bool bPlugged = true;
    bool bCreated = false;
    bool bPowered = false;
    std::string strName;
    std::string strPairingWith;
    std::string strProfileOf;
    RadioSimulator::Headset headset;
};

class RadioLock
{
public:
    RadioLock();

    Radio* operator->() const { return &m_radio; }

private:
    Radio& m_radio;
    std::lock_guard<std::mutex> m_guard;
};
