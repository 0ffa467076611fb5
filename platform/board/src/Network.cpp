/*
 * Answers the phone's network queries from the simulator's inputs. The address getters go through
 * RunningIPv4 and RunningIPv6, which hand out a family's settings only while the cable is in, an
 * address is obtained and the mode includes that family. Otherwise the texts are empty, which the
 * status queries take as down. The cable, conflict, mode and type queries skip this gate and read
 * the inputs directly.
 */
#include <board/Network.h>

#include <board/BoardSimulator.h>

using BoardSimulator::Addresses;
using BoardSimulator::GetInputs;
using BoardSimulator::Inputs;

namespace
{

bool IsReady(const Inputs& inputs)
{
    return inputs.bCableConnected && inputs.bAddressObtained;
}

Addresses RunningIPv4()
{
    const Inputs inputs = GetInputs();
    // Excluding only the other family's mode lets NET_MODE_BOTH through, here and in RunningIPv6.
    return IsReady(inputs) && inputs.nIpMode != NET_MODE_IPV6 ? inputs.ipv4 : Addresses();
}

Addresses RunningIPv6()
{
    const Inputs inputs = GetInputs();
    return IsReady(inputs) && inputs.nIpMode != NET_MODE_IPV4 ? inputs.ipv6 : Addresses();
}

} // namespace

bool netIsCableConnected()
{
    return GetInputs().bCableConnected;
}

bool netIsNetworkReady()
{
    return IsReady(GetInputs());
}

bool netIsIPConflictting()
{
    return GetInputs().bAddressConflict;
}

int netGetNetworkSta()
{
    return RunningIPv4().strAddress.empty() ? 0 : 1;
}

int netGetIPv6Status()
{
    return RunningIPv6().strAddress.empty() ? 0 : 1;
}

int netGetNetworkMode()
{
    return GetInputs().nIpMode;
}

int netGetNetworkType()
{
    return GetInputs().nIPv4Type;
}

int netGetIPv6Type()
{
    return GetInputs().nIPv6Type;
}

bool netGetLocalIP(std::string& strAddress, bool bIPv6)
{
    strAddress = (bIPv6 ? RunningIPv6() : RunningIPv4()).strAddress;
    return !strAddress.empty();
}

bool netGetWanIP(std::string& strAddress)
{
    // IPv4 goes first; when it is down, the IPv6 try overwrites its empty text.
    return netGetLocalIP(strAddress, false) || netGetLocalIP(strAddress, true);
}

bool netGetWanIP(chString& strAddress)
{
    std::string strText;
    const bool bFound = netGetWanIP(strText);
    strAddress = strText.c_str();
    return bFound;
}

std::string netGetWanNetmaskIPv4()
{
    return RunningIPv4().strNetmask;
}

std::string netGetWanGatewayIPv4()
{
    return RunningIPv4().strGateway;
}

std::string netGetWanPrimaryDNSIPv4()
{
    return RunningIPv4().strPrimaryDns;
}

std::string netGetWanSecondaryDNSIPv4()
{
    return RunningIPv4().strSecondaryDns;
}

std::string netGetWanNetmaskIPv6()
{
    return RunningIPv6().strNetmask;
}

std::string netGetWanGatewayIPv6()
{
    return RunningIPv6().strGateway;
}

std::string netGetWanPrimaryDNSIPv6()
{
    return RunningIPv6().strPrimaryDns;
}

std::string netGetWanSecondaryDNSIPv6()
{
    return RunningIPv6().strSecondaryDns;
}

std::string netGetWanPrefixIPv6()
{
    // The prefix lies outside Addresses, so the family's state is checked here.
    return netGetIPv6Status() != 0 ? GetInputs().strIPv6Prefix : std::string();
}

bool netIsIPUsed(const char* pszAddress)
{
    const Inputs inputs = GetInputs();
    // This also stops a null pointer before a std::string is built from it below.
    if (!netIsValidIP(pszAddress) || !inputs.bCableConnected)
        return false;
    return (" " + inputs.strOtherHosts + " ").find(" " + std::string(pszAddress) + " ") != std::string::npos;
}
