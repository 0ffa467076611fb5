#pragma once

#include <bluelink/Bluelink.h>

#include <string>

/// The other side of the Bluetooth stack: the devices around the phone, and what they do. Safe on any thread.
namespace RadioSimulator
{

/// One section for each device, named by its address. Pairings are kept here too, so they outlast a restart.
inline constexpr char kDevicesFile[] = "/data/bluelink.ini";

struct Device
{
    std::string strAddress;
    std::string strName;
    std::string strPin = "0000"; ///< Empty if it pairs without one.
    int nType = BT_DEVICE_HEADSET;
    bool bHandsFree = true;
    bool bInRange = true;
    bool bPaired = false;
    bool bKnown = false; ///< A scan has found it. A paired device is known in any case.
};

/// Adds a device, or replaces the one with that address.
void PutDevice(const Device& device);

/// A new phone has its adapter plugged in.
void PlugAdapter(bool bPlugged);

/// Has a device report something, such as the press of one of its buttons. BT_PF_HS_DISCONNECTED also drops the link.
void Report(BT_EVENT eEvent, const std::string& strAddress);

/// The calls that can be made to go wrong, as they do with a real radio.
enum class Fault
{
    None,
    StopScan,
    ListPastFirstDevice,
    Disconnect,
};

/// Lasts until another is set.
void SetFault(Fault eFault);

/// What the connected headset has been told.
struct Headset
{
    std::string strAddress; ///< Empty while none is connected.
    bool bRinging = false;
    std::string strCall; ///< "in <number>", "out <number>", "answered", or empty when there is no call.
};

Headset GetHeadset();

} // namespace RadioSimulator
