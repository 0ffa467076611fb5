#pragma once

#include <kva/Message.h>
#include <prefs/PageController.h>

struct NetworkWanTypeData
{
    int m_nWanType = -1; ///< A NET_IPV4_TYPE or NET_IPV6_TYPE of <board/Network.h>.
};

struct NetworkWanStaticIpData
{
    std::string m_strIP;
    std::string m_strMask; ///< For IPv6 the prefix length.
    std::string m_strGateway;
    std::string m_strPrimaryDNS;
    std::string m_strSecondaryDNS;

    bool operator==(const NetworkWanStaticIpData&) const = default;
};

struct NetworkWanPppoeData
{
    std::string m_strUser;
    std::string m_strPassword;

    bool operator==(const NetworkWanPppoeData&) const = default;
};

struct NetworkVlanData
{
    int m_nWanVid = 0;
    int m_nPcVid = 0;
    int m_nWanPriority = 0;
    int m_nPcPriority = 0;
    bool m_bWanEnable = false;
    bool m_bPcEnable = false;

    bool operator==(const NetworkVlanData&) const = default;
};

/// The methods of 802.1x port authentication, by the numbers that are stored.
enum Network802DotxModeType : int
{
    NETWORK_8021X_DISABLED = 0,
    NETWORK_8021X_EAP_MD5 = 1,
    NETWORK_8021X_EAP_TLS = 2,
    NETWORK_8021X_PEAP_MSCHAPV2 = 3,
    NETWORK_8021X_EAP_TTLS_MSCHAPV2 = 4,
};

struct Network802Dot1xData
{
    std::string m_strIdentity;
    std::string m_strMD5Password;
    int m_nMode = NETWORK_8021X_DISABLED; ///< A Network802DotxModeType, or whatever else the settings hold.

    bool operator==(const Network802Dot1xData&) const = default;
};

struct NetworkWebServerData
{
    bool m_bHttpEnable = false;
    bool m_bHttpsEnable = false;
    std::string m_strHttpPort;
    std::string m_strHttpsPort;
};

/// The PC port's side while the phone is a router.
struct NetworkRouterData
{
    std::string m_strIP;
    std::string m_strMask;
    bool m_bDhcpEnable = false;
    std::string m_strDhcpStartIP;
    std::string m_strDhcpEndIP;
};

struct NetworkVpnData
{
    bool m_bEnable = false;
};

enum PC_PORT_MODE : int
{
    PC_PORT_BRIDGE = 0,
    PC_PORT_ROUTER = 1,
};

namespace NS_SETTING
{

/// The stored network settings. They take effect with the next start of the phone, so nothing is announced.
/// Setters answer whether a stored value changed.
class CNetworkController : public CPageController<CNetworkController>
{
public:
    /// The NET_IP_MODE that is running, not the stored one.
    int GetWanIPMode() const;
    bool SetWanIPMode(int nMode);

    bool GetWanTypeData(NetworkWanTypeData* pData) const;
    bool SetWanTypeData(const NetworkWanTypeData& data);
    bool GetIPv6WanTypeData(NetworkWanTypeData* pData) const;
    bool SetIPv6WanTypeData(const NetworkWanTypeData& data);
    bool GetWanStaticData(NetworkWanStaticIpData* pData) const;
    bool SetWanStaticData(const NetworkWanStaticIpData& data);
    bool GetWanStaticIPv6Data(NetworkWanStaticIpData* pData) const;
    bool SetWanStaticIPv6Data(const NetworkWanStaticIpData& data);
    bool GetWanPppoeData(NetworkWanPppoeData* pData) const;
    bool SetWanPppoeData(const NetworkWanPppoeData& data);

    bool GetVlanData(NetworkVlanData* pData) const;
    bool SetVlanData(const NetworkVlanData& data);
    bool Get802Dot1xData(Network802Dot1xData* pData) const;
    bool Set802Dot1xData(const Network802Dot1xData& data);
    bool GetWebServerData(NetworkWebServerData* pData) const;
    bool SetWebServerData(const NetworkWebServerData& data);

    int GetPCPortMode() const;
    bool SetPCPortMode(int nMode);
    bool GetRouterData(NetworkRouterData* pData) const;
    /// Unlike the other setters, false only for null.
    bool SetRouterData(const NetworkRouterData* pData);

    bool GetVpnData(NetworkVpnData* pData) const;
    bool SetVpnData(const NetworkVpnData& data);
    bool IsOpenVPNConfigExist() const;

    /// ST_NETWORK reboots the phone at once, without a warning to the SIP stack.
    static bool OnConfigureMessage(msgObject& msg);
};

extern template class CPageController<CNetworkController>;

} // namespace NS_SETTING
