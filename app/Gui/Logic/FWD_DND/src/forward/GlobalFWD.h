#pragma once

#include "BaseFWD.h"

/// One forward state for the whole phone, in the configuration store. Every account id gives that record.
class CGlobalFWD final : public CBaseFWD
{
public:
    CFWDData* GetFwdData(int) override { return &m_data; }
    void ReloadConfig() override;
    void SaveForwardData(int nAccountId) override;
    void Off() override;
    DIVERSION_KEY_RESULT ProcessFWDKeyPress() override;

private:
    bool IsPerAccount() const override { return false; }
    /// Brings back the kinds that were last on, and asks the user for a target that is missing.
    void On();

    CFWDData m_data;
};
