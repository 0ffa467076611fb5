#pragma once

/// The ways in which a change is told to the outside, as bit flags.
enum SYNC_SEND_TYPE : int
{
    SEND_NOTHING = 0,
    SEND_ACTION_URL = 1,
    SEND_FEATURE_CODE = 2,
    SEND_FEATURE_SYNC = 4,
    SEND_ALL = 255,
};

/// A piece of state that remembers whom it still has to tell of its changes.
class CSyncRecord
{
public:
    virtual ~CSyncRecord() = default;

    void AddSyncSendTypes(int nTypes) { m_nPending |= nTypes; }
    void RemoveSyncSendTypes(int nTypes) { m_nPending &= ~nTypes; }

    /// Sends those of nTypes that are owed, or all of them when forced. They stay owed until they are removed.
    void SendSyncStatus(int nTypes, int nAccountId, bool bForce, bool bClear);

private:
    /// The record's own log line for a send; bClear tells whether each account has a record of its own.
    virtual void LogSend(int nTypes, int nAccountId, bool bForce, bool bClear, int nPending) const = 0;
    virtual void SendFeatureSync(int nAccountId) = 0;
    virtual void SendFeatureCode(int nAccountId) = 0;
    virtual void SendActionURL(int nAccountId) = 0;

    int m_nPending = SEND_NOTHING;
};

/// Where a feature keeps its records: one for the whole phone, or one for each account.
class CSyncScope
{
public:
    virtual ~CSyncScope() = default;

    /// For one account or DIVERSION_ALL_ACCOUNTS. A phone-wide record is sent once in the name of each account.
    void SendSyncStatus(int nTypes, int nAccountId, bool bForce);

private:
    /// nAccountId is in range.
    virtual CSyncRecord& GetSyncRecord(int nAccountId) = 0;
    /// True when each account has a record of its own.
    virtual bool IsPerAccount() const = 0;
};
