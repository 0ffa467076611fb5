#pragma once

#include "AccountFWD.h"
#include "FeatureManager.h"
#include "GlobalFWD.h"

/// Call forward: chooses between the phone's state and the accounts', and sees every change on its way out.
class CFWDMng final : public CFeatureManager
{
public:
    static CFWDMng* GetInstance();

    bool IsForwardOn(int nAccountId = DEFAULT_ACCOUNT_ID, int nKinds = FWD_ANY);
    const FWDElem* GetFWDElemData(int nAccountId, int nKind);
    bool GetCallForwardTarget(int nAccountId, int nKind, std::string& strTarget);
    bool BeAllowFwdTo(const char* pszNumber) const;

    DIVERSION_KEY_RESULT ProcessFWDKeyPress();

    bool SyncForwardData(int nAccountId, ForwardType eKind, bool bOn, const std::string& strTarget, int nRingCount);
    bool IsForwardSync(int nAccountId, int nKind) const;
    bool SetSyncStatus(int nAccountId, int nKinds, bool bOn);

private:
    struct Change
    {
        bool bStateChanged = false; ///< Forward has gone on or off for the default account.
        bool bModeChanged = false;  ///< Everything is sent, owed or not.
        int nSendTypes = SEND_ALL;
        bool bUpdateKeys = true;
    };

    CFWDMng();

    CBaseFWD& GetFWDObject();
    void OnFWDDataChanged(const Change& change);

    CSyncScope& GetScope() override { return GetFWDObject(); }
    void ReloadFeatureConfig() override;
    void TurnOffInMemory() override;
    void OnConfigChange(const msgObject& msg) override;
    void OnDefaultAccountChange(const msgObject& msg) override;

    int m_nMode = MODE_NOT_LOADED;
    std::array<int, USER_ACCOUNT_COUNT> m_kindsOnServer = {};
    std::string m_strInternationalPrefix;
    bool m_bInternationalAllowed = false;
    CAccountFWD m_accountForward;
    CGlobalFWD m_phoneForward;
};
