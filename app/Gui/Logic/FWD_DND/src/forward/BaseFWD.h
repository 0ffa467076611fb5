#pragma once

#include "FWDData.h"

/// The forward state of one mode, with its storage.
class CBaseFWD : public CSyncScope
{
public:
    /// Null for an account that this mode keeps no record for.
    virtual CFWDData* GetFwdData(int nAccountId) = 0;
    virtual void ReloadConfig() = 0;
    /// Writes the kinds that have changed.
    virtual void SaveForwardData(int nAccountId) = 0;
    /// Turns every kind off for every account, and saves nothing.
    virtual void Off() = 0;
    virtual DIVERSION_KEY_RESULT ProcessFWDKeyPress() = 0;

private:
    CSyncRecord& GetSyncRecord(int nAccountId) final { return *GetFwdData(nAccountId); }
};
