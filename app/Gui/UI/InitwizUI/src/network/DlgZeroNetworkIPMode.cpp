/*
 * Offers the choice between IPv4, IPv6 and both, and puts the rows of the chosen families below
 * it. Each family has its own CDlgZeroNetworkWANPort; loading fills both, while checking, saving
 * and layout go through GetPortsInUse. A change of mode or of a port's type rebuilds
 * m_vecWidgetPair and is passed on through ReLayout.
 */
#include "DlgZeroNetworkIPMode.h"

#include "../InitwizLog.h"
#include "../ZeroFields.h"
#include "DlgZeroNetworkWANPort.h"

#include <board/Network.h>
#include <viewcore/WidgetStyle.h>

#include <algorithm>

using NS_SETTING::CNetworkController;

CDlgZeroNetworkIPMode::CDlgZeroNetworkIPMode(QWidget* pParent)
    : CDlgBaseSubPage(pParent),
      m_pMode(NewSelector(
          this, {{"IPv4", int{NET_MODE_IPV4}}, {"IPv6", int{NET_MODE_IPV6}}, {"IPv4 & IPv6", int{NET_MODE_BOTH}}})),
      m_pIPv4(new CDlgZeroNetworkWANPort(this, NET_MODE_IPV4)), m_pIPv6(new CDlgZeroNetworkWANPort(this, NET_MODE_IPV6))
{
    connect(m_pMode, &QComboBox::currentIndexChanged, this, [this] { DoReLayout(nullptr); });
    for (const CDlgZeroNetworkWANPort* pPort : {m_pIPv4, m_pIPv6})
        connect(pPort, &CDlgZeroNetworkWANPort::ReLayout, this, &CDlgZeroNetworkIPMode::DoReLayout);
}

bool CDlgZeroNetworkIPMode::LoadPageData()
{
    m_nLoadedMode = CNetworkController::GetInstance()->GetWanIPMode();
    SelectValue(m_pMode, m_nLoadedMode);
    INITWIZ_NETWORK_INFO("CDlgZeroNetworkIPMode::LoadPageData : setCurrentIndex(%d)\n", m_pMode->currentIndex());
    m_pIPv4->LoadPageData();
    m_pIPv6->LoadPageData();
    // Needed even though the selectors signal changes: a stored mode or type that is already
    // selected changes no index and so sends no signal.
    DoReLayout(nullptr);
    return true;
}

bool CDlgZeroNetworkIPMode::IsStatusChanged()
{
    return SelectedValue<int>(m_pMode) != m_nLoadedMode || m_pIPv4->IsStatusChanged() || m_pIPv6->IsStatusChanged();
}

bool CDlgZeroNetworkIPMode::IsInputDataValid(InputDataErrorInfo& info)
{
    const auto vecPorts = GetPortsInUse();
    return std::all_of(vecPorts.begin(), vecPorts.end(), [&](auto* pPort) { return pPort->IsInputDataValid(info); });
}

bool CDlgZeroNetworkIPMode::SavePageData()
{
    const int nMode = SelectedValue<int>(m_pMode);
    // With nothing selected, SelectedValue returns 0, which nobody chose, so the index is tested
    // before the mode is stored.
    if (m_pMode->currentIndex() >= 0 && nMode != m_nLoadedMode)
    {
        CNetworkController::GetInstance()->SetWanIPMode(nMode);
        m_nLoadedMode = nMode;
        MarkNetworkChanged();
    }

    const auto vecPorts = GetPortsInUse();
    // The call is virtual, so each port's own SavePageData runs, and a port that returns false
    // stops the loop.
    return std::all_of(vecPorts.begin(), vecPorts.end(), std::mem_fn(&CDlgBaseSubPage::SavePageData));
}

std::vector<CDlgZeroNetworkWANPort*> CDlgZeroNetworkIPMode::GetPortsInUse() const
{
    switch (SelectedValue<int>(m_pMode))
    {
    case NET_MODE_BOTH:
        return {m_pIPv4, m_pIPv6};
    case NET_MODE_IPV6:
        return {m_pIPv6};
    default:
        return {m_pIPv4};
    }
}

void CDlgZeroNetworkIPMode::DoReLayout(const CBaseDialog* pChanged)
{
    // Row 0 is the mode itself, which is right when pChanged is null. Otherwise the index is the
    // number of rows before the port: with both families and IPv4 on DHCP, the IPv6 type is row 2,
    // after the mode and the IPv4 type.
    int iSelectIndex = 0;
    m_vecWidgetPair = {{Translate("IP Mode"), m_pMode}};
    for (const CDlgZeroNetworkWANPort* pPort : GetPortsInUse())
    {
        if (pPort == pChanged)
            iSelectIndex = static_cast<int>(m_vecWidgetPair.size());
        m_vecWidgetPair += pPort->m_vecWidgetPair;
    }
    INITWIZ_NETWORK_INFO("CDlgZeroNetworkIPMode::DoReLayout : m_vecWidgetPair.size = %d\n",
                         static_cast<int>(m_vecWidgetPair.size()));
    emit ReLayout(this, iSelectIndex);
}
