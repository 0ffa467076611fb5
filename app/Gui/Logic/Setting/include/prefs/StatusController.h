#pragma once

#include <prefs/PageController.h>

#include <list>

/// Notifications with the new value as the text.
inline constexpr unsigned SETTING_NOTIFY_MODEL = 810;
inline constexpr unsigned SETTING_NOTIFY_PRODUCT_ID = 813;

struct PhoneStatusData
{
    std::string m_strModel;
    std::string m_strHardware;
    std::string m_strFirmware;
    std::string m_strProductId;
    std::string m_strMAC; ///< with '-' between the bytes

    void Reset() { *this = {}; }
};

struct PhoneNetworkStatusData
{
    int m_iWanType = -1; ///< A NET_IPV4_TYPE of <board/Network.h>, for IPv6 too.
    std::string m_strIP; ///< For IPv6 this and the gateway end in "/prefix".
    std::string m_strNetmask;
    std::string m_strGateway;
    std::string m_strPrimaryDNS;
    std::string m_strSecondaryDNS;
    std::string m_strPrefix;

    void Reset() { *this = {}; }
};

struct AccountStatusData
{
    std::string m_strDisplayName;
    int m_iState = -1; ///< A LINE_STATE.

    void Reset() { *this = {}; }
};

struct AccountStatusListData
{
    std::list<AccountStatusData> m_listData;
};

namespace NS_SETTING
{

/// The phone's identity.
class CStatusModel
{
public:
    /// The configured product name, or else the board's.
    std::string GetModel() const;
    void SetModel(const std::string& strModel);
    std::string GetHardWare() const;
    std::string GetFirmware() const;
    /// Without its separators.
    std::string GetProductId() const;
    void SetProductId(const std::string& strProductId);
};

/// What the status pages show, read afresh at each call.
class CStatusController : public CPageController<CStatusController, CStatusModel>
{
public:
    bool GetPhoneStatusData(PhoneStatusData* pData) const;
    /// IPv6 when the phone runs nothing else, otherwise IPv4.
    bool GetPhoneNetworkStatus(PhoneNetworkStatusData* pData) const;
    bool GetPhoneIPv4NetworkStatus(PhoneNetworkStatusData* pData) const;
    bool GetPhoneIPv6NetworkStatus(PhoneNetworkStatusData* pData) const;
    bool GetPhoneAccountStatus(AccountStatusListData* pList) const;
};

extern template class CPageController<CStatusController, CStatusModel>;

} // namespace NS_SETTING
