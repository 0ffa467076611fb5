#pragma once

#include <board/Network.h>
#include <prefs/NetworkController.h>
#include <viewcore/BaseSubPage.h>

class QComboBox;

/// The connection of one IP family: its type, and the fields that this type needs. Only those are checked and saved.
class CDlgZeroNetworkWANPort : public CDlgBaseSubPage
{
    Q_OBJECT

public:
    /// For NET_MODE_IPV4 or NET_MODE_IPV6.
    CDlgZeroNetworkWANPort(QWidget* pParent, NET_IP_MODE eFamily);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

signals:
    void ReLayout(CBaseDialog* pPage);

private:
    bool IsPppoe() const;
    bool IsStatic() const;
    void OnCmbBoxTypeChanged();

    NetworkWanPppoeData GetPppoeData() const;
    NetworkWanStaticIpData GetStaticData() const;
    void SetCurrentPageData(const NetworkWanPppoeData& data);
    void SetCurrentPageData(const NetworkWanStaticIpData& data);
    bool IsPppoeValid(InputDataErrorInfo& info) const;
    bool IsStaticValid(InputDataErrorInfo& info) const;
    void SavePppoe();
    void SaveStatic();

    const bool m_bIPv6;
    QComboBox* const m_pType;
    QLineEdit* const m_pUser;
    QLineEdit* const m_pPassword;
    QLineEdit* const m_pAddress;
    QLineEdit* const m_pMask; ///< for IPv6 the prefix length
    QLineEdit* const m_pGateway;
    QLineEdit* const m_pPrimaryDns;
    QLineEdit* const m_pSecondaryDns;

    // As last loaded or saved.
    NetworkWanTypeData m_loadedType;
    NetworkWanPppoeData m_loadedPppoe;
    NetworkWanStaticIpData m_loadedStatic;
};
