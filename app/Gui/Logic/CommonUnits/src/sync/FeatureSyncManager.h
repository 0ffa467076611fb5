#pragma once

#include <kvamsg/KvaMsgHandler.h>

namespace NS_CU
{

/// Decides which requests may go to the server and which of its events count. The SIP stack does the subscribing and
/// reports the outcome for each account; requests need that subscription, events only a usable account.
class CFeatureSyncManager
{
public:
    static CFeatureSyncManager* GetInstance();
    static void ReleaseInstance();

    bool PostSyncMessageToServer(int nFeature, int nAccountId, const void* pData) const;

    /// Once synchronisation is switched off, the phone forwards and refuses calls by itself again.
    void OnConfigChange() const;

private:
    CFeatureSyncManager();

    static CFeatureSyncManager* m_pInst;

    CMsgSubscription m_subscribeResult;
    CMsgSubscription m_statusUpdate;
};

} // namespace NS_CU
