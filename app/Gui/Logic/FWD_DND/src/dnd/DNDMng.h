#pragma once

#include "DNDScopes.h"
#include "FeatureManager.h"

/// Do-not-disturb: chooses between the phone's state and the accounts', and sees every change on its way out.
class CDNDMng final : public CFeatureManager
{
public:
    static CDNDMng* GetInstance();

    bool IsDNDOn(int nAccountId = DEFAULT_ACCOUNT_ID);

    /// For one account or DIVERSION_ALL_ACCOUNTS; true when anything changed.
    bool On(int nAccountId);
    bool Off(int nAccountId, bool bSave);
    DIVERSION_KEY_RESULT ProcessDNDKeyPress();

    bool SyncDNDData(int nAccountId, bool bOn);
    bool IsDNDSync(int nAccountId) const;
    bool SetSyncStatus(int nAccountId, bool bOn);

private:
    struct Change
    {
        bool bStateChanged = true; ///< DND may have gone on or off for the default account.
        bool bModeChanged = false; ///< Everything is sent, owed or not.
        int nSendTypes = SEND_ALL;
        int nAccountId = DIVERSION_ALL_ACCOUNTS;
    };

    CDNDMng();

    CBaseDND& GetDNDObject();
    void OnDNDDataChanged(const Change& change);

    CSyncScope& GetScope() override { return GetDNDObject(); }
    void ReloadFeatureConfig() override;
    void TurnOffInMemory() override { Off(DIVERSION_ALL_ACCOUNTS, false); }
    void OnConfigChange(const msgObject& msg) override;
    void OnDefaultAccountChange(const msgObject& msg) override;

    int m_nMode = MODE_NOT_LOADED;
    std::array<bool, USER_ACCOUNT_COUNT> m_onServer = {};
    CAccountDND m_accountDnd;
    CGlobalDND m_phoneDnd;
};
