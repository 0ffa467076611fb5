#pragma once

#include <prefs/NetworkController.h>
#include <viewcore/BaseSubPage.h>

class QComboBox;

/// The VLAN of the WAN port. It refuses to switch one on while the stored connection type is PPPoE.
class CDlgZeroNetwork_VLAN : public CDlgBaseSubPage
{
    Q_OBJECT

public:
    explicit CDlgZeroNetwork_VLAN(QWidget* pParent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

signals:
    void ReLayout(CBaseDialog* pPage);

private:
    bool IsOn() const;
    void OnCmbBoxEnableVLANChanged();
    /// The stored record with what the page shows put in; a hidden field has no say.
    NetworkVlanData GetCurrentPageData() const;

    QComboBox* const m_pEnable;
    QLineEdit* const m_pVid;
    QLineEdit* const m_pPriority;
};
