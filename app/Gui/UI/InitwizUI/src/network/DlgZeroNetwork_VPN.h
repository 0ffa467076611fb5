#pragma once

#include <viewcore/BaseSubPage.h>

class QComboBox;

/// The VPN switch. It can only be on when the phone has a configuration file for it.
class CDlgZeroNetwork_VPN : public CDlgBaseSubPage
{
public:
    explicit CDlgZeroNetwork_VPN(QWidget* pParent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

private:
    bool IsOn() const;

    QComboBox* const m_pEnable;
};
