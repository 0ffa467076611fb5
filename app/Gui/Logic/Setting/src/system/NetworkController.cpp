#include <prefs/NetworkController.h>

#include "Page.h"

#include <board/Device.h>
#include <board/Network.h>
#include <kva/DeviceFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>

namespace NS_SETTING
{
namespace
{

constexpr char VPN_CONFIG_FILE[] = "/config/openvpn/vpn.cnf";

/// Ties one field of a record to its key.
template <class Record>
struct Field
{
    /// The programs that act on these switches differ in what they take for "on".
    enum OnWhen
    {
        EXACTLY_ONE,
        NOT_ZERO
    };

    constexpr Field(const char* pszName, std::string Record::*pField) : pszKey(pszName), pText(pField) {}
    constexpr Field(const char* pszName, int Record::*pField) : pszKey(pszName), pNumber(pField) {}
    constexpr Field(const char* pszName, bool Record::*pField, OnWhen eWhen = EXACTLY_ONE)
        : pszKey(pszName), pSwitch(pField), eOnWhen(eWhen)
    {
    }

    void Load(Record& record) const
    {
        if (pText != nullptr)
            record.*pText = configParser_GetConfigString(pszKey);
        else if (pNumber != nullptr)
            record.*pNumber = configParser_GetConfigInt(pszKey);
        else
            record.*pSwitch = eOnWhen == EXACTLY_ONE ? IsSwitchOn(pszKey) : configParser_GetConfigInt(pszKey) != 0;
    }

    bool Store(const Record& record) const
    {
        if (pText != nullptr)
            return configParser_SetConfigString(pszKey, record.*pText);
        return configParser_SetConfigInt(pszKey, pNumber != nullptr ? record.*pNumber : record.*pSwitch);
    }

    const char* pszKey;
    std::string Record::*pText = nullptr;
    int Record::*pNumber = nullptr;
    bool Record::*pSwitch = nullptr;
    OnWhen eOnWhen = EXACTLY_ONE;
};

template <class Record, size_t N>
bool Load(Record* pRecord, const Field<Record> (&fields)[N])
{
    if (pRecord == nullptr)
        return false;

    for (const Field<Record>& field : fields)
        field.Load(*pRecord);
    return true;
}

template <class Record, size_t N>
bool Store(const Record& record, const Field<Record> (&fields)[N])
{
    bool bChanged = false;
    for (const Field<Record>& field : fields)
        bChanged |= field.Store(record);
    return bChanged;
}

constexpr Field<NetworkWanTypeData> IPV4_TYPE[] = {{cfg::NetworkWanType, &NetworkWanTypeData::m_nWanType}};
constexpr Field<NetworkWanTypeData> IPV6_TYPE[] = {{cfg::NetworkIPv6WANType, &NetworkWanTypeData::m_nWanType}};
constexpr Field<NetworkVpnData> VPN[] = {{cfg::VpnSwitch, &NetworkVpnData::m_bEnable}};

constexpr Field<NetworkWanStaticIpData> IPV4_STATIC[] = {
    {cfg::NetworkWanStaticIp, &NetworkWanStaticIpData::m_strIP},
    {cfg::NetworkWanStaticMask, &NetworkWanStaticIpData::m_strMask},
    {cfg::NetworkWanStaticGateWay, &NetworkWanStaticIpData::m_strGateway},
    {cfg::NetworkWanStaticPriDns, &NetworkWanStaticIpData::m_strPrimaryDNS},
    {cfg::NetworkWanStaticSecDns, &NetworkWanStaticIpData::m_strSecondaryDNS},
};

constexpr Field<NetworkWanStaticIpData> IPV6_STATIC[] = {
    {cfg::NetworkIPv6WanIP, &NetworkWanStaticIpData::m_strIP},
    {cfg::NetworkIPv6Prefix, &NetworkWanStaticIpData::m_strMask},
    {cfg::NetworkIPv6WanGateway, &NetworkWanStaticIpData::m_strGateway},
    {cfg::NetworkIPv6WanPrimaryDNS, &NetworkWanStaticIpData::m_strPrimaryDNS},
    {cfg::NetworkIPv6WanSecondaryDNS, &NetworkWanStaticIpData::m_strSecondaryDNS},
};

constexpr Field<NetworkWanPppoeData> PPPOE[] = {
    {cfg::NetworkPppoeUser, &NetworkWanPppoeData::m_strUser},
    {cfg::NetworkPppoePin, &NetworkWanPppoeData::m_strPassword},
};

constexpr Field<NetworkVlanData> VLAN[] = {
    {cfg::VlanWanSwitch, &NetworkVlanData::m_bWanEnable},
    {cfg::VlanWanVid, &NetworkVlanData::m_nWanVid},
    {cfg::VlanWanPriority, &NetworkVlanData::m_nWanPriority},
    {cfg::VlanPcSwitch, &NetworkVlanData::m_bPcEnable},
    {cfg::VlanPcVid, &NetworkVlanData::m_nPcVid},
    {cfg::VlanPcPriority, &NetworkVlanData::m_nPcPriority},
};

constexpr Field<Network802Dot1xData> PORT_ACCESS[] = {
    {cfg::Network802_1XMode, &Network802Dot1xData::m_nMode},
    {cfg::Network802_1XIdentity, &Network802Dot1xData::m_strIdentity},
    {cfg::Network802_1XMD5Passwd, &Network802Dot1xData::m_strMD5Password},
};

constexpr Field<NetworkWebServerData> WEB_SERVER[] = {
    {cfg::HttpServerSwitch, &NetworkWebServerData::m_bHttpEnable, Field<NetworkWebServerData>::NOT_ZERO},
    {cfg::HttpServerPort, &NetworkWebServerData::m_strHttpPort},
    {cfg::HttpsServerSwitch, &NetworkWebServerData::m_bHttpsEnable, Field<NetworkWebServerData>::NOT_ZERO},
    {cfg::HttpsServerPort, &NetworkWebServerData::m_strHttpsPort},
};

constexpr Field<NetworkRouterData> ROUTER[] = {
    {cfg::NetworkLanRouterIP, &NetworkRouterData::m_strIP},
    {cfg::NetworkLanSubnetMask, &NetworkRouterData::m_strMask},
    {cfg::NetworkLanEnableDHCP, &NetworkRouterData::m_bDhcpEnable, Field<NetworkRouterData>::NOT_ZERO},
    {cfg::NetworkLanDHCPStartIP, &NetworkRouterData::m_strDhcpStartIP},
    {cfg::NetworkLanDHCPEndIP, &NetworkRouterData::m_strDhcpEndIP},
};

} // namespace

int CNetworkController::GetWanIPMode() const
{
    return netGetNetworkMode();
}

bool CNetworkController::SetWanIPMode(int nMode)
{
    return configParser_SetConfigInt(cfg::NetworkIPAddressMode, nMode);
}

bool CNetworkController::GetWanTypeData(NetworkWanTypeData* pData) const
{
    return Load(pData, IPV4_TYPE);
}

bool CNetworkController::SetWanTypeData(const NetworkWanTypeData& data)
{
    return Store(data, IPV4_TYPE);
}

bool CNetworkController::GetIPv6WanTypeData(NetworkWanTypeData* pData) const
{
    return Load(pData, IPV6_TYPE);
}

bool CNetworkController::SetIPv6WanTypeData(const NetworkWanTypeData& data)
{
    return Store(data, IPV6_TYPE);
}

bool CNetworkController::GetWanStaticData(NetworkWanStaticIpData* pData) const
{
    return Load(pData, IPV4_STATIC);
}

bool CNetworkController::SetWanStaticData(const NetworkWanStaticIpData& data)
{
    return Store(data, IPV4_STATIC);
}

bool CNetworkController::GetWanStaticIPv6Data(NetworkWanStaticIpData* pData) const
{
    return Load(pData, IPV6_STATIC);
}

bool CNetworkController::SetWanStaticIPv6Data(const NetworkWanStaticIpData& data)
{
    return Store(data, IPV6_STATIC);
}

bool CNetworkController::GetWanPppoeData(NetworkWanPppoeData* pData) const
{
    return Load(pData, PPPOE);
}

bool CNetworkController::SetWanPppoeData(const NetworkWanPppoeData& data)
{
    return Store(data, PPPOE);
}

bool CNetworkController::GetVlanData(NetworkVlanData* pData) const
{
    return Load(pData, VLAN);
}

bool CNetworkController::SetVlanData(const NetworkVlanData& data)
{
    return Store(data, VLAN);
}

bool CNetworkController::Get802Dot1xData(Network802Dot1xData* pData) const
{
    return Load(pData, PORT_ACCESS);
}

bool CNetworkController::Set802Dot1xData(const Network802Dot1xData& data)
{
    return Store(data, PORT_ACCESS);
}

bool CNetworkController::GetWebServerData(NetworkWebServerData* pData) const
{
    return Load(pData, WEB_SERVER);
}

bool CNetworkController::SetWebServerData(const NetworkWebServerData& data)
{
    return Store(data, WEB_SERVER);
}

bool CNetworkController::GetVpnData(NetworkVpnData* pData) const
{
    return Load(pData, VPN);
}

bool CNetworkController::SetVpnData(const NetworkVpnData& data)
{
    return Store(data, VPN);
}

bool CNetworkController::IsOpenVPNConfigExist() const
{
    return pathFileExist(VPN_CONFIG_FILE);
}

int CNetworkController::GetPCPortMode() const
{
    return configParser_GetConfigInt(cfg::NetworkLanType);
}

bool CNetworkController::SetPCPortMode(int nMode)
{
    return configParser_SetConfigInt(cfg::NetworkLanType, nMode);
}

bool CNetworkController::GetRouterData(NetworkRouterData* pData) const
{
    return Load(pData, ROUTER);
}

bool CNetworkController::SetRouterData(const NetworkRouterData* pData)
{
    if (pData != nullptr)
        Store(*pData, ROUTER);
    return pData != nullptr;
}

bool CNetworkController::OnConfigureMessage(msgObject& msg)
{
    if (msg.message != BROAD_MSG_CONFIG_CHANGE || msg.SignedWParam() != ST_NETWORK)
        return false;

    sysreboot(REBOOT_NORMAL);
    return true;
}

template class CPageController<CNetworkController>;

} // namespace NS_SETTING
