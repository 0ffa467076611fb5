#pragma once

#include <prefs/NetworkController.h>
#include <viewcore/BaseSubPage.h>

class QComboBox;

/// 802.1x port authentication: the method, and for any method an identity and a password, which may be empty.
class CDlgZeroNetworkX_Mode : public CDlgBaseSubPage
{
    Q_OBJECT

public:
    explicit CDlgZeroNetworkX_Mode(QWidget* pParent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

signals:
    void ReLayout(CBaseDialog* pPage);

private:
    bool IsOn() const;
    void OnCmbBoxX_ModeCurrentIndexChanged();
    Network802Dot1xData GetCurrentPageData() const;
    Network802DotxModeType GetSelectedMode() const;

    QComboBox* const m_pMode;
    QLineEdit* const m_pIdentity;
    QLineEdit* const m_pPassword;
};
