#pragma once

#include <board/Network.h>

#include <cstdint>
#include <string>

/// The other side of the board: what it reports to the phone, and what the phone has done to it. The state lies under
/// the device root, so any process of the phone may set and read it. A new board is on a working IPv4 network.
namespace BoardSimulator
{

struct Addresses
{
    std::string strAddress;
    std::string strNetmask;
    std::string strGateway;
    std::string strPrimaryDns;
    std::string strSecondaryDns;
};

struct Inputs
{
    bool bCableConnected = true;
    bool bAddressObtained = true;
    bool bAddressConflict = false;
    int nIpMode = NET_MODE_IPV4;
    int nIPv4Type = NET_IPV4_DHCP;
    int nIPv6Type = NET_IPV6_DHCP;
    Addresses ipv4 = {"192.0.2.10", "255.255.255.0", "192.0.2.1", "192.0.2.53", "192.0.2.54"};
    Addresses ipv6 = {"2001:db8::10", "ffff:ffff:ffff:ffff::", "2001:db8::1", "2001:db8::53", "2001:db8::54"};
    std::string strIPv6Prefix = "64";
    std::string strOtherHosts; ///< The addresses that are taken, separated by blanks.

    std::string strMac = "02:00:5E:10:00:01";
    std::string strModel = "Desk phone";
    std::string strHardwareVersion = "1.0.0.0";
    int nPhoneType = 23;
    int nSpecialId = 0;
};

Inputs GetInputs();

/// Changes what the board reports, and tells nobody: broadcast the SYS_MSG_* event that goes with it.
bool SetInputs(const Inputs& inputs);

struct Outputs
{
    int32_t nLedStatus = 0;
    int32_t nLedWrites = 0;
    int32_t nBacklightLevel = 0;
    int32_t nBacklightWrites = 0;
    int32_t nWatchdogInterval = 0; ///< 0 while the watchdog is off.
    int32_t nWatchdogFeeds = 0;
    int32_t nWatchdogCloses = 0;
    int32_t nRebootRequests = 0;
    int32_t nLastRebootKind = 0;
};

/// Rewritten in place at each change, so that a simulator can watch it with inotify.
inline constexpr char kOutputsFile[] = "/run/board-outputs";

Outputs GetOutputs();

/// As after a power cycle.
void ResetOutputs();

} // namespace BoardSimulator
