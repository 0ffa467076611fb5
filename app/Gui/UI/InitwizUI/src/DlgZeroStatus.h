#pragma once

#include <viewcore/BaseSubPage.h>

/// Shows the firmware, the addresses in force and the provisioning server. There is nothing to save.
class CDlgZeroStatus : public CDlgBaseSubPage
{
public:
    explicit CDlgZeroStatus(QWidget* pParent);

    bool LoadPageData() override;
    bool IsStatusChanged() override { return true; }
    bool SavePageData() override { return true; }
};
