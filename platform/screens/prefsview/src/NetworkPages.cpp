#include "SettingsPages.h"

#include <baseview/NetworkChangeObject.h>
#include <board/Network.h>
#include <prefs/NetworkController.h>

using namespace NS_SETTING;

namespace
{

constexpr int MAX_VLAN_ID = 4094;
constexpr int MAX_VLAN_PRIORITY = 7;

CNetworkController& Network()
{
    return *CNetworkController::GetInstance();
}

/// Network settings are applied when the phone starts.
void OfferReboot(bool bChanged)
{
    if (!bChanged)
        return;

    GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(true);
    Pages_Confirm("The change needs a reboot. Reboot now?", RebootPhone);
}

void AddAddressRows(CSettingsForm& form, NetworkWanStaticIpData& data, bool bIPv6)
{
    const EDIT_TYPE eAddress = bIPv6 ? EDIT_TYPE_IPV6 : EDIT_TYPE_IPV4;
    form.Text("IP Address", data.m_strIP, eAddress).Required();
    form.Text(bIPv6 ? "Prefix" : "Subnet Mask", data.m_strMask, bIPv6 ? EDIT_TYPE_IPV6_PREFIX : EDIT_TYPE_MASK);
    form.Required();
    form.Text("Gateway", data.m_strGateway, eAddress);
    form.Text("Primary DNS", data.m_strPrimaryDNS, eAddress);
    form.Text("Secondary DNS", data.m_strSecondaryDNS, eAddress);
}

bool IPModePage(CSettingsForm& form)
{
    auto& nMode = form.Record(Network().GetWanIPMode());
    form.Choice("IP Mode", nMode, {"IPv4", "IPv6", "IPv4 and IPv6"});
    return form.SaveWith([&] { OfferReboot(Network().SetWanIPMode(nMode)); });
}

bool IPv4Page(CSettingsForm& form)
{
    auto& type = form.Record<NetworkWanTypeData>();
    auto& address = form.Record<NetworkWanStaticIpData>();
    auto& login = form.Record<NetworkWanPppoeData>();
    Network().GetWanTypeData(&type);
    Network().GetWanStaticData(&address);
    Network().GetWanPppoeData(&login);

    form.Choice("Type", type.m_nWanType, {"DHCP", "PPPoE", "Static IP"});
    form.When("Type", NET_IPV4_PPPOE).Text("User Name", login.m_strUser).Required();
    form.Password("Password", login.m_strPassword);
    AddAddressRows(form.When("Type", NET_IPV4_STATIC), address, false);
    return form.SaveWith([&] {
        bool bChanged = Network().SetWanTypeData(type);
        bChanged |= Network().SetWanStaticData(address);
        bChanged |= Network().SetWanPppoeData(login);
        OfferReboot(bChanged);
    });
}

bool IPv6Page(CSettingsForm& form)
{
    auto& type = form.Record<NetworkWanTypeData>();
    auto& address = form.Record<NetworkWanStaticIpData>();
    Network().GetIPv6WanTypeData(&type);
    Network().GetWanStaticIPv6Data(&address);

    form.Choice("Type", type.m_nWanType, {"DHCP", "Static IP"});
    AddAddressRows(form.When("Type", NET_IPV6_STATIC), address, true);
    return form.SaveWith([&] {
        const bool bTypeChanged = Network().SetIPv6WanTypeData(type);
        OfferReboot(Network().SetWanStaticIPv6Data(address) || bTypeChanged);
    });
}

bool PcPortPage(CSettingsForm& form)
{
    auto& nMode = form.Record(Network().GetPCPortMode());
    auto& router = form.Record<NetworkRouterData>();
    Network().GetRouterData(&router);

    form.Choice("Mode", nMode, {"Bridge", "Router"}).When("Mode", PC_PORT_ROUTER);
    form.Text("IP Address", router.m_strIP, EDIT_TYPE_IPV4).Required();
    form.Text("Subnet Mask", router.m_strMask, EDIT_TYPE_MASK).Required();
    form.Switch("DHCP Server", router.m_bDhcpEnable);
    form.Text("First Address", router.m_strDhcpStartIP, EDIT_TYPE_IPV4);
    form.Text("Last Address", router.m_strDhcpEndIP, EDIT_TYPE_IPV4);
    return form.TrySaveWith([&](CFormPage& page) {
        Network().SetPCPortMode(nMode);
        Network().SetRouterData(&router);
        const bool bChanged = page.IsChanged();
        page.Close();
        OfferReboot(bChanged);
        return true;
    });
}

bool VlanPage(CSettingsForm& form)
{
    auto& data = form.Record<NetworkVlanData>();
    Network().GetVlanData(&data);
    form.Switch("WAN Port", data.m_bWanEnable).When("WAN Port");
    form.Number("WAN VLAN ID", data.m_nWanVid, 1, MAX_VLAN_ID);
    form.Level("WAN Priority", data.m_nWanPriority, 0, MAX_VLAN_PRIORITY);
    form.Always().Switch("PC Port", data.m_bPcEnable).When("PC Port");
    form.Number("PC VLAN ID", data.m_nPcVid, 1, MAX_VLAN_ID);
    form.Level("PC Priority", data.m_nPcPriority, 0, MAX_VLAN_PRIORITY);
    return form.SaveWith([&] { OfferReboot(Network().SetVlanData(data)); });
}

bool PortAccessPage(CSettingsForm& form)
{
    auto& data = form.Record<Network802Dot1xData>();
    Network().Get802Dot1xData(&data);
    form.Choice("Mode", data.m_nMode, {"Disabled", "EAP-MD5", "EAP-TLS", "PEAP-MSCHAPv2", "EAP-TTLS/EAP-MSCHAPv2"});
    form.When([](const CFormPage& page) { return page.Bool("Mode"); });
    form.Text("Identity", data.m_strIdentity);
    form.Password("Password", data.m_strMD5Password);
    return form.SaveWith([&] { OfferReboot(Network().Set802Dot1xData(data)); });
}

bool VpnPage(CSettingsForm& form)
{
    auto& data = form.Record<NetworkVpnData>();
    Network().GetVpnData(&data);
    form.Switch("VPN", data.m_bEnable);
    return form.TrySaveWith([&](CFormPage& page) {
        if (data.m_bEnable && !Network().IsOpenVPNConfigExist())
            return page.Refuse("The VPN configuration file is missing");

        page.Close();
        OfferReboot(Network().SetVpnData(data));
        return true;
    });
}

bool WebServerPage(CSettingsForm& form)
{
    auto& data = form.Record<NetworkWebServerData>();
    Network().GetWebServerData(&data);
    form.Switch("HTTP", data.m_bHttpEnable);
    form.When("HTTP").Text("HTTP Port", data.m_strHttpPort, EDIT_TYPE_PORT).Required();
    form.Always().Switch("HTTPS", data.m_bHttpsEnable);
    form.When("HTTPS").Text("HTTPS Port", data.m_strHttpsPort, EDIT_TYPE_PORT).Required();
    return form.SaveWith([&] { OfferReboot(Network().SetWebServerData(data)); });
}

} // namespace

void RegisterNetworkPages()
{
    RegisterForms({
        {"network_ip_mode", "IP Mode", IPModePage},
        {"network_wan_ipv4", "IPv4", IPv4Page},
        {"network_wan_ipv6", "IPv6", IPv6Page},
        {"network_pc_port", "PC Port", PcPortPage},
        {"network_vlan", "VLAN", VlanPage},
        {"network_802_1x", "802.1X", PortAccessPage},
        {"network_vpn", "VPN", VpnPage},
        {"network_web_server", "Web Server", WebServerPage},
    });
}
