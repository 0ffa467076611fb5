#include "DlgZeroStatus.h"

#include <misc/Url.h>
#include <prefs/AutoProvisionController.h>
#include <prefs/StatusController.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

namespace
{

struct StatusRow
{
    const char* pszCaption; ///< a translation key, misspelt or not
    std::string strValue;
};

std::vector<StatusRow> ReadStatusRows()
{
    PhoneStatusData phone;
    PhoneNetworkStatusData ipv4;
    PhoneNetworkStatusData ipv6;
    AutoProvisionData provisioning;
    NS_SETTING::CStatusController::GetInstance()->GetPhoneStatusData(&phone);
    NS_SETTING::CStatusController::GetInstance()->GetPhoneIPv4NetworkStatus(&ipv4);
    NS_SETTING::CStatusController::GetInstance()->GetPhoneIPv6NetworkStatus(&ipv6);
    NS_SETTING::CAutoProvisionController::GetInstance()->GetAutoProvisionData(&provisioning);

    return {
        {"Firmware", phone.m_strFirmware},
        {"MAC", phone.m_strMAC},
        {"IPv4 IP", ipv4.m_strIP},
        {"IPv4 Subnet Mask", ipv4.m_strNetmask},
        {"IPv4 Default Gateway", ipv4.m_strGateway},
        {"IPv4 Pri DNS", ipv4.m_strPrimaryDNS},
        {"IPv4 Sec DNS", ipv4.m_strSecondaryDNS},
        {"IPv6 IP", ipv6.m_strIP},
        {"IPv6 Prifix", ipv6.m_strPrefix},
        {"IPv6 Defaut Gateway", ipv6.m_strGateway},
        {"IPv6 Pri DNS", ipv6.m_strPrimaryDNS},
        {"IPv6 Sec DNS", ipv6.m_strSecondaryDNS},
        {"Server URL", UrlForScreen(provisioning.m_strUrl)},
        {"User Name", provisioning.m_strUserName},
    };
}

} // namespace

CDlgZeroStatus::CDlgZeroStatus(QWidget* pParent) : CDlgBaseSubPage(pParent)
{
    setGeometry(QRect({0, 0}, RECT_ZERO.size()));
    SetPageMode(PAGE_MODE_ZERO);
}

bool CDlgZeroStatus::LoadPageData()
{
    for (const QWidgetPair& row : std::exchange(m_vecWidgetPair, {}))
        delete row.pWidget;

    for (const StatusRow& row : ReadStatusRows())
    {
        auto* pValue = new qScrollTextLabel(this);
        pValue->setText(toQString(row.strValue));
        m_vecWidgetPair.append({Translate(row.pszCaption), pValue});
    }
    AddWidget(m_vecWidgetPair, false, true);
    return true;
}
