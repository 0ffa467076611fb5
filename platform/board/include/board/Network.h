#pragma once

#include <KVALib/_chString.h>

#include <string>

/// The network as it runs now, which may differ from the stored settings. Safe on any thread.

enum NET_IP_MODE : int
{
    NET_MODE_IPV4 = 0,
    NET_MODE_IPV6 = 1,
    NET_MODE_BOTH = 2,
};

enum NET_IPV4_TYPE : int
{
    NET_IPV4_DHCP = 0,
    NET_IPV4_PPPOE = 1,
    NET_IPV4_STATIC = 2,
};

enum NET_IPV6_TYPE : int
{
    NET_IPV6_DHCP = 0,
    NET_IPV6_STATIC = 1,
};

bool netIsCableConnected();
/// True while the cable is in and the phone has obtained its address.
bool netIsNetworkReady();
/// True while another host claims the phone's address.
bool netIsIPConflictting();

/// 1 while that address family is up, else 0.
int netGetNetworkSta();
int netGetIPv6Status();

int netGetNetworkMode(); ///< A NET_IP_MODE.
int netGetNetworkType(); ///< A NET_IPV4_TYPE.
int netGetIPv6Type();    ///< A NET_IPV6_TYPE.

/// The IPv4 address, or the IPv6 one when there is no other. False, with an empty text, when the phone has none.
bool netGetWanIP(std::string& strAddress);
bool netGetWanIP(chString& strAddress);

/// The same for one family.
bool netGetLocalIP(std::string& strAddress, bool bIPv6);

/// These are empty while their family is down.
std::string netGetWanNetmaskIPv4();
std::string netGetWanGatewayIPv4();
std::string netGetWanPrimaryDNSIPv4();
std::string netGetWanSecondaryDNSIPv4();
std::string netGetWanNetmaskIPv6();
std::string netGetWanPrefixIPv6();
std::string netGetWanGatewayIPv6();
std::string netGetWanPrimaryDNSIPv6();
std::string netGetWanSecondaryDNSIPv6();

/// The MAC address in capitals, with the separator between the bytes unless it is 0. There is one port: pass 0.
std::string netGetMACText(char chSeparator, int nPort = 0);

/// True for an IPv4 or IPv6 address, also with a port: "10.0.0.1:5060", "[2001:db8::1]:5060".
bool netIsValidIP(const char* pszText);
/// True for a bare IPv6 address.
bool netIsValidIPV6(const char* pszText);

/// True when another host on the network answers at this address.
bool netIsIPUsed(const char* pszAddress);
