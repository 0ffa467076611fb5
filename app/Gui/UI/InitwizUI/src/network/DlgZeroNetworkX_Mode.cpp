#include "DlgZeroNetworkX_Mode.h"

#include "../ZeroFields.h"

#include <ime/Ime.h>
#include <viewcore/WidgetStyle.h>

using NS_SETTING::CNetworkController;

namespace
{

constexpr char IME_IDENTITY[] = "2aB,123_Dial,abc,ABC";

Network802Dot1xData StoredDot1x()
{
    Network802Dot1xData data;
    CNetworkController::GetInstance()->Get802Dot1xData(&data);
    return data;
}

} // namespace

CDlgZeroNetworkX_Mode::CDlgZeroNetworkX_Mode(QWidget* pParent)
    : CDlgBaseSubPage(pParent),
      m_pMode(NewSelector(this, {{"Disabled", NETWORK_8021X_DISABLED},
                                 {"EAP-MD5", NETWORK_8021X_EAP_MD5},
                                 {"EAP-TLS", NETWORK_8021X_EAP_TLS},
                                 {"PEAP-MSCHAPV2", NETWORK_8021X_PEAP_MSCHAPV2},
                                 {"EAP-TTLS/EAP-MSCHAPv2", NETWORK_8021X_EAP_TTLS_MSCHAPV2}})),
      m_pIdentity(NewEdit(this, IME_IDENTITY, EDIT_TYPE_USER_NAME)),
      m_pPassword(NewPasswordEdit(this, IME_LETTERS_FIRST))
{
    connect(m_pMode, &QComboBox::currentIndexChanged, this, &CDlgZeroNetworkX_Mode::OnCmbBoxX_ModeCurrentIndexChanged);
}

bool CDlgZeroNetworkX_Mode::LoadPageData()
{
    const Network802Dot1xData stored = StoredDot1x();
    SelectValue(m_pMode, static_cast<Network802DotxModeType>(stored.m_nMode));
    LoadEdit(m_pIdentity, stored.m_strIdentity, EDIT_TYPE_ANY);
    LoadEdit(m_pPassword, stored.m_strMD5Password, EDIT_TYPE_TEXT);
    return true;
}

bool CDlgZeroNetworkX_Mode::IsStatusChanged()
{
    const Network802Dot1xData stored = StoredDot1x();
    return (IsOn() || stored.m_nMode != NETWORK_8021X_DISABLED) && GetCurrentPageData() != stored;
}

bool CDlgZeroNetworkX_Mode::IsInputDataValid(InputDataErrorInfo& info)
{
    return !IsOn() || (RequireFormat(m_pIdentity, EDIT_TYPE_TEXT, "Identity is invalid!", info) &&
                       RequireFormat(m_pPassword, EDIT_TYPE_TEXT, "Password is invalid!", info));
}

bool CDlgZeroNetworkX_Mode::SavePageData()
{
    if (IsStatusChanged())
    {
        CNetworkController::GetInstance()->Set802Dot1xData(GetCurrentPageData());
        MarkNetworkChanged();
    }
    return true;
}

bool CDlgZeroNetworkX_Mode::IsOn() const
{
    return GetSelectedMode() != NETWORK_8021X_DISABLED;
}

void CDlgZeroNetworkX_Mode::OnCmbBoxX_ModeCurrentIndexChanged()
{
    m_vecWidgetPair = {{Translate("802.1x Mode"), m_pMode}};
    if (IsOn())
    {
        m_vecWidgetPair.append({Translate("Identity"), m_pIdentity});
        m_vecWidgetPair.append({Translate("Password"), m_pPassword});
    }
    emit ReLayout(this);
}

Network802Dot1xData CDlgZeroNetworkX_Mode::GetCurrentPageData() const
{
    return {TrimmedText(m_pIdentity), TrimmedText(m_pPassword), GetSelectedMode()};
}

Network802DotxModeType CDlgZeroNetworkX_Mode::GetSelectedMode() const
{
    return SelectedValue(m_pMode, NETWORK_8021X_DISABLED);
}
