#include "SettingsPages.h"

#include <baseview/BaseUI.h>
#include <board/Network.h>
#include <lines/LineState.h>
#include <prefs/StatusController.h>
#include <protocol/SystemMessages.h>

using namespace NS_SETTING;

namespace
{

using StatusRows = std::vector<ListRow>;

CStatusController& Status()
{
    return *CStatusController::GetInstance();
}

ListRow StatusRow(const char* pszCaption, const std::string& strValue)
{
    return {.strText = Pages_Translate(pszCaption), .strDetail = strValue};
}

/// A row that leads to another status page.
ListRow LinkRow(const char* pszCaption, const char* pszPage)
{
    return {.strText = Pages_Translate(pszCaption), .strDetail = ">", .strId = pszPage};
}

/// An IPv6 address that is down still has its "/".
std::string AddressText(const std::string& strAddress)
{
    return strAddress.empty() || strAddress.front() == '/' ? "-" : strAddress;
}

std::string NameOf(int nValue, std::initializer_list<const char*> names)
{
    return static_cast<size_t>(nValue) < names.size() ? Pages_Translate(names.begin()[nValue]) : "-";
}

const char* LineStateName(int nState)
{
    switch (nState)
    {
    case LS_DISABLED:
        return "Disabled";
    case LS_REGISTERED:
    case LS_DEFAULT:
        return "Registered";
    case LS_REGISTER_FAIL:
        return "Register Failed";
    case LS_UNREGISTERING:
    case LS_UNREGISTERED:
        return "Unregistered";
    default:
        return "Registering";
    }
}

StatusRows GeneralRows(const std::string&)
{
    PhoneStatusData phone;
    PhoneNetworkStatusData network;
    Status().GetPhoneStatusData(&phone);
    Status().GetPhoneNetworkStatus(&network);
    return {StatusRow("IP Address", AddressText(network.m_strIP)),
            StatusRow("MAC", phone.m_strMAC),
            StatusRow("Firmware", phone.m_strFirmware),
            LinkRow("Network", "status_network"),
            LinkRow("Phone", "status_phone"),
            LinkRow("Accounts", "status_accounts")};
}

StatusRows PhoneRows(const std::string&)
{
    PhoneStatusData phone;
    Status().GetPhoneStatusData(&phone);
    return {StatusRow("Model", phone.m_strModel), StatusRow("Hardware", phone.m_strHardware),
            StatusRow("Firmware", phone.m_strFirmware), StatusRow("Product ID", phone.m_strProductId),
            StatusRow("MAC", phone.m_strMAC)};
}

StatusRows IPModeRows(const std::string&)
{
    return {StatusRow("IP Mode", NameOf(netGetNetworkMode(), {"IPv4", "IPv6", "IPv4 and IPv6"}))};
}

void AddFamilyRows(StatusRows& rows, bool bIPv6)
{
    PhoneNetworkStatusData data;
    bIPv6 ? Status().GetPhoneIPv6NetworkStatus(&data) : Status().GetPhoneIPv4NetworkStatus(&data);

    rows.push_back(StatusRow(bIPv6 ? "IPv6" : "IPv4", NameOf(data.m_iWanType, {"DHCP", "PPPoE", "Static IP"})));
    rows.push_back(StatusRow("IP Address", AddressText(data.m_strIP)));
    if (!bIPv6)
        rows.push_back(StatusRow("Subnet Mask", AddressText(data.m_strNetmask)));
    rows.push_back(StatusRow("Gateway", AddressText(data.m_strGateway)));
    rows.push_back(StatusRow("Primary DNS", AddressText(data.m_strPrimaryDNS)));
    rows.push_back(StatusRow("Secondary DNS", AddressText(data.m_strSecondaryDNS)));
}

StatusRows NetworkRows(const std::string&)
{
    StatusRows rows;
    if (netGetNetworkMode() != NET_MODE_IPV6)
        AddFamilyRows(rows, false);
    if (netGetNetworkMode() != NET_MODE_IPV4)
        AddFamilyRows(rows, true);
    return rows;
}

StatusRows AccountRows(const std::string&)
{
    AccountStatusListData list;
    Status().GetPhoneAccountStatus(&list);

    StatusRows rows;
    for (const AccountStatusData& account : list.m_listData)
        rows.push_back(
            {.strText = account.m_strDisplayName.empty() ? Pages_Translate("Empty") : account.m_strDisplayName,
             .strDetail = Pages_Translate(LineStateName(account.m_iState))});
    return rows;
}

ListSpec GeneralStatusList()
{
    const auto fnOpen = [](CListPage&, const ListRow& row) {
        BaseUI_CreateSubPage("OpenSubPage(" + row.strId + ')', 0);
    };
    return {.strTitle = "Status", .fnRows = GeneralRows, .cmdOpen = {"Enter", fnOpen, true, [](const ListRow& row) {
                                                                         return !row.strId.empty();
                                                                     }}};
}

} // namespace

void RegisterStatusPages()
{
    const std::vector<unsigned> vecNetworkEvents = {SYS_MSG_NETWORK_STATUS, SYS_MSG_NEW_IP, SYS_MSG_CABLE_IN,
                                                    SYS_MSG_CABLE_OUT};
    RegisterList("status_general", GeneralStatusList, vecNetworkEvents);
    RegisterList(
        "status_network",
        [] {
            return ListSpec{"Network", NetworkRows};
        },
        vecNetworkEvents);
    RegisterList("status_ip_mode_status", [] { return ListSpec{"IP Mode", IPModeRows}; });
    RegisterList("status_phone", [] { return ListSpec{"Phone", PhoneRows}; });
    RegisterList("status_accounts", [] { return ListSpec{"Accounts", AccountRows}; }, {ACCOUNT_STATUS_CHANGED});
}
