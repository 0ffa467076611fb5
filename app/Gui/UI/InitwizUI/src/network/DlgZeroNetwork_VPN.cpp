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
    // A new selector is on no item, so that its first selection, of the first item too, is a change of index that runs
    // the page's change handler and builds the page's rows. This page's one row never changes and nothing handles a
    // change of its switch, so the switch goes back to the first item, "Disabled", where a filled QComboBox stands, and
    // until the load the VPN reads as off.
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
