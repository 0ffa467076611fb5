#pragma once

#include <keypanel/DssKeyBindSession.h>
#include <lines/LineState.h>

class CAccount;

/// Stands for an account: shows its label and state, and the call that runs on it. A key without a configured
/// account serves the first usable one.
class CDssKeyLine : public CDssKeyBindSession
{
public:
    CDssKeyLine() : CDssKeyBindSession(DT_LINE) {}

    bool OnKeyPress() override;
    void LightCtrl(int nLight, bool bFlash) override;
    /// True on a shared line with appearances.
    bool IsStatusCtrlByRemote() const override;
    int GetRealAccount() override { return m_iRealLineId; }
    /// The number of a bridged line; empty for any other.
    std::string GetCallOutNumber() override;
    void ProcessUnbindDsskey() override;

    int GetRealBindAccount() const { return m_iRealLineId; }
    int GetLockType() const { return m_iLockType; }
    Dsskey_Status GetStatus() const;

    /// Chooses the account anew and shows its state.
    void UpdateLineInfo();
    /// Shows that state, unless the key holds a call.
    void UpdateLineStatus(LINE_STATE eState);

    /// What the shared line shows on this key.
    void SetLightStatus(BLF_STATUS_CODE eStatus, bool bOn);
    /// Shows or clears the park light, if the last status was about parking.
    void ProcessSCALight();

private:
    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;

    CAccount* GetAccount() const;
    void CorrectRealBindAccount();
    static std::string GetLabelFromAccount(const CAccount* pAccount);
    std::string GetLabelOfRealAccount() const { return GetLabelFromAccount(GetAccount()); }
    Dsskey_Status MapLineState(LINE_STATE eState) const;
    void UpdateLineDsskeyStatus();

    bool IsAppearanceTaken() const;
    bool ProcessBSBlaKeyPress();
    void UpdateScaLight();

    int m_iLockType = DSSKEY_LOCK_NONE;
    int m_iRealLineId = INVALID_ACCOUNT_ID;
    bool m_bLightOn = false; ///< m_eSCAStatus is in force
    BLF_STATUS_CODE m_eSCAStatus = CN_SCA_STATUS_NONE;
};
