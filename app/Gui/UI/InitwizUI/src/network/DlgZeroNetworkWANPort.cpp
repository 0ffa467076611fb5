/*
 * Edits the WAN connection of one IP family, which is fixed at construction: DHCP or static, and
 * for IPv4 also PPPoE. LoadPageData keeps the stored values in the m_loaded members and copies
 * them to the fields; IsStatusChanged compares the fields with those members, and saving brings
 * them up to date. The type selector decides which rows are listed and which data is compared,
 * checked and stored. The fields of the other types stay alive with their texts but take no part.
 */
#include "DlgZeroNetworkWANPort.h"

#include "../InitwizLog.h"
#include "../ZeroFields.h"

#include <ime/Ime.h>
#include <viewcore/WidgetStyle.h>

using NS_SETTING::CNetworkController;

// Members are initialised in the order of their declaration, so m_bIPv6 has to be declared before
// m_pType, whose items depend on it.
CDlgZeroNetworkWANPort::CDlgZeroNetworkWANPort(QWidget* pParent, NET_IP_MODE eFamily)
    : CDlgBaseSubPage(pParent), m_bIPv6(eFamily == NET_MODE_IPV6),
      m_pType(m_bIPv6 ? NewSelector(this, {{"DHCP", int{NET_IPV6_DHCP}}, {"Static IP", int{NET_IPV6_STATIC}}})
                      : NewSelector(this, {{"DHCP", int{NET_IPV4_DHCP}},
                                           {"PPPoE", int{NET_IPV4_PPPOE}},
                                           {"Static IP", int{NET_IPV4_STATIC}}})),
      m_pUser(NewEdit(this, IME_DIAL_FIRST, EDIT_TYPE_USER_NAME)), m_pPassword(NewPasswordEdit(this, IME_DIAL_FIRST)),
      m_pAddress(NewEdit(this, IME_DIGITS_FIRST, EDIT_TYPE_IPV4)),
      m_pMask(NewEdit(this, IME_DIGITS_FIRST, EDIT_TYPE_MASK)),
      m_pGateway(NewEdit(this, IME_DIGITS_FIRST, EDIT_TYPE_IPV4)),
      m_pPrimaryDns(NewEdit(this, IME_DIGITS_FIRST, EDIT_TYPE_IPV4)),
      m_pSecondaryDns(NewEdit(this, IME_DIGITS_FIRST, EDIT_TYPE_IPV4))
{
    connect(m_pType, &QComboBox::currentIndexChanged, this, &CDlgZeroNetworkWANPort::OnCmbBoxTypeChanged);
    // NewSelector leaves nothing selected, so this is a change and runs OnCmbBoxTypeChanged, which
    // builds the first row list. It has to follow the connect, or m_vecWidgetPair would stay empty
    // until the type changed.
    m_pType->setCurrentIndex(0);
}

bool CDlgZeroNetworkWANPort::LoadPageData()
{
    INITWIZ_NETWORK_INFO("CDlgZeroNetworkWANPort::LoadPageData()\n");
    const CNetworkController& network = *CNetworkController::GetInstance();
    // IPv6 has no PPPoE data to read, so m_loadedPppoe is not filled for it. The fields are set
    // only after all reads have succeeded.
    const bool bRead = m_bIPv6
                           ? network.GetIPv6WanTypeData(&m_loadedType) && network.GetWanStaticIPv6Data(&m_loadedStatic)
                           : network.GetWanTypeData(&m_loadedType) && network.GetWanStaticData(&m_loadedStatic) &&
                                 network.GetWanPppoeData(&m_loadedPppoe);
    if (!bRead)
        return false;

    SelectValue(m_pType, m_loadedType.m_nWanType);
    SetCurrentPageData(m_loadedPppoe);
    SetCurrentPageData(m_loadedStatic);
    return true;
}

bool CDlgZeroNetworkWANPort::IsStatusChanged()
{
    // Only the data of the selected type counts. If DHCP is stored and the user picks PPPoE, types
    // a name and goes back to DHCP, nothing has changed. The getters trim, so blanks typed around
    // a value that is stored without them are no change either.
    return SelectedValue<int>(m_pType) != m_loadedType.m_nWanType || (IsPppoe() && GetPppoeData() != m_loadedPppoe) ||
           (IsStatic() && GetStaticData() != m_loadedStatic);
}

bool CDlgZeroNetworkWANPort::IsInputDataValid(InputDataErrorInfo& info)
{
    // Each half reads as "if this type is selected, its fields must be valid"; DHCP has no fields
    // and passes.
    return (!IsPppoe() || IsPppoeValid(info)) && (!IsStatic() || IsStaticValid(info));
}

bool CDlgZeroNetworkWANPort::SavePageData()
{
    if (!IsStatusChanged())
        return true;

    // The remembered type is updated along with the stored one, so that the next IsStatusChanged
    // compares with what was saved. With DHCP only the type is written, and the stored PPPoE and
    // static data are left as they are.
    m_loadedType.m_nWanType = SelectedValue<int>(m_pType);
    if (m_bIPv6)
        CNetworkController::GetInstance()->SetIPv6WanTypeData(m_loadedType);
    else
        CNetworkController::GetInstance()->SetWanTypeData(m_loadedType);

    if (IsPppoe())
        SavePppoe();
    else if (IsStatic())
        SaveStatic();
    MarkNetworkChanged();
    return true;
}

bool CDlgZeroNetworkWANPort::IsPppoe() const
{
    // The selector holds plain ints, so the family is tested as well: an IPv6 type must not pass
    // for PPPoE, whatever its number.
    return !m_bIPv6 && SelectedValue<int>(m_pType) == NET_IPV4_PPPOE;
}

bool CDlgZeroNetworkWANPort::IsStatic() const
{
    return SelectedValue<int>(m_pType) == (m_bIPv6 ? int{NET_IPV6_STATIC} : int{NET_IPV4_STATIC});
}

void CDlgZeroNetworkWANPort::OnCmbBoxTypeChanged()
{
    // Starts again from the type row alone, so the list has 1 row for DHCP, 3 for PPPoE and 6 for
    // a static address. The same five fields serve both families; only the captions differ.
    m_vecWidgetPair = {{Translate(m_bIPv6 ? "IPv6 WAN Type" : "IPv4 WAN Type"), m_pType}};
    if (IsPppoe())
    {
        m_vecWidgetPair.append({Translate("PPPoE User"), m_pUser});
        m_vecWidgetPair.append({Translate("PPPoE PWD"), m_pPassword});
    }
    else if (IsStatic())
    {
        m_vecWidgetPair.append({Translate(m_bIPv6 ? "IPv6 IP" : "IPv4 IP"), m_pAddress});
        m_vecWidgetPair.append({Translate(m_bIPv6 ? "IPv6 IP Prefix" : "IPv4 Subnet Mask"), m_pMask});
        m_vecWidgetPair.append({Translate(m_bIPv6 ? "IPv6 Default Gateway" : "IPv4 Gateway"), m_pGateway});
        m_vecWidgetPair.append({Translate(m_bIPv6 ? "IPv6 Pri.DNS" : "IPv4 Pri.DNS"), m_pPrimaryDns});
        m_vecWidgetPair.append({Translate(m_bIPv6 ? "IPv6 Sec.DNS" : "IPv4 Sec.DNS"), m_pSecondaryDns});
    }
    INITWIZ_NETWORK_INFO("CDlgZeroNetworkWANPort::OnCmbBoxTypeChanged : m_vecWidgetPair.size = %d\n",
                         static_cast<int>(m_vecWidgetPair.size()));
    emit ReLayout(this);
}

NetworkWanPppoeData CDlgZeroNetworkWANPort::GetPppoeData() const
{
    // The values are matched by position, so their order has to be that of the members of
    // NetworkWanPppoeData.
    return {TrimmedText(m_pUser), TrimmedText(m_pPassword)};
}

NetworkWanStaticIpData CDlgZeroNetworkWANPort::GetStaticData() const
{
    return {TrimmedText(m_pAddress), TrimmedText(m_pMask), TrimmedText(m_pGateway), TrimmedText(m_pPrimaryDns),
            TrimmedText(m_pSecondaryDns)};
}

void CDlgZeroNetworkWANPort::SetCurrentPageData(const NetworkWanPppoeData& data)
{
    LoadEdit(m_pUser, data.m_strUser, EDIT_TYPE_TEXT);
    LoadEdit(m_pPassword, data.m_strPassword, EDIT_TYPE_TEXT);
}

void CDlgZeroNetworkWANPort::SetCurrentPageData(const NetworkWanStaticIpData& data)
{
    const EDIT_TYPE eAddress = m_bIPv6 ? EDIT_TYPE_IPV6 : EDIT_TYPE_IPV4;
    LoadEdit(m_pAddress, data.m_strIP, eAddress);
    LoadEdit(m_pMask, data.m_strMask, EDIT_TYPE_MASK);
    LoadEdit(m_pGateway, data.m_strGateway, eAddress);
    LoadEdit(m_pPrimaryDns, data.m_strPrimaryDNS, eAddress);
    LoadEdit(m_pSecondaryDns, data.m_strSecondaryDNS, eAddress);
}

bool CDlgZeroNetworkWANPort::IsPppoeValid(InputDataErrorInfo& info) const
{
    const QString strUser = m_pUser->text();
    // An empty name is refused here, whatever IsFormatValid makes of it. The password gets no such
    // test, just the format check.
    const bool bUserValid = !strUser.isEmpty() && CCheckFormat::IsFormatValid(strUser, EDIT_TYPE_TEXT);
    return Require(bUserValid, "User name is invalid!", m_pUser, info) &&
           RequireFormat(m_pPassword, EDIT_TYPE_TEXT, "Password is invalid!", info);
}

// The checks follow the order of the rows and stop at the first failure, so the user is led to the
// topmost wrong field. The address goes to netIsIPUsed only once its format is known to be valid,
// and only for IPv4. The gateway is required, while either DNS server may be left out.
bool CDlgZeroNetworkWANPort::IsStaticValid(InputDataErrorInfo& info) const
{
    const EDIT_TYPE eAddress = m_bIPv6 ? EDIT_TYPE_IPV6 : EDIT_TYPE_IPV4;
    const auto fnOptional = [&](QLineEdit* pEdit, const char* pszMessage) {
        // A field with nothing but blanks counts as empty, since TrimmedText is also what gets
        // saved.
        return TrimmedText(pEdit).empty() || RequireFormat(pEdit, eAddress, pszMessage, info);
    };
    // The odd message for a prefix is the key that the language files have.
    return RequireFormat(m_pAddress, eAddress, "IP address is invalid!", info) &&
           Require(m_bIPv6 || !netIsIPUsed(qUtf8Printable(m_pAddress->text())), "IP address has been used!", m_pAddress,
                   info) &&
           (m_bIPv6 ? RequireFormat(m_pMask, EDIT_TYPE_IPV6_PREFIX, "IPv4 Subnet mask is invalid!", info)
                    : RequireFormat(m_pMask, EDIT_TYPE_MASK, "Subnet mask is invalid!", info)) &&
           RequireFormat(m_pGateway, eAddress, "Gateway is invalid!", info) &&
           fnOptional(m_pPrimaryDns, "Pri.DNS is invalid!") && fnOptional(m_pSecondaryDns, "Sec.DNS is invalid!");
}

void CDlgZeroNetworkWANPort::SavePppoe()
{
    CNetworkController& network = *CNetworkController::GetInstance();
    // The phone cannot run PPPoE inside a VLAN.
    if (NetworkVlanData vlan; network.GetVlanData(&vlan) && vlan.m_bWanEnable)
    {
        // Only the WAN flag is changed; the other VLAN settings go back as they were read. Nothing
        // is written when the flag is already off or the data cannot be read.
        vlan.m_bWanEnable = false;
        network.SetVlanData(vlan);
    }
    // Keeps the trimmed values that are stored, so the fields compare as unchanged afterwards.
    m_loadedPppoe = GetPppoeData();
    network.SetWanPppoeData(m_loadedPppoe);
}

void CDlgZeroNetworkWANPort::SaveStatic()
{
    // Each family has its own object and thus its own m_loadedStatic, so saving one does not touch
    // what is remembered for the other.
    m_loadedStatic = GetStaticData();
    if (m_bIPv6)
        CNetworkController::GetInstance()->SetWanStaticIPv6Data(m_loadedStatic);
    else
        CNetworkController::GetInstance()->SetWanStaticData(m_loadedStatic);
}
