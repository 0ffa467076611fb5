#include "SyncRecord.h"

#include "Accounts.h"
#include "DiversionLog.h"

void CSyncRecord::SendSyncStatus(int nTypes, int nAccountId, bool bForce, bool bClear)
{
    LogSend(nTypes, nAccountId, bForce, bClear, m_nPending);

    const int nDue = bForce ? nTypes : nTypes & m_nPending;
    if (nDue & SEND_FEATURE_SYNC)
        SendFeatureSync(nAccountId);
    if (nDue & SEND_FEATURE_CODE)
        SendFeatureCode(nAccountId);
    if (nDue & SEND_ACTION_URL)
        SendActionURL(nAccountId);
}

void CSyncScope::SendSyncStatus(int nTypes, int nAccountId, bool bForce)
{
    if (nTypes == SEND_NOTHING)
        return;

    const AccountRange range(nAccountId);
    for (int nId = range.nFirst; nId <= range.nLast; ++nId)
        GetSyncRecord(nId).SendSyncStatus(nTypes, nId, bForce, IsPerAccount());
    // Only now, since the accounts may share one record.
    for (int nId = range.nFirst; nId <= range.nLast; ++nId)
        GetSyncRecord(nId).RemoveSyncSendTypes(nTypes);
}
