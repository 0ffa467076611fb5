#pragma once

#include "SyncRecord.h"

#include <sundry/CodeInfo.h>

/// The DND state of the phone or of one account.
class CDNDData : public CSyncRecord
{
public:
    bool IsOn() const { return m_bOn; }
    const CCodeInfo& GetCodes() const { return m_codes; }

    /// True when anything changed. A null code stays as it is.
    bool SetDNDData(bool bOn, const char* pszOnCode = nullptr, const char* pszOffCode = nullptr);

private:
    void LogSend(int nTypes, int nAccountId, bool bForce, bool bClear, int nPending) const override;
    void SendFeatureSync(int nAccountId) override;
    void SendFeatureCode(int nAccountId) override;
    void SendActionURL(int nAccountId) override;

    bool m_bOn = false;
    CCodeInfo m_codes;
};
