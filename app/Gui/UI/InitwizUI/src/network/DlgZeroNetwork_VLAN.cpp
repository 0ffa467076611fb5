#include "DlgZeroNetwork_VLAN.h"

#include "../ZeroFields.h"

#include <board/Network.h>
#include <ime/Ime.h>
#include <viewcore/MessageBox.h>
#include <viewcore/WidgetStyle.h>

using NS_SETTING::CNetworkController;

namespace
{

constexpr int MIN_VID = 1;
constexpr int MAX_VID = 4094;
constexpr int VID_DIGITS = 4;
constexpr int MAX_PRIORITY = 7;
constexpr int PRIORITY_DIGITS = 1;
constexpr int REFUSAL_BOX_MS = 3000;

NetworkVlanData StoredVlan()
{
    NetworkVlanData data;
    CNetworkController::GetInstance()->GetVlanData(&data);
    return data;
}

bool IsPppoeStored()
{
    NetworkWanTypeData type;
    return CNetworkController::GetInstance()->GetWanTypeData(&type) && type.m_nWanType == NET_IPV4_PPPOE;
}

} // namespace

CDlgZeroNetwork_VLAN::CDlgZeroNetwork_VLAN(QWidget* pParent)
    : CDlgBaseSubPage(pParent), m_pEnable(NewSwitch(this)), m_pVid(NewEdit(this, IME_DIGITS_ONLY, EDIT_TYPE_NUMBER)),
      m_pPriority(NewEdit(this, IME_DIGITS_ONLY, EDIT_TYPE_NUMBER))
{
    m_pVid->setMaxLength(VID_DIGITS);
    m_pPriority->setMaxLength(PRIORITY_DIGITS);
    connect(m_pEnable, &QComboBox::currentIndexChanged, this, &CDlgZeroNetwork_VLAN::OnCmbBoxEnableVLANChanged);
}

bool CDlgZeroNetwork_VLAN::LoadPageData()
{
    const NetworkVlanData stored = StoredVlan();
    SelectValue(m_pEnable, stored.m_bWanEnable);
    LoadEdit(m_pVid, std::to_string(stored.m_nWanVid), EDIT_TYPE_NUMBER);
    LoadEdit(m_pPriority, std::to_string(stored.m_nWanPriority), EDIT_TYPE_NUMBER);
    OnCmbBoxEnableVLANChanged();
    return true;
}

bool CDlgZeroNetwork_VLAN::IsStatusChanged()
{
    return GetCurrentPageData() != StoredVlan();
}

bool CDlgZeroNetwork_VLAN::IsInputDataValid(InputDataErrorInfo& info)
{
    const int nVid = m_pVid->text().toInt();
    // "nubmer" is the key that the language files have.
    return RequireFormat(m_pVid, EDIT_TYPE_NUMBER, "VID nubmer is invalid!", info) &&
           RequireFormat(m_pPriority, EDIT_TYPE_NUMBER, "Priority is invalid!", info) &&
           Require(nVid >= MIN_VID && nVid <= MAX_VID, "VID number should be 1-4094!", m_pVid, info) &&
           Require(m_pPriority->text().toInt() <= MAX_PRIORITY, "Priority should be 0-7!", m_pPriority, info);
}

bool CDlgZeroNetwork_VLAN::SavePageData()
{
    if (!IsStatusChanged())
        return true;
    if (IsOn() && IsPppoeStored())
    {
        MsgBox_Show({.strTitle = Translate("Note"),
                     .strText = Translate("VLAN unsupported in PPPoE!"),
                     .nTimeMs = REFUSAL_BOX_MS});
        return false;
    }

    CNetworkController::GetInstance()->SetVlanData(GetCurrentPageData());
    MarkNetworkChanged();
    return true;
}

bool CDlgZeroNetwork_VLAN::IsOn() const
{
    return SelectedValue<bool>(m_pEnable);
}

void CDlgZeroNetwork_VLAN::OnCmbBoxEnableVLANChanged()
{
    m_vecWidgetPair = {{Translate("WAN Port VLAN"), m_pEnable}};
    if (IsOn())
    {
        m_vecWidgetPair.append({Translate("VID Number"), m_pVid});
        m_vecWidgetPair.append({Translate("Priority"), m_pPriority});
    }
    else
    {
        // Nobody could correct a hidden field that fails its check.
        m_pVid->setText(QString::number(MIN_VID));
        m_pPriority->setText("0");
    }
    emit ReLayout(this);
}

NetworkVlanData CDlgZeroNetwork_VLAN::GetCurrentPageData() const
{
    NetworkVlanData data = StoredVlan();
    data.m_bWanEnable = IsOn();
    if (IsOn())
    {
        data.m_nWanVid = m_pVid->text().toInt();
        data.m_nWanPriority = m_pPriority->text().toInt();
    }
    return data;
}
