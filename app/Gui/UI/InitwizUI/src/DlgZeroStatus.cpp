#include "DlgZeroStatus.h"

#include <misc/Url.h>
#include <prefs/AutoProvisionController.h>
#include <prefs/StatusController.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

namespace
{

/// The IPv6 addresses and the server URL can be longer than the row, so their labels move along while they are. The
/// other values, the IPv6 prefix among them, are plain labels: one that is longer, a long user name say, is cut at the
/// row's end.
enum class ValueLabel
{
    Plain,
    Scrolling,
};

struct StatusRow
{
    const char* pszCaption; ///< a translation key, misspelt or not
    ValueLabel eLabel;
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
        {"Firmware", ValueLabel::Plain, phone.m_strFirmware},
        {"MAC", ValueLabel::Plain, phone.m_strMAC},
        {"IPv4 IP", ValueLabel::Plain, ipv4.m_strIP},
        {"IPv4 Subnet Mask", ValueLabel::Plain, ipv4.m_strNetmask},
        {"IPv4 Default Gateway", ValueLabel::Plain, ipv4.m_strGateway},
        {"IPv4 Pri DNS", ValueLabel::Plain, ipv4.m_strPrimaryDNS},
        {"IPv4 Sec DNS", ValueLabel::Plain, ipv4.m_strSecondaryDNS},
        {"IPv6 IP", ValueLabel::Scrolling, ipv6.m_strIP},
        {"IPv6 Prifix", ValueLabel::Plain, ipv6.m_strPrefix},
        {"IPv6 Defaut Gateway", ValueLabel::Scrolling, ipv6.m_strGateway},
        {"IPv6 Pri DNS", ValueLabel::Scrolling, ipv6.m_strPrimaryDNS},
        {"IPv6 Sec DNS", ValueLabel::Scrolling, ipv6.m_strSecondaryDNS},
        {"Server URL", ValueLabel::Scrolling, UrlForScreen(provisioning.m_strUrl)},
        {"User Name", ValueLabel::Plain, provisioning.m_strUserName},
    };
}

} // namespace

CDlgZeroStatus::CDlgZeroStatus(QWidget* pParent) : CDlgBaseSubPage(pParent)
{
    // A part of the setup dialog, never a window of its own.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setGeometry(QRect({0, 0}, RECT_ZERO.size()));
    SetPageMode(PAGE_MODE_ZERO);
}

bool CDlgZeroStatus::LoadPageData()
{
    for (const QWidgetPair& row : std::exchange(m_vecWidgetPair, {}))
        delete row.pWidget;

    for (const StatusRow& row : ReadStatusRows())
    {
        QLabel* pValue = row.eLabel == ValueLabel::Scrolling ? new qScrollTextLabel(this) : new QLabel(this);
        pValue->setText(toQString(row.strValue));
        m_vecWidgetPair.append({Translate(row.pszCaption), pValue});
    }
    AddWidget(m_vecWidgetPair, false, true);
    return true;
}
