#pragma once

#include <viewcore/BaseDialog.h>

class CTextLabel;

/// Shows the board's identity and the code of each key, which it keeps from the rest of the phone.
class CDlgFactoryTest : public CBaseDialog
{
    Q_OBJECT

public:
    CDlgFactoryTest();

    static bool IsRunning();

    void Init() override;
    void Uninit() override;
    bool OnAction(const QString& strAction) override;

private:
    static bool OnKey(int iKey, bool bPressed);

    CTextLabel* AddLine(int nRow, const QString& strText);

    CTextLabel* m_pKey;
};
