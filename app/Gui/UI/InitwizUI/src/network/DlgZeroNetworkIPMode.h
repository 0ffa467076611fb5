#pragma once

#include <viewcore/BaseSubPage.h>

class CDlgZeroNetworkWANPort;
class QComboBox;

/// The choice of IP families, followed by the connection of each family that is chosen.
class CDlgZeroNetworkIPMode : public CDlgBaseSubPage
{
    Q_OBJECT

public:
    explicit CDlgZeroNetworkIPMode(QWidget* pParent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

signals:
    /// With the row of the selector that changed.
    void ReLayout(CBaseDialog* pPage, int iSelectIndex);

private:
    std::vector<CDlgZeroNetworkWANPort*> GetPortsInUse() const;
    /// `pChanged` is the port whose type changed, or null when the mode did.
    void DoReLayout(const CBaseDialog* pChanged);

    QComboBox* const m_pMode;
    CDlgZeroNetworkWANPort* const m_pIPv4;
    CDlgZeroNetworkWANPort* const m_pIPv6;
    int m_nLoadedMode = 0;
};
