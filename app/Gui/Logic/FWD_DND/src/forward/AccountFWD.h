#pragma once

#include "BaseFWD.h"

#include <lines/LineState.h>

/// A forward state for each account, in user.ini.
class CAccountFWD final : public CBaseFWD
{
public:
    CFWDData* GetFwdData(int nAccountId) override;
    void ReloadConfig() override;
    void SaveForwardData(int nAccountId) override;
    void Off() override;
    DIVERSION_KEY_RESULT ProcessFWDKeyPress() override;

private:
    bool IsPerAccount() const override { return true; }

    std::array<CFWDData, USER_ACCOUNT_COUNT> m_data;
};
