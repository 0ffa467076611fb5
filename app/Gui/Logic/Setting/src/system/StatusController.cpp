#include <prefs/StatusController.h>

#include "Page.h"

#include <board/Device.h>
#include <board/Network.h>
#include <lines/AccountManager.h>
#include <misc/Text.h>

namespace NS_SETTING
{
namespace
{

constexpr int UNKNOWN_WAN_TYPE = -1;

/// The factory stamps the id with the date, in its own time zone.
constexpr const char* PRODUCT_ID_FILLERS[] = {"-", ":", " ", "CST"};

int IPv4WanType()
{
    const int nType = netGetNetworkType();
    return nType >= NET_IPV4_DHCP && nType <= NET_IPV4_STATIC ? nType : UNKNOWN_WAN_TYPE;
}

int IPv6WanType()
{
    switch (netGetIPv6Type())
    {
    case NET_IPV6_DHCP:
        return NET_IPV4_DHCP;
    case NET_IPV6_STATIC:
        return NET_IPV4_STATIC;
    default:
        return UNKNOWN_WAN_TYPE;
    }
}

} // namespace

std::string CStatusModel::GetModel() const
{
    const std::string strName = CommonAPI_TrimWhitespaceFromString(configParser_GetConfigString(cfg::ProductName));
    return strName.empty() ? dev_get_hardware_type() : strName;
}

void CStatusModel::SetModel(const std::string& strModel)
{
    StoreAndNotify(cfg::ProductName, strModel, SETTING_NOTIFY_MODEL);
}

std::string CStatusModel::GetHardWare() const
{
    return dev_get_hardware_version();
}

std::string CStatusModel::GetFirmware() const
{
    return configParser_GetConfigString(cfg::PhoneFirmware);
}

std::string CStatusModel::GetProductId() const
{
    std::string strId = configParser_GetConfigString(cfg::PhoneProductId);
    for (const char* pszFiller : PRODUCT_ID_FILLERS)
        strId = CommonAPI_TranslateString(strId, pszFiller, "");
    return strId;
}

void CStatusModel::SetProductId(const std::string& strProductId)
{
    StoreAndNotify(cfg::PhoneProductId, strProductId, SETTING_NOTIFY_PRODUCT_ID);
}

bool CStatusController::GetPhoneStatusData(PhoneStatusData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetModel(), m_pModel->GetHardWare(), m_pModel->GetFirmware(), m_pModel->GetProductId(),
              netGetMACText('-')};
    return true;
}

bool CStatusController::GetPhoneNetworkStatus(PhoneNetworkStatusData* pData) const
{
    return netGetNetworkMode() == NET_MODE_IPV6 ? GetPhoneIPv6NetworkStatus(pData) : GetPhoneIPv4NetworkStatus(pData);
}

bool CStatusController::GetPhoneIPv4NetworkStatus(PhoneNetworkStatusData* pData) const
{
    if (pData == nullptr)
        return false;

    pData->m_iWanType = IPv4WanType();
    netGetLocalIP(pData->m_strIP, false);
    pData->m_strNetmask = netGetWanNetmaskIPv4();
    pData->m_strGateway = netGetWanGatewayIPv4();
    pData->m_strPrimaryDNS = netGetWanPrimaryDNSIPv4();
    pData->m_strSecondaryDNS = netGetWanSecondaryDNSIPv4();
    return true;
}

bool CStatusController::GetPhoneIPv6NetworkStatus(PhoneNetworkStatusData* pData) const
{
    if (pData == nullptr)
        return false;

    pData->m_iWanType = IPv6WanType();
    pData->m_strPrefix = netGetWanPrefixIPv6();
    netGetLocalIP(pData->m_strIP, true);
    pData->m_strIP += '/' + pData->m_strPrefix;
    pData->m_strNetmask = netGetWanNetmaskIPv6();
    pData->m_strGateway = netGetWanGatewayIPv6() + '/' + pData->m_strPrefix;
    pData->m_strPrimaryDNS = netGetWanPrimaryDNSIPv6();
    pData->m_strSecondaryDNS = netGetWanSecondaryDNSIPv6();
    return true;
}

bool CStatusController::GetPhoneAccountStatus(AccountStatusListData* pList) const
{
    if (pList == nullptr)
        return false;

    std::list<CAccount> listAccounts;
    CAccountManager::GetInstance()->GetAccountList(listAccounts, true);
    for (const CAccount& account : listAccounts)
        pList->m_listData.push_back({account.GetDisplayName(), account.GetAccountState()});
    return true;
}

template class CPageController<CStatusController, CStatusModel>;

} // namespace NS_SETTING
