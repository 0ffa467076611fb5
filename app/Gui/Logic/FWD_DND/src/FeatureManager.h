#pragma once

#include "Accounts.h"
#include "SyncRecord.h"

#include <kvamsg/KvaMsgHandler.h>

#include <vector>

/// What the forward and the DND manager have in common: the gate, the messages that they follow, and the way out for
/// changes. While the gate is shut the feature is off in memory; its stored state returns when the gate opens.
class CFeatureManager
{
public:
    virtual ~CFeatureManager() = default;

    void Init();

    bool IsActive() const { return m_bAllowed && m_bEnabled; }
    void SetEnabled(bool bEnabled);

protected:
    /// nCodeSendType is the feature's CODE_SEND_TYPE.
    CFeatureManager(const char* pszLogName, const char* pszForbiddenKey, int nCodeSendType)
        : m_pszLogName(pszLogName), m_pszForbiddenKey(pszForbiddenKey), m_nCodeSendType(nCodeSendType)
    {
    }

    void SendSyncStatus(int nTypes, int nAccountId, bool bForce);
    /// A server that turns on what the user may not use is told that it is off.
    void RejectServerState(int nAccountId, bool bOn);
    static void SetUiSatus(int nStatusId, bool bOn);

private:
    virtual CSyncScope& GetScope() = 0;
    virtual void ReloadFeatureConfig() = 0;
    virtual void TurnOffInMemory() = 0;
    /// Any section but ST_FORBID, also while the feature is not active.
    virtual void OnConfigChange(const msgObject& msg) = 0;
    virtual void OnDefaultAccountChange(const msgObject& msg) = 0;

    /// True when that opened or shut the gate.
    bool ReloadAdvConfig();
    bool SetGate(bool& bHalf, bool bOpen);
    void OnAccountChange(const msgObject& msg);

    const char* const m_pszLogName;
    const char* const m_pszForbiddenKey;
    const int m_nCodeSendType;
    bool m_bAllowed = true;
    bool m_bEnabled = true;
    bool m_bStarting = true;
    std::vector<CMsgSubscription> m_subscriptions;
};
