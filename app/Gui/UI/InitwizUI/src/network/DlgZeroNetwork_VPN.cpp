#include "DlgZeroNetwork_VPN.h"

#include "../ZeroFields.h"

#include <prefs/NetworkController.h>
#include <viewcore/WidgetStyle.h>

using NS_SETTING::CNetworkController;

namespace
{

bool IsVpnStoredOn()
{
    NetworkVpnData data;
    return CNetworkController::GetInstance()->GetVpnData(&data) && data.m_bEnable;
}

} // namespace

CDlgZeroNetwork_VPN::CDlgZeroNetwork_VPN(QWidget* pParent) : CDlgBaseSubPage(pParent), m_pEnable(NewSwitch(this))
{
    // Its one row never changes, so nothing waits for the load to change the selection; until then the VPN reads as
    // off.
    m_pEnable->setCurrentIndex(0);
    m_vecWidgetPair = {{Translate("VPN Active"), m_pEnable}};
}

bool CDlgZeroNetwork_VPN::LoadPageData()
{
    SelectValue(m_pEnable, IsVpnStoredOn());
    return true;
}

bool CDlgZeroNetwork_VPN::IsStatusChanged()
{
    return IsOn() != IsVpnStoredOn();
}

bool CDlgZeroNetwork_VPN::IsInputDataValid(InputDataErrorInfo& info)
{
    const bool bValid = !IsOn() || CNetworkController::GetInstance()->IsOpenVPNConfigExist();
    return Require(bValid, "Please upload VPN config file firstly!", nullptr, info);
}

bool CDlgZeroNetwork_VPN::SavePageData()
{
    if (IsStatusChanged())
    {
        CNetworkController::GetInstance()->SetVpnData({IsOn()});
        MarkNetworkChanged();
    }
    return true;
}

bool CDlgZeroNetwork_VPN::IsOn() const
{
    return SelectedValue<bool>(m_pEnable);
}
