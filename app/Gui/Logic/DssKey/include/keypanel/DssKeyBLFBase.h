#pragma once

#include <keypanel/DssKeyBindSession.h>

/// A key that watches another party: BLF, BLF list and intercom. It ignores every status while it has no value.
class CDssKeyBLFBase : public CDssKeyBindSession
{
public:
    /// True when a call that rings here took the press, to be answered or forwarded to the party.
    bool OnKeyPress() override;
    void UpdateRemoteStatus(uint8_t uStatus) override;
    bool IsStatusCtrlByRemote() const override { return true; }
    /// Shows the stored status on the lamp, on the screens, or on both.
    virtual void ForceUpdate(bool bLight, bool bStatus);

    /// The party's BLF_STATUS_CODE together with its mode bits, so a status with a mode equals no code.
    int GetRemoteStatus() const { return m_cRemoteStatus & ~REMOTE_PICKUP_MARK; }
    int GetRemoteStatusNoMode() const { return m_cRemoteStatus & REMOTE_STATUS_CODE_MASK; }
    int GetModeOfRemoteStatus() const { return m_cRemoteStatus & REMOTE_STATUS_MODE_MASK; }
    int GetPickupStatus() const { return m_cRemoteStatus & REMOTE_PICKUP_MARK; }
    static Dsskey_Status MapStatusToUI(int nStatus);

    int GetLineID() const { return m_iLineId; }
    std::string GetExtension() const { return m_strExtension; }

protected:
    using CDssKeyBindSession::CDssKeyBindSession;

    void InitDssKeyImpl(DssKeyLogicData& data) override;
    void FillDisplayData(DssKeyLogicData& data) override;

    std::string m_strExtension;
    uint8_t m_cRemoteStatus = CN_BLF_STATUS_UNKOWN;

private:
    /// DL_OFF for a status that has no light, or means nothing to these keys.
    DSSKEY_LIGHT GetStatusLight() const;
    void UpdatePageButton(bool bLight) const;
};
