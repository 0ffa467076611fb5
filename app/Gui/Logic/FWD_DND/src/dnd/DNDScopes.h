#pragma once

#include "DNDData.h"

#include <diversion/Diversion.h>

#include <lines/LineState.h>

#include <array>

/// The DND state of one mode, with its storage.
class CBaseDND : public CSyncScope
{
public:
    /// Null for an account that this mode keeps no record for.
    virtual CDNDData* GetDNDData(int nAccountId) = 0;
    virtual void ReloadConfig() = 0;
    /// For one account or DIVERSION_ALL_ACCOUNTS; true when anything changed.
    virtual bool Switch(int nAccountId, bool bOn, bool bSave) = 0;
    virtual DIVERSION_KEY_RESULT ProcessDNDKeyPress() = 0;

private:
    CSyncRecord& GetSyncRecord(int nAccountId) final { return *GetDNDData(nAccountId); }
};

/// One state for the whole phone, in the configuration store. Every account id gives that record.
class CGlobalDND final : public CBaseDND
{
public:
    CDNDData* GetDNDData(int) override { return &m_data; }
    void ReloadConfig() override;
    bool Switch(int nAccountId, bool bOn, bool bSave) override;
    DIVERSION_KEY_RESULT ProcessDNDKeyPress() override;

private:
    bool IsPerAccount() const override { return false; }
    void SaveDNDData() const;

    CDNDData m_data;
};

/// A state for each account, in user.ini.
class CAccountDND final : public CBaseDND
{
public:
    CDNDData* GetDNDData(int nAccountId) override;
    void ReloadConfig() override;
    bool Switch(int nAccountId, bool bOn, bool bSave) override;
    DIVERSION_KEY_RESULT ProcessDNDKeyPress() override;

private:
    bool IsPerAccount() const override { return true; }
    void SaveDNDData(int nAccountId) const;

    std::array<CDNDData, USER_ACCOUNT_COUNT> m_data;
};
